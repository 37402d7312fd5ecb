/*
 * Walks the email login panel from the address over the code to the saved or switched account,
 * against a test server that can delay, refuse or ignore requests. The same walk serves the
 * gallery pictures and the tests. Each run begins with a guest on this device and a second account
 * that already owns an address, so a new address saves the guest's progress while the taken one
 * leads to a question. Tests compare what the panel shows with the server's accounts, the requests
 * it got and the token stored on the device.
 */
#include "engine/platform/settings_store.h"
#include "engine/toolkit/label.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "support/engine/test_input.h"
#include "ui/kit/widgets/text_box.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::SizeIs;

const std::string Page = "-noTutorial -noUpdateNotes -startScreen settings";
const std::string Taken = "taken@example.com";

// The order matters: the fixture takes the first account as the guest and the last one as the
// owner.
void GuestBesideAnOwner(TestServer& server) {
    server.SignInDevice();
    server.NewAccount().Email = Taken;
}

// Builds a walk that stops at the first empty argument: with no address it ends at the address
// field, with an address alone at the code field, and with both it also gives the answer a second
// to come. The strings are captured by value because the walk runs later.
std::function<void(TestClient&)> UpTo(std::string email, std::string code = "") {
    return [email, code](TestClient& client) {
        client.Tap("EMAIL LOGIN");
        if (email.empty())
            return;
        client.Type(".login-field", email);
        client.Tap("SEND CODE");
        client.WaitFor("CONFIRM");
        if (code.empty())
            return;
        client.Type(".login-field", code);
        client.Tap("CONFIRM");
        RunFor(1);
    };
}

// Must stand above the gallery, which copies it while the file's constants are built from top to
// bottom.
const std::string Code(ServerWorld::EmailCode);

const Gallery gallery = {
    {"email-address", Page, UpTo(""), GuestBesideAnOwner},
    {"email-refused", Page,
     [](TestClient& client) {
         UpTo("")(client);
         client.Type(".login-field", "<b>no-at-sign</b>");
         client.Tap("SEND CODE");
     },
     GuestBesideAnOwner},
    {"email-sending", Page,
     [](TestClient& client) {
         UpTo("")(client);
         client.Type(".login-field", "kai@example.com");
         client.Tap("SEND CODE");
     },
     [](TestServer& server) {
         GuestBesideAnOwner(server);
         // With no answer coming, the panel stays in its sending state for as long as the picture
         // needs.
         server.IgnoreNext("/api/email/code");
     }},
    {"email-code", Page, UpTo("<i>new</i>@example.com"), GuestBesideAnOwner},
    {"email-wrong-code", Page, UpTo("new@example.com", "000000"), GuestBesideAnOwner},
    {"email-takeover", Page, UpTo(Taken, Code), GuestBesideAnOwner},
    {"email-saved", Page, UpTo("new@example.com", Code), GuestBesideAnOwner},
};

// The server comes first because the client is built from its options, and it outlives the client
// on the way down. The two accounts are made by BeforeStart while the client is built, so the
// references to them have to be bound last.
class EmailPanelTest : public testing::Test {
protected:
    TestServer server;
    TestClient client{server.Options(Page), {.BeforeStart = [this] { GuestBesideAnOwner(server); }}};
    ServerAccount& guest = server.Accounts.front();
    ServerAccount& owner = server.Accounts.back();

    /// Confirms the address of the other account, up to the question whether to switch to it.
    void AskToSwitch() {
        client.Tap("EMAIL LOGIN");
        client.Type(".login-field", Taken);
        client.Tap("SEND CODE");
        client.WaitFor("CONFIRM");
        client.Type(".login-field", Code);
        client.Tap("CONFIRM");
        client.WaitFor("SIGN IN ANYWAY");
    }
};

TEST_F(EmailPanelTest, AnAddressSavedWhileThePlayerWentBackStillSaysSo) {
    UpTo("new@example.com")(client);
    // Raised only after the code step is reached, so the check of the code is slow and the request
    // before it was not. That leaves a second to go back and type another address, and the message
    // must still name the one that was saved.
    server.LatencySeconds = 1;
    client.Type(".login-field", Code);
    client.Tap("CONFIRM");
    client.Tap("CHANGE EMAIL");
    client.Type(".login-field", "other@example.com");
    client.WaitFor("Done! Your progress is saved to new@example.com. Sign in with it on any device.", 5);
    EXPECT_EQ(guest.Email, "new@example.com");
}

