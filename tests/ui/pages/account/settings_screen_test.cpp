/*
 * Drives the settings page through a test client, by caption and style class as a player would,
 * and registers the page's states for the gallery. The helper functions put the test server's
 * first account into a known state, and the tests run them in BeforeStart because the client syncs
 * as it starts. The checks then compare what the page shows, what SettingsStore keeps on the
 * device and what the server's account holds. The offline tests use no server, and the tests that
 * start signed in by email share a fixture.
 */
#include "battle/support/json.h"
#include "engine/platform/settings_store.h"
#include "engine/toolkit/button.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "support/engine/test_input.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/game_data.h"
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

// The email, the lowest level and a name free to change leave nothing that locks the name row. The
// names carry both kinds of markup, angle and square brackets, so that a label which reads markup
// would show them differently from what was typed.
void WithEmail(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.Email = "kai@example.com";
    account.Chat.MinLevel = 1;
    account.Chat.Name = "Kai <b>Storm</b>";
    account.Chat.BlockedPlayers = {{"k1", "[color=red]Spammer[/color]"}, {"k2", "<i>Troll</i>"}};
}

/// The button with the caption, where a heading says the same.
ElementRef ButtonOf(const TestClient& client, std::string_view caption) {
    // Headings with the same caption are passed over, and a caption without a button throws, so
    // callers can use the result without checking it.
    for (const ElementRef& found : client.FindAll(caption))
        if (found->As<Button>())
            return found;
    throw std::runtime_error("No button says " + std::string(caption));
}

/// Shown, and never read as markup.
bool ShownAsTyped(const TestClient& client, std::string_view text) {
    const ElementRef found = client.Find(text);
    return found && !found->As<Label>()->IsRichText();
}

/// The server answers the first sync without offering sign-in by e-mail.
void NoEmailLogin(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    // FailNext sends whatever it is given, here a 200 with a full reply. The account's own
    // progress and id and the server's clock go in, so that the client can take it for a normal
    // sync that differs in EmailLogin.
    ServerLink::Reply reply{.Ok = true,
                            .Progress = account.Progress.ToJson(),
                            .Now = server.Now().Ticks,
                            .EmailLogin = false,
                            .Accepted = true,
                            .Id = account.Id};
    server.FailNext("/api/sync", {200, Json::ToText(reply)});
}

/// A guest saves the progress to an address and closes the panel.
void SaveToEmail(TestClient& client) {
    client.Tap("EMAIL LOGIN");
    client.Type(".login-field", "kai@example.com");
    client.Tap("SEND CODE");
    // The address and the code are typed into fields of the same class, so the wait for CONFIRM is
    // what keeps the code out of the address field.
    client.WaitFor("CONFIRM");
    client.Type(".login-field", std::string(ServerWorld::EmailCode));
    client.Tap("CONFIRM");
    client.WaitFor("OK");
    client.Tap("OK");
    RunFor(1);
}

// The captions are copied into the function, which outlives this call. Each button is looked up
// after the tap before it, so {"SIGN OUT", "SIGN OUT"} opens the confirmation with the first tap
// and confirms with the second.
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
    {"settings-guest-saved", Page, SaveToEmail, Guest},
    {"settings-signed-in", Page, {}, WithEmail},
    {"settings-sign-out", Page, Tapping({"SIGN OUT"}), WithEmail},
    {"settings-delete", Page, Tapping({"DELETE ACCOUNT"}), WithEmail},
    {"settings-signing-out", Page, Tapping({"SIGN OUT", "SIGN OUT"}),
     [](TestServer& server) {
         WithEmail(server);
         server.IgnoreNext("/api/signout");
     }},
    {"settings-name-wait",
     Page,
     {},
     [](TestServer& server) {
         WithEmail(server);
         server.Accounts.front().Chat.NameChangeIn = 5;
     }},
    {"settings-no-email-login", Page, {}, NoEmailLogin},
    {"settings-extremes",
     Page,
     {},
     [](TestServer& server) {
         WithEmail(server);
         ChatStatus& chat = server.Accounts.front().Chat;
         chat.Name = std::string(5000, 'W');
         chat.BlockedPlayers = {{"k1", std::string(5000, 'M')}};
     }},
    {"settings-delete-failed", Page, Tapping({"DELETE ACCOUNT", "DELETE FOREVER"}),
     [](TestServer& server) {
         WithEmail(server);
         server.FailNext("/api/account/delete", {500});
     }},
};

