/*
 * Checks what the platform layer accepts from outside: links to open, addresses to take apart,
 * options from the command line and an environment without a display. Links go to an opener that
 * merely records them, and the missing display is tried in a child process.
 */
#include "engine/platform/device.h"

#include "engine/core/url.h"
#include "engine/platform/window.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

TEST(Device, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Device::SetLinkOpener([&](const std::string& address) { opened.push_back(address); });
    // Refused are other schemes, what a command would take for an option, an address without a
    // host, and spaces, user names or backslashes, which can disguise where a link leads.
    for (const char* refused : {"file:///etc/passwd", "javascript://example.com/%0Aalert(1)", "-e", "https://",
                                "https://example.com/a b", "http://localhost@example.com/", "http://a\\@b/"})
        EXPECT_FALSE(Device::OpenLink(refused)) << refused;
    EXPECT_TRUE(Device::OpenLink("https://example.com/pay?a=1&b=$(id)"));
    // The address arrives unchanged, shell characters included, and none of the refused ones
    // reached the opener.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/pay?a=1&b=$(id)"));
    // The opener refers to a local list, so it must not outlive this test.
    Device::SetLinkOpener(nullptr);
}

TEST(Url, FindsTheOriginAndTheQuery) {
    // Scheme and host are lowered in the origin. The query ends at the hash, so the second
    // question mark belongs to the fragment.
    const std::optional<Url> url = Url::Parse("HTTP://Example.com:8080/play/?phone&level=3#top?x");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->Origin(), "http://example.com:8080");
    EXPECT_EQ(url->Query, "phone&level=3");
    EXPECT_EQ(Url::Parse("http://[::1]/a:b")->Host, "[::1]");
    EXPECT_EQ(Url::Parse("http://[::1]:81")->Port, "81");
}

TEST(Window, TakesItsOptionsFromTheCommandLine) {
    Window::Options options{.FullScreen = true};
    // The last option has no value after it and leaves the height at its default of 720.
    options.Apply({"-screen-width", "900", "-screen-fullscreen", "0", "-screen-height"});
    EXPECT_EQ(options.Width, 900);
    EXPECT_EQ(options.Height, 720);
    EXPECT_FALSE(options.FullScreen);
}

TEST(WindowDeathTest, SaysSoWhenThereIsNoDisplay) {
    // This style starts the test program afresh for the child instead of only forking it. The
    // variables are unset in the child alone, so later tests keep their display.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDisplay = [] {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        try {
            Window::Open({});
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "There is no display");
}

} // namespace
} // namespace Quenvarrith