TEST_F(EmailPanelTest, AGuestSavesItsProgressToANewAddress) {
    client.Tap("EMAIL LOGIN");
    EXPECT_TRUE(client.Shows("SAVE WITH EMAIL"));
    EXPECT_TRUE(client.Shows("your progress here is saved to it"));

    // Enter while the first request is out starts no second one.
    server.LatencySeconds = 0.5;
    // The blanks around the address must be gone both in the request and in the text shown
    // afterwards.
    client.Type(".login-field", "  kai@example.com  ");
    PressKey(Key::Enter);
    EXPECT_FALSE(client.Find("SEND CODE")->IsEnabled());
    PressKey(Key::Enter);
    client.WaitFor("CONFIRM");
    server.LatencySeconds = 0;
    EXPECT_THAT(server.BodiesAt("/api/email/code"), SizeIs(1));
    EXPECT_TRUE(client.Shows("We sent a code to kai@example.com."));
    EXPECT_THAT(server.BodiesAt("/api/email/code")[0], HasSubstr(R"("email":"kai@example.com")"));

    // The refusal comes in the body of an answer with status 200, so the panel has to read the
    // error and not just the status.
    server.FailNext("/api/email/code", {200, R"({"ok":false,"error":"wait"})"});
    client.Tap("SEND AGAIN");
    client.WaitFor("A code was just sent. Wait a minute before asking for another.");
    EXPECT_TRUE(client.Find("CONFIRM"));

    // Going back to the address while a code is being checked leaves the answer nothing to draw on.
    server.LatencySeconds = 1;
    client.Type(".login-field", "111111");
    client.Tap("CONFIRM");
    client.Tap("CHANGE EMAIL");
    // Outlasts the latency of one second, so the late answer has arrived before the address step
    // is checked.
    RunFor(2);
    server.LatencySeconds = 0;
    EXPECT_TRUE(client.Find("SEND CODE"));
    EXPECT_EQ(client.Find(".login-field")->As<TextBox>()->Value(), "kai@example.com");
    client.Tap("SEND CODE");
    client.Type(".login-field", "111111");
    client.Tap("CONFIRM");
    client.WaitFor("That code isn't right. Check the email and try again.");
    EXPECT_TRUE(client.Find("CONFIRM")->IsEnabled()) << "A wrong code keeps the code step.";

    client.Tap(".login-field");
    // The wrong code is still in the field, so its six digits are deleted before the right one is
    // typed.
    for (int key = 0; key < 6; ++key)
        PressKey(Key::Backspace);
    TypeText(Code);
    client.Tap("CONFIRM");
    client.WaitFor("Done! Your progress is saved to kai@example.com. Sign in with it on any device.");
    EXPECT_EQ(guest.Email, "kai@example.com");
    EXPECT_TRUE(client.Find("EMAIL LOGIN")) << "The page behind waits for OK.";
    client.Tap("OK");
    EXPECT_FALSE(client.Find(".login-panel"));
    // The address is typed by the player, so the label must show it as plain text and not read
    // markup in it.
    EXPECT_FALSE(client.Find("Signed in as kai@example.com")->As<Label>()->IsRichText());
    // Saving adds the address to the guest's own account, so the token stays the same, unlike when
    // switching to another account.
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), guest.Token);
}

TEST_F(EmailPanelTest, AnAddressWithAnotherAccountAsksFirstThenSwitchesToItEvenOnceClosed) {
    AskToSwitch();
    client.Tap("CANCEL");
    EXPECT_FALSE(client.Find(".login-panel"));
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), guest.Token);

    AskToSwitch();
    // Set after the question has appeared, so it meets the confirmed request and not the check
    // that led to the question.
    server.FailNext("/api/email/verify", {200, R"({"ok":false,"error":"expired"})"});
    client.Tap("SIGN IN ANYWAY");
    client.WaitFor("That code has run out or been used. Ask for a new one.");
    EXPECT_TRUE(client.Find("SIGN IN ANYWAY")->IsEnabled()) << "A failure keeps the question, ready again.";

    // Closing the panel does not call back a sign-in that is on its way.
    server.LatencySeconds = 1;
    client.Tap("SIGN IN ANYWAY");
    client.Tap(".btn-close");
    EXPECT_FALSE(client.Find(".login-panel"));
    client.WaitFor("Signed in as " + Taken);

    const std::vector<std::string> checks = server.BodiesAt("/api/email/verify");
    // The two walks to the question make one check each, and the two taps on SIGN IN ANYWAY make
    // the third and fourth. The third therefore carries the confirmation, and the fourth shows
    // that the code is sent again after a failure.
    ASSERT_THAT(checks, SizeIs(4));
    EXPECT_THAT(checks[2], HasSubstr(R"("confirm":"true")"));
    EXPECT_THAT(checks[3], HasSubstr(R"("code":")" + Code + "\""));
    EXPECT_EQ(SettingsStore::GetString(ServerLink::TokenKey), owner.Token);
    EXPECT_EQ(ServerLink::AccountId(), owner.Id);
}

// The address is saved on the server before the panel closes, so closing undoes nothing. The page
// still offers EMAIL LOGIN, whereas after OK it shows the address signed in with.
TEST_F(EmailPanelTest, ClosingTheSavedStepLeavesThePageAsItWas) {
    UpTo("new@example.com", Code)(client);
    client.WaitFor("Done! Your progress is saved to new@example.com. Sign in with it on any device.");
    client.Tap(".btn-close");
    EXPECT_FALSE(client.Find(".login-panel"));
    EXPECT_TRUE(client.Find("EMAIL LOGIN"));
    EXPECT_EQ(guest.Email, "new@example.com");
}

} // namespace
} // namespace Quenvarrith