TEST(SettingsScreen, OfflineShowsOnlyTheDeviceRowsAndStoresEachChange) {
    TestClient client("-testProgress " + Page);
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
    // Steps holds a direction and more presses than the range needs; a negative count picks the
    // first button. The cases build on each other: BATTLE SPEED is first raised to 2, so of the
    // three presses down just one happens, from 2 to 1, before the button is disabled and the loop
    // ends.
    for (const Case& stepper :
         {Case{"MUSIC VOLUME", "musicVolume", -20, 0, "Off"}, Case{"SOUND VOLUME", "soundVolume", 20, 10, "10"},
          Case{"BATTLE SPEED", "battleSpeed", 3, 2, "x2"}, Case{"BATTLE SPEED", "battleSpeed", -3, 1, "x1"}}) {
        for (int step = 0; step < std::abs(stepper.Steps); ++step) {
            // The row is looked up again for each press, so no element from before a tap is used
            // after the page has redrawn.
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

    const int level = GameData::Progress().PlayerLevel();
    // A reset ends at level 1, so a start at level 1 would prove nothing.
    ASSERT_GT(level, 1);
    client.Tap("RESET PROGRESS");
    client.Tap("CANCEL");
    EXPECT_EQ(GameData::Progress().PlayerLevel(), level);
    client.Tap("RESET PROGRESS");
    client.Tap("ERASE EVERYTHING");
    EXPECT_EQ(GameData::Progress().PlayerLevel(), 1);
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
    // The test may start in either mode, so the stored value is checked against the mode found
    // here. The label is compared with the mode as it is half a second later, so it has to follow
    // the real state and not the tap.
    const bool was = Settings::FullScreen();
    client.Tap(client.FindAll(".setting-toggle").back());
    EXPECT_EQ(SettingsStore::GetInt("fullScreen"), was ? 0 : 1);
    RunFor(0.5);
    EXPECT_TRUE(client.Find(Settings::FullScreen() ? "ON" : "OFF"));
}

TEST(SettingsScreen, WithoutEmailSignInThereIsNoAccountRowButTheRestStays) {
    TestServer server;
    TestClient client(server.Options(Page), {.BeforeStart = [&] { NoEmailLogin(server); }});
    client.WaitFor("LEGAL");
    EXPECT_FALSE(client.Find("ACCOUNT"));
    EXPECT_FALSE(client.Find("EMAIL LOGIN"));
    EXPECT_TRUE(ButtonOf(client, "DELETE ACCOUNT"));
}

TEST(SettingsScreen, SavingTheProgressToAnEmailFreesTheChatNameAtOnce) {
    TestServer server;
    TestClient client(server.Options(Page), {.BeforeStart = [&] { Guest(server); }});
    client.WaitFor("EMAIL LOGIN");
    const std::string needsEmail = "To chat, save your progress with an email first.";
    EXPECT_TRUE(client.Shows(needsEmail));
    EXPECT_FALSE(ButtonOf(client, "CHOOSE NAME")->IsEnabled());

    SaveToEmail(client);
    EXPECT_TRUE(client.Shows("Signed in as kai@example.com"));
    EXPECT_FALSE(client.Shows(needsEmail));
    EXPECT_TRUE(ButtonOf(client, "CHOOSE NAME")->IsEnabled());
}

// Starts each test on the settings page, by default with the WithEmail account. The account
// pointer looks into the server's own list, so tests can change the account behind the client's
// back and read what a request did to it; it holds as long as that first entry stays in place. The
// server is declared before the client and so outlives it.
class OnlineSettings : public testing::Test {
protected:
    explicit OnlineSettings(std::function<void(TestServer&)> prepare = WithEmail) {
        // BeforeStart refers to the constructor's parameter, which works because the client runs
        // it while it is being built, before emplace returns.
        client.emplace(server.Options(Page), ClientSetup{.BeforeStart = [&] { prepare(server); }});
        client->WaitFor("SETTINGS");
        account = &server.Accounts.front();
    }

    /// Holds the account's requests until the test has looked at the pending row.
    void HoldAndTap(const std::string& path, const std::string& caption) {
        server.IgnoreNext(path);
        client->Tap(ButtonOf(*client, caption));
    }

    TestServer server;
    std::optional<TestClient> client;
    ServerAccount* account = nullptr;
};

TEST_F(OnlineSettings, AFailedSignOutSaysNothingAndAGoodOneGoesBackToTheWelcome) {
    client->Tap(ButtonOf(*client, "SIGN OUT"));
    HoldAndTap("/api/signout", "SIGN OUT");
    for (const char* caption : {"SIGN OUT", "CANCEL"})
        EXPECT_FALSE(ButtonOf(*client, caption)->IsEnabled()) << caption << " while the request is out";

    // The held request has to give up before the row comes back, hence the long wait.
    client->WaitFor("Signed in as kai@example.com", 120);
    EXPECT_FALSE(client->Find(".setting-danger"));
    EXPECT_FALSE(client->Shows("Couldn't reach")) << "A failed sign-out says nothing.";
    // The token is still in place on the device, so the player stays signed in and can try again.
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), account->Token);

    client->Tap(ButtonOf(*client, "SIGN OUT"));
    client->Tap(ButtonOf(*client, "SIGN OUT"));
    client->WaitFor("WELCOME, FIGHTER");
    EXPECT_TRUE(account->Token.empty());
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), "");
    EXPECT_FALSE(ServerLink::Accepting()) << "The next player must accept the terms again.";
}

