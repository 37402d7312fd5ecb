/*
 * Runs the chat client against a fake server and checks both the texts shown and the exact request
 * bodies. Signing in and two messages, with ids 1 and 2, precede each test. Messages arrive
 * through a poll while someone watches or through an explicit refresh, and sending or moderating
 * changes the same shared list. Time moves only when a test runs frames, so each wait below is
 * chosen against the poll or the latency.
 */
#include "ui/shell/services/chat_feed.h"

#include "support/client/online_test.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;

class ChatFeedTest : public OnlineTest {
protected:
    ChatFeedTest() {
        SignIn([](ServerAccount& account) { account.Email = "a@b.c"; });
        server.Say("Ann", "hello");
        server.Say("Spammer", "buy");
    }

    static void Refresh() {
        ChatFeed::Refresh();
        RunFrame();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ChatMessage& message : ChatFeed::Messages())
            texts.push_back(message.Text);
        return texts;
    }

    static std::string Send(const char* text) {
        return OutcomeOf<std::string>([&](auto done) { ChatFeed::Send(text, done); });
    }
};

TEST_F(ChatFeedTest, PollsForNewerMessagesOnlyWhileWatched) {
    ChatFeed::Watch();
    // A second watcher must not add a second poll: the 7 seconds hold two requests in all, and the
    // second asks only for what follows id 2.
    ChatFeed::Watch();
    RunFor(7);
    EXPECT_THAT(server.BodiesAt("/api/chat"), ElementsAre(R"({"after":"0"})", R"({"after":"2"})"));

    ChatFeed::Unwatch();
    ChatFeed::Unwatch();
    RunFor(20);
    EXPECT_EQ(server.BodiesAt("/api/chat").size(), 2u);
}

TEST_F(ChatFeedTest, ASentMessageShowsWithoutWaitingForTheNextPoll) {
    ChatFeed::Watch();
    // The result is an error code, and an empty string means success. Without a chosen name
    // nothing can be posted.
    EXPECT_EQ(Send("hi"), "name");
    EXPECT_EQ(OutcomeOf<std::string>([](auto done) { ChatFeed::SetName("Bo", done); }), "");
    server.FailNext("/api/chat/send", {200, R"({"ok":false})"});
    EXPECT_EQ(Send("hi"), "offline");
    EXPECT_EQ(Send("hi"), "");
    // Far shorter than the gap between polls, so the text can only come from a fetch that the
    // sending caused.
    RunFor(0.4);
    EXPECT_THAT(Texts(), ElementsAre("hello", "buy", "hi"));
    EXPECT_EQ(server.BodiesAt("/api/chat/send").back(), R"({"text":"hi"})");
    EXPECT_THAT(server.BodiesAt("/api/chat/name"), ElementsAre(R"({"name":"Bo"})"));
}

TEST_F(ChatFeedTest, KeepsTheLastHundredInRisingOrder) {
    for (int i = 0; i < 103; ++i)
        server.Say("Ann", "more");
    Refresh();
    // The list holds ids 6 to 105 by now. 105 is a repeat, 107 is added and pushes out 6, and 106
    // comes too late to keep the order, which leaves 7 to 105 and 107: exactly 100.
    server.FailNext("/api/chat", {200, R"({"ok":true,"messages":[{"id":105},{"id":107},{"id":106}]})"});
    Refresh();
    ASSERT_EQ(ChatFeed::Messages().size(), 100u);
    EXPECT_EQ(ChatFeed::Messages().front().Id, 7);
    EXPECT_EQ(ChatFeed::Messages().back().Id, 107);
}

TEST_F(ChatFeedTest, AReportOrABlockHidesMessagesAtOnce) {
    server.Say("Spammer", "buy more");
    Refresh();
    EXPECT_TRUE(OutcomeOf<bool>([](auto done) { ChatFeed::Report(ChatFeed::Messages()[0], "other", done); }));
    // With the next fetch failing, the hiding has to happen on the client. The report removed id
    // 1, so the first message is now id 2, and blocking its sender hides id 3 as well.
    server.FailNext("/api/chat", {500});
    EXPECT_TRUE(OutcomeOf<bool>([](auto done) { ChatFeed::Block(ChatFeed::Messages()[0], done); }));
    EXPECT_THAT(Texts(), testing::IsEmpty());
    EXPECT_THAT(server.BodiesAt("/api/chat/report"), ElementsAre(R"({"id":"1","reason":"other"})"));
    EXPECT_THAT(server.BodiesAt("/api/chat/block"), ElementsAre(R"({"id":"2"})"));
}

TEST_F(ChatFeedTest, AFreshFetchWaitsForTheOneInFlight) {
    server.Accounts[0].Chat.BlockedPlayers = {{"k", "Spammer"}};
    server.Say("Ann", "bye");
    Refresh();
    // This fetch never gets an answer, so the one that the unblocking wants can start only once it
    // is given up. It must also bring back id 2, which is older than the newest message already
    // shown.
    server.IgnoreNext("/api/chat");
    Refresh();
    EXPECT_TRUE(OutcomeOf<bool>([](auto done) { ChatFeed::Unblock("k", done); }));
    RunFor(16);
    EXPECT_THAT(Texts(), ElementsAre("hello", "buy", "bye"));
    EXPECT_THAT(server.BodiesAt("/api/chat/unblock"), ElementsAre(R"({"key":"k"})"));
}

TEST_F(ChatFeedTest, AnAnswerForTheOldAccountIsDropped) {
    server.LatencySeconds = 2;
    Refresh();
    // The account goes while the answer is still under way; the 3 seconds then let it arrive.
    ServerLink::Forget();
    RunFor(3);
    EXPECT_THAT(Texts(), testing::IsEmpty());
    EXPECT_FALSE(ChatFeed::Available());
}

} // namespace
} // namespace Quenvarrith
