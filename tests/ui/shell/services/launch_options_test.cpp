/*
 * Checks how launch options are gathered from the program's arguments and from the query of a web
 * page's address, and how they are looked up. The list is built on first use and then kept, so a
 * test that changes the device has to reset it. Options from a page count only if its host is a
 * local one.
 */
#include "ui/shell/services/launch_options.h"

#include "engine/platform/device.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

void PoseAs(Device::Identity device) {
    Device::Identify(std::move(device));
    LaunchOptions::Reset();
}

TEST(LaunchOptions, AValueIsWhateverFollowsTheFirstMention) {
    // The word after a name is its value even if it is an option itself. The first tier wins, with
    // blanks and a plus sign allowed, while "2x" is no number.
    PoseAs({.Arguments = {"-startScreen", "-offline", "-tier", " +3 ", "-tier", "4", "-raid", "2x", "-last"}});
    EXPECT_EQ(LaunchOptions::Value("startScreen"), "-offline");
    EXPECT_TRUE(LaunchOptions::Has("offline"));
    EXPECT_FALSE(LaunchOptions::Has("Offline"));
    EXPECT_EQ(LaunchOptions::Int("tier"), 3);
    EXPECT_EQ(LaunchOptions::Int("raid"), std::nullopt);
    EXPECT_EQ(LaunchOptions::Value("last", "fallback"), "fallback");
}

TEST(LaunchOptions, OnlyALocalPageMayPassThemInItsQuery) {
    for (const char* host : {"localhost:8000", "127.8.0.1", "[::1]:80", "10.1.2.3", "192.168.1.20"}) {
        // A second equals sign ends the value, a pair without a name is skipped, escapes stay
        // undecoded and the fragment is cut off.
        PoseAs({.PageAddress = std::string("http://") + host + "/?a=b=c&=x&phone&e=%20#f=g"});
        EXPECT_THAT(LaunchOptions::Options(), testing::ElementsAre("-a", "b", "-phone", "-e", "%20")) << host;
    }
    // A query inside the fragment counts too, up to the next hash sign.
    PoseAs({.PageAddress = "http://localhost/#/play?startScreen=roster#top"});
    EXPECT_THAT(LaunchOptions::Options(), testing::ElementsAre("-startScreen", "roster"));
    // Hosts that merely begin like a local one, and address ranges outside the accepted ones. In
    // the last, the part before the at sign is a user name.
    for (const char* host : {"example.com", "localhost.example.com", "10.example.com", "172.16.0.1", "192.169.0.1",
                             "[fe80::1]", "localhost@example.com"}) {
        PoseAs({.PageAddress = std::string("http://") + host + "/?phone"});
        EXPECT_FALSE(LaunchOptions::Has("phone")) << host;
    }
}

TEST(LaunchOptions, TheListIsReadOnceAndKept) {
    PoseAs({.Arguments = {"-phone"}, .PageAddress = "http://localhost/?startScreen=roster"});
    const std::vector<std::string>& options = LaunchOptions::Options();
    // Without a reset, the new device must not change the list or move it. Arguments come before
    // the page's options.
    Device::Identify({.Arguments = {"-offline"}});
    EXPECT_TRUE(LaunchOptions::Has("phone"));
    EXPECT_FALSE(LaunchOptions::Has("offline"));
    EXPECT_EQ(&LaunchOptions::Options(), &options);
    EXPECT_THAT(options, testing::ElementsAre("-phone", "-startScreen", "roster"));
}

} // namespace
} // namespace Quenvarrith
