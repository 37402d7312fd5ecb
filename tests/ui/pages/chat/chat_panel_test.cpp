/*
 * Tests the chat panel and the home page's live ticker against a test server, and lists gallery
 * entries for their different states. The gallery's helpers come in two kinds: some prepare the
 * server's account and messages, others tap through the started client. The fixture signs a player
 * in, puts three messages on the server and opens the panel past its rules, so its tests begin
 * with the chat in view. What a test changes on the server reaches the panel with the next poll,
 * which the tests wait out with Poll().
 */
#include "engine/platform/settings_store.h"
#include "engine/toolkit/label.h"
#include "engine/toolkit/scroll_view.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "support/engine/test_input.h"
#include "ui/kit/texts/ui_text.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Ends in "-testChat ", so the word that an entry appends, such as "muted", becomes that option's
// value.
const std::string SampleChat = "-testProgress -noUpdateNotes -startScreen home -testChatPanel -testChat ";

/// Reads the rules, then taps these in turn.
std::function<void(TestClient&)> Tapping(std::vector<std::string> queries) {
    // The list is captured by value, because the returned function runs long after the parameter
    // is gone.
    return [queries](TestClient& client) {
        client.Tap("GOT IT");
        for (const std::string& query : queries)
            client.Tap(query);
    };
}

/// A returning player without a chat name, whose first choice the server turns down.
void RefusesTheName(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.Email = "a@b.c";
    account.Chat.MinLevel = 1;
    // The refusal comes with status 200 and is told by the body alone, so this takes the path of a
    // turned-down name, not that of a failed connection.
    server.FailNext("/api/chat/name", {200, R"({"ok":false,"error":"invalid"})"});
}

/// Nobody has written yet, so the live ticker shows the news, which is longest once every mode is open.
void QuietChatFarIntoTheGame(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.Email = "a@b.c";
    account.Chat.MinLevel = 1;
    account.Progress.MissionsCleared = 40;
}

void WaitForChat(TestClient& client) {
    client.WaitFor("TAP TO CHAT");
}

void ChooseAName(TestClient& client) {
    client.WaitFor("TAP TO CHAT");
    client.Tap("#tut-chat");
    client.Tap("GOT IT");
    client.Tap("CHOOSE NAME");
    client.Type(".login-field", "7 Stars");
    client.Tap("SAVE");
    client.WaitFor(UiText::NameError("invalid"));
}

/// The longest name and title that a server could send, for the player and for another writer.
void AtTheExtremes(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.Email = "a@b.c";
    account.Chat.MinLevel = 1;
    account.Chat.Name = std::string(5000, 'W');
    server.Say(std::string(5000, 'M'), "hello");
    // The title goes on the last message, so the line above must have added the other writer's
    // message first.
    server.ChatMessages.back().Title = std::string(5000, 'T');
}

void OpenChat(TestClient& client) {
    client.WaitFor("TAP TO CHAT");
    client.Tap("#tut-chat");
    client.Tap("GOT IT");
}

const Gallery gallery = {
    {"chat-rules", SampleChat},
    {"chat-actions", SampleChat, Tapping({".chat-message"})},
    {"chat-report", SampleChat, Tapping({".chat-message", "REPORT"})},
    {"chat-needs-email", SampleChat + "email", Tapping({})},
    {"chat-name", SampleChat + "name", Tapping({"CHOOSE NAME"})},
    {"chat-name-refused", "-noTutorial -noUpdateNotes -startScreen home", ChooseAName, RefusesTheName},
    {"chat-ticker-quiet", "-noTutorial -noUpdateNotes -startScreen home", WaitForChat, QuietChatFarIntoTheGame},
    {"chat-muted", SampleChat + "muted", Tapping({})},
    {"chat-extremes", "-noTutorial -noUpdateNotes -startScreen home", OpenChat, AtTheExtremes},
    {"chat-actions-extremes", "-noTutorial -noUpdateNotes -startScreen home",
     [](TestClient& client) {
         OpenChat(client);
         client.Tap(".chat-message");
     },
     AtTheExtremes},
    {"chat-ticker-extremes", "-noTutorial -noUpdateNotes -startScreen home", WaitForChat, AtTheExtremes},
    {"chat-level", SampleChat + "level", Tapping({})},
};

