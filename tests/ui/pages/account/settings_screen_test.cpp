#include "engine/platform/settings_store.h"
#include "engine/toolkit/button.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/settings.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

const std::string Page = "-noTutorial -noUpdateNotes -startScreen settings ";

void Guest(TestServer& server) {
    server.SignInDevice();
}

void WithEmail(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.Email = "kai@example.com";
    account.Chat.MinLevel = 1;
    account.Chat.Name = "Kai <b>Storm</b>";
    account.Chat.BlockedPlayers = {{"k1", "[color=red]Spammer[/color]"}, {"k2", "<i>Troll</i>"}};
}

/// The button with the caption, where a heading says the same.
ElementRef ButtonOf(const TestClient& client, std::string_view caption) {
    for (const ElementRef& found : client.FindAll(caption))
        if (found->As<Button>())
            return found;
    throw std::runtime_error("No button says " + std::string(caption));
}

std::function<void(TestClient&)> Tapping(std::vector<std::string> captions) {
    return [captions](TestClient& client) {
        for (const std::string& caption : captions)
            client.Tap(ButtonOf(client, caption));
    };
}

const Gallery gallery = {
    {"settings-offline", "-testProgress " + Page},
    {"settings-sample-chat", "-testProgress -testChat " + Page},
    {"settings-reset", "-testProgress " + Page, Tapping({"RESET PROGRESS"})},
    {"settings-guest", Page, {}, Guest},
    {"settings-signed-in", Page, {}, WithEmail},
    {"settings-sign-out", Page, Tapping({"SIGN OUT"}), WithEmail},
    {"settings-delete", Page, Tapping({"DELETE ACCOUNT"}), WithEmail},
    {"settings-delete-failed", Page, Tapping({"DELETE ACCOUNT", "DELETE FOREVER"}),
     [](TestServer& server) {
         WithEmail(server);
         server.FailNext("/api/account/delete", {500});
     }},
};

TEST(SettingsScreen, OfflineShowsOnlyTheDeviceRowsAndStoresEachChange) {
    TestClient client(Page);
    for (const char* online : {"ACCOUNT", "LEGAL", "DELETE ACCOUNT", "CHAT"})
        EXPECT_FALSE(client.Find(online)) << online;

    // Each stepper stops at its bounds and stores what it shows.
    struct Case {
        const char* Heading;
        const char* Key;
        int Steps;
        int Stored;
        const char* Shown;
    };
    for (const Case& stepper :
         {Case{"MUSIC VOLUME", "musicVolume", -20, 0, "Off"}, Case{"SOUND VOLUME", "soundVolume", 20, 10, "10"},
          Case{"BATTLE SPEED", "battleSpeed", 3, 2, "x2"}, Case{"BATTLE SPEED", "battleSpeed", -3, 1, "x1"}}) {
        for (int step = 0; step < std::abs(stepper.Steps); ++step) {
            const ElementRef row = client.Find(stepper.Heading)->Parent();
            const ElementRef button = row->FindAll("btn-step")[stepper.Steps < 0 ? 0 : 1];
            if (!button->IsEnabled())
                break;
            client.Tap(button);
        }
        const ElementRef row = client.Find(stepper.Heading)->Parent();
        EXPECT_EQ(SettingsStore::GetInt(stepper.Key), stepper.Stored) << stepper.Key;
        EXPECT_THAT(client.Text(row), HasSubstr(stepper.Shown)) << stepper.Key;
        EXPECT_FALSE(row->FindAll("btn-step")[stepper.Steps < 0 ? 0 : 1]->IsEnabled()) << stepper.Key;
        EXPECT_TRUE(row->FindAll("btn-step")[stepper.Steps < 0 ? 1 : 0]->IsEnabled()) << stepper.Key;
    }

    client.Tap("RESET PROGRESS");
    client.Tap("CANCEL");
    client.Tap("RESET PROGRESS");
    client.Tap("ERASE EVERYTHING");
    EXPECT_TRUE(client.Find("RESET PROGRESS"));
}

TEST(SettingsScreen, TheChatSwitchForgetsAndFetchesAtOnce) {
    TestClient client("-testProgress -testChat " + Page);
    EXPECT_TRUE(client.Shows("Stormfist"));
    EXPECT_TRUE(client.Shows("Blocked: Spammer99"));

    client.Tap(client.Find(".setting-toggle"));
    EXPECT_EQ(SettingsStore::GetInt("chatOn"), 0);
    EXPECT_FALSE(ChatFeed::Status());
    EXPECT_FALSE(client.Shows("Stormfist"));
    EXPECT_TRUE(client.Find("OFF")) << "The row stays while chat is off, so that it can be switched back on.";
}

TEST(SettingsScreen, FullScreenIsStoredAndTheRowFollowsTheSwitch) {
    TestClient client(Page);
    const bool was = Settings::FullScreen();
    client.Tap(client.FindAll(".setting-toggle").back());
    EXPECT_EQ(SettingsStore::GetInt("fullScreen"), was ? 0 : 1);
    RunFor(0.5);
    EXPECT_TRUE(client.Find(Settings::FullScreen() ? "ON" : "OFF"));
}

} // namespace
} // namespace Quenvarrith
