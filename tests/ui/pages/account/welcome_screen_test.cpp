/*
 * Tests the welcome screen, which holds a player back until the terms are ticked, in its two
 * forms: for a device without an account and for a known account that hasn't accepted yet. No
 * start screen is asked for, so what the server knows of the device decides which form comes up.
 * Each test goes from the tick through one of the buttons to the home screen, and checks the
 * account on the server along with what the client did.
 */
#include "engine/platform/settings_store.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::SizeIs;

const std::string Start = "-noTutorial -noUpdateNotes";

void Returning(TestServer& server) {
    server.SignInDevice().Accepted = false;
}

// Leaves the server without an account, which is what brings up the welcome for new players.
void NewPlayer(TestServer&) {}

const Gallery gallery = {
    {"welcome-new", Start, {}, NewPlayer},
    {"welcome-new-ticked", Start, [](TestClient& client) { client.Tap(".welcome-tick"); }, NewPlayer},
    {"welcome-returning", Start, {}, Returning},
    {"welcome-returning-failed", Start,
     [](TestClient& client) {
         // The tick comes first, since the button is disabled without it.
         client.Tap(".welcome-tick");
         client.Tap("ACCEPT AND PLAY");
     },
     [](TestServer& server) {
         Returning(server);
         server.FailNext("/api/accept", {500});
     }},
    {"welcome-accepting", Start,
     [](TestClient& client) {
         client.Tap(".welcome-tick");
         client.Tap("ACCEPT AND PLAY");
     },
     [](TestServer& server) {
         Returning(server);
         server.IgnoreNext("/api/accept");
     },
     1},
    {"welcome-email", Start,
     [](TestClient& client) {
         client.Tap(".welcome-tick");
         client.Tap("SIGN IN WITH EMAIL");
     },
     NewPlayer},
};

bool Enabled(const TestClient& client, std::string_view caption) {
    return client.Find(caption)->IsEnabled();
}

TEST(WelcomeScreen, ANewPlayerTicksAndPlaysAsAGuest) {
    TestServer server;
    TestClient client(server.Options(Start));
    client.WaitFor("WELCOME, FIGHTER");
    EXPECT_FALSE(Enabled(client, "PLAY AS GUEST"));
    EXPECT_FALSE(Enabled(client, "SIGN IN WITH EMAIL"));

    client.Tap(".welcome-tick");
    EXPECT_TRUE(client.Find(".welcome-box-on"));
    EXPECT_TRUE(Enabled(client, "PLAY AS GUEST"));
    EXPECT_TRUE(Enabled(client, "SIGN IN WITH EMAIL"));
    client.Tap(".welcome-tick");
    EXPECT_FALSE(client.Find(".welcome-box-on"));
    EXPECT_FALSE(Enabled(client, "PLAY AS GUEST"));
    // Ticking on its own makes no account; that waits for the button.
    EXPECT_TRUE(server.Accounts.empty());
    client.Tap("TERMS OF SERVICE");
    client.Tap("PRIVACY POLICY");
    ASSERT_THAT(client.Links, SizeIs(2));
    EXPECT_THAT(client.Links[0], HasSubstr("terms"));
    EXPECT_THAT(client.Links[1], HasSubstr("privacy"));

    // The box is off again after two taps, so this third one ticks it.
    client.Tap(".welcome-tick");
    client.Tap("PLAY AS GUEST");
    client.WaitFor(".home-settings");
    EXPECT_FALSE(client.Find(".welcome"));
    ASSERT_THAT(server.Accounts, SizeIs(1));
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), server.Accounts.front().Token);
}

TEST(WelcomeScreen, AFailedAcceptanceCanBeTriedAgainButNotWhileOneIsOnItsWay) {
    TestServer server;
    TestClient client(server.Options(Start), {.BeforeStart = [&] { Returning(server); }});
    // Returning makes the account while the client starts, so the reference can't be taken any
    // earlier.
    ServerAccount& account = server.Accounts.front();
    client.WaitFor("BEFORE YOU PLAY ON");
    client.Settle();
    EXPECT_FALSE(Enabled(client, "ACCEPT AND PLAY"));

    server.IgnoreNext("/api/accept");
    client.Tap(".welcome-tick");
    client.Tap("ACCEPT AND PLAY");
    EXPECT_TRUE(client.Shows("One moment..."));
    EXPECT_FALSE(Enabled(client, "ACCEPT AND PLAY"));
    // The two taps untick and tick again, so the box ends as it was and the pending request alone
    // keeps the button disabled.
    client.Tap(".welcome-tick");
    client.Tap(".welcome-tick");
    EXPECT_FALSE(Enabled(client, "ACCEPT AND PLAY")) << "Ticking again must not open a second request.";

    client.WaitFor("Couldn't reach the server. Check your connection and try again.", 120);
    EXPECT_TRUE(Enabled(client, "ACCEPT AND PLAY"));
    EXPECT_FALSE(account.Accepted);
    client.Tap(".welcome-tick");
    EXPECT_FALSE(client.Shows("Couldn't reach the server")) << "Unticking clears the status.";
    client.Tap(".welcome-tick");
    client.Tap("ACCEPT AND PLAY");
    client.WaitFor(".home-settings");
    EXPECT_TRUE(account.Accepted);
    // The held request counts as well as the repeated one; a third would mean that ticking again
    // had sent one.
    EXPECT_THAT(server.BodiesAt("/api/accept"), SizeIs(2));
}

TEST(WelcomeScreen, SigningInByEmailCarriesTheAcceptanceAndOpensThatAccount) {
    TestServer server;
    // The account belongs to the address and not to this device, so the client still opens with
    // the welcome for new players.
    ServerAccount& owner = server.NewAccount();
    owner.Email = "mira@example.com";
    TestClient client(server.Options(Start));
    client.WaitFor("WELCOME, FIGHTER");
    client.Tap(".welcome-tick");
    client.Tap("SIGN IN WITH EMAIL");

    EXPECT_TRUE(client.Shows("SIGN IN WITH EMAIL"));
    EXPECT_TRUE(client.Shows("a new account is made for it"));
    // The spaces are typed on purpose: the address is expected to reach the server without them.
    client.Type(".login-field", "  mira@example.com ");
    client.Tap("SEND CODE");
    client.WaitFor("CONFIRM");
    client.Type(".login-field", ServerWorld::EmailCode.data());
    client.Tap("CONFIRM");
    client.WaitFor(".home-settings");

    EXPECT_THAT(server.BodiesAt("/api/email/code").front(), HasSubstr(R"("email":"mira@example.com")"));
    // The box was ticked before any account was known, so the acceptance has to travel with the
    // code.
    EXPECT_THAT(server.BodiesAt("/api/email/verify").front(), HasSubstr(R"("accept":"true")"));
    EXPECT_THAT(server.Accounts, SizeIs(1)) << "No guest account is made on the way.";
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), owner.Token);
    EXPECT_EQ(ServerLink::Email(), "mira@example.com");
}

} // namespace
} // namespace Quenvarrith