TEST_F(OnlineSettings, AFailedDeletionStaysUntilCancelledAndAGoodOneWipesTheAccount) {
    client->Tap(ButtonOf(*client, "DELETE ACCOUNT"));
    EXPECT_TRUE(client->Shows("and the email linked to it"));
    HoldAndTap("/api/account/delete", "DELETE FOREVER");
    for (const char* caption : {"DELETE FOREVER", "CANCEL"})
        EXPECT_FALSE(ButtonOf(*client, caption)->IsEnabled()) << caption << " while the request is out";

    client->WaitFor("The account could not be deleted. Check your connection and try again, or email "
                    "support@example.com.",
                    120);
    EXPECT_TRUE(ButtonOf(*client, "DELETE FOREVER")->IsEnabled());
    RunFor(ChatFeed::PollSeconds * 2);
    EXPECT_TRUE(client->Shows("The account could not be deleted.")) << "A redraw keeps the failure.";
    // Opening the question anew drops the old failure; it is then already open for the deletion
    // that succeeds.
    client->Tap(ButtonOf(*client, "CANCEL"));
    client->Tap(ButtonOf(*client, "DELETE ACCOUNT"));
    EXPECT_FALSE(client->Shows("could not be deleted"));

    client->Tap(ButtonOf(*client, "DELETE FOREVER"));
    client->WaitFor("WELCOME, FIGHTER");
    EXPECT_TRUE(account->Email.empty());
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), "");
    EXPECT_THAT(server.BodiesAt("/api/account/delete").back(), HasSubstr(R"("confirm":"delete")"));
}

TEST_F(OnlineSettings, NamesFromTheChatAreShownAsTypedAndUnblockingRedraws) {
    for (const char* typed : {"Kai <b>Storm</b>", "Blocked: [color=red]Spammer[/color]", "Blocked: <i>Troll</i>"})
        EXPECT_TRUE(ShownAsTyped(*client, typed)) << typed;
    client->Tap(client->Find("Blocked: <i>Troll</i>")->Parent()->Find("btn"));
    client->WaitFor("LEGAL");
    RunFor(1);
    EXPECT_FALSE(client->Find("Blocked: <i>Troll</i>"));
    EXPECT_TRUE(client->Find("Blocked: [color=red]Spammer[/color]"));
    EXPECT_THAT(account->Chat.BlockedPlayers, SizeIs(1));
}

TEST_F(OnlineSettings, TheChatNameIsChosenHereUnlessSomethingStandsInTheWay) {
    // The cases change the account on the server, which the client learns of when it next fetches.
    // The captions name the present state: tapping ON switches chat off and drops the name row,
    // tapping OFF switches it on and fetches the status anew.
    const auto refetch = [this] {
        client->Tap("ON");
        EXPECT_FALSE(client->Find("NAME"));
        client->Tap("OFF");
        client->WaitFor("NAME");
    };
    struct Case {
        const char* Why;
        std::function<void(ServerAccount&)> Make;
        const char* Note;
    };
    const std::vector<Case> locks = {
        {"muted", [](ServerAccount& a) { a.Chat.MutedUntil = "2030-01-01T00:00:00Z"; }, nullptr},
        {"no email", [](ServerAccount& a) { a.Email.clear(); }, nullptr},
        {"below the level", [](ServerAccount& a) { a.Chat.MinLevel = 99; }, nullptr},
        {"a recent change", [](ServerAccount& a) { a.Chat.NameChangeIn = 30; },
         "You can change your name again in 2 days."},
    };
    // Each lock is undone after its check, email and chat status both, so it is tested alone.
    // Otherwise the case for a missing email would also be muted, and could pass for the wrong
    // reason.
    for (const Case& lock : locks) {
        const std::string email = account->Email;
        const ChatStatus chat = account->Chat;
        lock.Make(*account);
        refetch();
        EXPECT_FALSE(ButtonOf(*client, "CHANGE")->IsEnabled()) << lock.Why;
        if (lock.Note) {
            EXPECT_TRUE(client->Shows(lock.Note)) << lock.Why;
        }
        account->Email = email;
        account->Chat = chat;
    }

    refetch();
    client->Tap("CHANGE");
    client->Tap(".login-field");
    // The field opens with the present name, which has to go first: one Backspace for each of its
    // 16 characters, tags included. size() counts bytes, which is the same number for a plain
    // ASCII name.
    for (std::size_t key = 0; key < account->Chat.Name.size(); ++key)
        PressKey(Key::Backspace);
    TypeText("Kai Storm");
    client->Tap("SAVE");
    client->WaitFor("Kai Storm");
    EXPECT_FALSE(client->Find(".login-panel"));
    EXPECT_EQ(account->Chat.Name, "Kai Storm");
}

} // namespace
} // namespace Quenvarrith