// Opens the chat for each test in the constructor, after the members below are ready: WaitFor
// holds until the ticker offers the chat, then the rules are accepted.
class ChatPanelTest : public testing::Test {
protected:
    ChatPanelTest() {
        client.WaitFor("TAP TO CHAT");
        client.Tap("#tut-chat");
        client.Tap("GOT IT");
    }

    // Runs before the client starts. The order of messages matters to the tests: Ann's comes first
    // and gets the id "1", and the two from Spammer are what remains once hers is hidden.
    void Prepare() {
        account = &server.SignInDevice();
        account->Email = "a@b.c";
        account->Chat.MinLevel = 1;
        server.Say("Ann", "hello");
        server.Say("Spammer", "buy gold");
        server.Say("Spammer", "buy more gold");
    }

    /// Waits for the next poll, which brings what the test changed on the server.
    static void Poll() { RunFor(ChatFeed::PollSeconds + 1); }
    // Reads the panel alone, since the ticker under it can show the same message.
    std::string Chat() const { return client.Text(client.Find(".chat-panel")); }

    // The order of these members matters. The client's start uses the server and sets account
    // through Prepare(), so both must be declared before it; an account declared later would be
    // set back to null. The client is also destroyed first, while its server still exists.
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client{server.Options("-noTutorial -noUpdateNotes -startScreen home"),
                      {.BeforeStart = [this] { Prepare(); }}};
};

TEST_F(ChatPanelTest, APlayerChoosesANameAndWrites) {
    EXPECT_EQ(SettingsStore::GetInt("chatRulesSeen"), 1);
    client.Tap("CHOOSE NAME");
    client.Type(".login-field", "  ");
    client.Tap("SAVE");
    // A name of nothing but spaces is stopped on the client, without a request.
    EXPECT_THAT(server.BodiesAt("/api/chat/name"), SizeIs(0));
    client.Type(".login-field", "Ann");
    client.Tap("SAVE");
    client.WaitFor("Someone already has that name. Try another.");
    // The refused name stays in the box and typing adds to it, so "  Ann" grows to "  Anna ". The
    // spaces around it are dropped, which leaves "Anna".
    client.Type(".login-field", "a ");
    PressKey(Key::Enter);
    client.WaitFor("You are Anna");
    EXPECT_FALSE(client.Find(".login-panel"));

    server.FailNext("/api/chat/send", {200, R"({"ok":false,"error":"wait"})"});
    client.Type(".chat-field", " well met ");
    client.Tap("SEND");
    client.WaitFor("Slow down a little before your next message.");

    // With a second of latency the first message is still on its way when Enter is pressed again,
    // so the second press must not send it twice.
    server.LatencySeconds = 1;
    client.Tap(client.Find(".chat-field"));
    PressKey(Key::Enter);
    PressKey(Key::Enter);
    EXPECT_THAT(client.Text(client.WaitFor(".chat-mine")), HasSubstr("well met"));
    EXPECT_FALSE(client.Shows("Slow down"));
    client.Tap("SEND"); // The box is empty by now.
    // Two requests in all: the one told to wait and the one that went through. The refused text
    // stayed in the box, so it is sent again without being typed again.
    EXPECT_THAT(server.BodiesAt("/api/chat/send"), ElementsAre(R"({"text":"well met"})", R"({"text":"well met"})"));
}

TEST_F(ChatPanelTest, AMessageWhoseConnectionIsCutArrivesOnceAndIsSaidToHaveFailed) {
    account->Chat.Name = "Kay";
    Poll();
    server.CutNext("/api/chat/send");
    client.Type(".chat-field", "once");
    client.Tap("SEND");
    client.WaitFor(UiText::ChatError("offline"));
    Poll();
    // The message did reach the server, though the player is told it failed. A silent second
    // attempt would show up here as a second request.
    EXPECT_THAT(server.BodiesAt("/api/chat/send"), SizeIs(1));
    EXPECT_FALSE(client.Find(".chat-mine"));
}

TEST_F(ChatPanelTest, ReportingHidesAMessageAndBlockingItsWriter) {
    client.Tap(client.FindAll(".chat-message")[0]);
    client.Tap("REPORT");
    client.Tap("PERSONAL INFO");
    client.WaitFor("Thanks for reporting it. It's hidden for you, and we'll take a look.");
    // The button's caption isn't sent; the request carries the short reason and the id of the
    // tapped message.
    EXPECT_THAT(server.BodiesAt("/api/chat/report"), ElementsAre(R"({"id":"1","reason":"personal"})"));
    EXPECT_FALSE(client.Shows("hello"));

    server.FailNext("/api/chat/block", {500});
    client.Tap(".chat-message");
    client.Tap("BLOCK SPAMMER");
    client.WaitFor("Couldn't reach the server. Check your connection and try again.");
    // A failed block changes nothing: of three messages Ann's is hidden, and both from Spammer are
    // still there.
    EXPECT_THAT(client.FindAll(".chat-message"), SizeIs(2));

    // The messages go although the fresh list never comes.
    client.Tap(".chat-message");
    server.IgnoreNext("/api/chat");
    client.Tap("BLOCK SPAMMER");
    // Ann's message is already hidden, so removing Spammer's two leaves an empty list. With the
    // poll unanswered, the client must have removed them itself.
    client.WaitFor(".chat-empty", 1);
    EXPECT_TRUE(client.Shows("You won't see messages from Spammer"));
}

TEST_F(ChatPanelTest, FollowsNewMessagesOnlyFromTheBottom) {
    const ScrollViewRef list = client.Find(".chat-list")->As<ScrollView>();
    for (int i = 0; i < 20; ++i)
        server.Say("Ann", "again");
    Poll();
    // Makes sure the list is long enough to scroll. If everything fitted, both offsets below would
    // be 0 and the comparison would prove nothing.
    EXPECT_GT(list->Offset(), 100);
    EXPECT_FLOAT_EQ(list->Offset(), list->MaxOffset());

    // Scrolls up from the bottom, as a player reading older messages would. The new message must
    // arrive without moving the list from 50.
    list->SetOffset(50);
    server.Say("Ann", "news");
    Poll();
    EXPECT_THAT(Chat(), HasSubstr("news"));
    EXPECT_FLOAT_EQ(list->Offset(), 50);
}

TEST_F(ChatPanelTest, ShowsMarkupAsTyped) {
    server.Say("Ann", "<color=#FF0000>x</color>");
    Poll();
    const LabelRef inTicker = client.FindAll(".home-news-text").back()->As<Label>();
    const LabelRef listed = client.FindAll(".chat-text").back()->As<Label>();
    // Read as markup, the text would be about as wide as its single x. Drawn as typed it has 24
    // characters, far wider than five.
    for (const LabelRef& label : {inTicker, listed})
        EXPECT_GT(label->MeasureText(label->Text()).x, 5 * label->MeasureText("x").x);
}

TEST_F(ChatPanelTest, StopsPollingWhenThePageUnderItIsLeft) {
    client.App().ShowDaily();
    // Lets a request that was already under way finish before counting; the second wait must then
    // add none.
    Poll();
    const std::size_t polls = server.BodiesAt("/api/chat").size();
    Poll();
    EXPECT_THAT(server.BodiesAt("/api/chat"), SizeIs(polls));
}

TEST(ChatTicker, ShowsNewsAndOpensNothingWithoutAChat) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    EXPECT_TRUE(client.Find(">>"));
    EXPECT_FALSE(client.Find("TAP TO CHAT"));
    client.Tap("#tut-chat");
    EXPECT_FALSE(client.Find(".chat-panel"));
}

} // namespace
} // namespace Quenvarrith
