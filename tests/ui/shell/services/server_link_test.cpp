/*
 * Checks how the client talks to its game server, against a simulated server that records requests
 * and can be told how to answer the next one at a path. Connecting starts from a stored token, or
 * from a new guest account once accepting is switched on, and ends in a sync that gives a reply or
 * an error. Actions go through a queue that retries server faults, while account requests report a
 * flag or a word. Token, account and queue are reached through static calls, so a step within a
 * test often depends on what earlier steps left behind.
 */
#include "ui/shell/services/server_link.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "support/client/online_test.h"
#include "ui/shell/services/launch_options.h"

#include <gmock/gmock.h>

#include <random>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using MaybeReply = std::optional<ServerLink::Reply>;

class ServerLinkTest : public OnlineTest {
protected:
    // Reloads the store before reading, so the answer is what was saved and not merely what is
    // held in memory.
    static std::optional<std::string> StoredToken() {
        SettingsStore::Reload();
        return SettingsStore::FindString("account-token");
    }

    // An empty result means the action was dropped; a retry in between stays hidden, because the
    // callback brings only the final outcome.
    static MaybeReply Send() {
        return OutcomeOf<MaybeReply>([](auto done) { ServerLink::Send({.Kind = "claimEnergy"}, done); });
    }

    static ServerLink::LoginReply CheckCode(const char* code, bool confirm) {
        return OutcomeOf<ServerLink::LoginReply>(
            [&](auto done) { ServerLink::CheckCode("a@b.c", code, confirm, done); });
    }
};

TEST(ServerAddress, SameOriginIsThePagesSchemeHostAndPort) {
    const TestDevice device;
    // Only scheme, host and port survive from the page address: the path /play/ and the query ?x=1
    // are gone from the expected link. The launch options are reset after the new arguments are in
    // place, so that -server is read from them.
    Device::Identify({.Arguments = {"-server", "same-origin"}, .PageAddress = "https://example.org:8443/play/?x=1"});
    LaunchOptions::Reset();
    EXPECT_EQ(ServerLink::Page("terms"), "https://example.org:8443/terms");
}

TEST(ServerAddress, TheGameShipsOffline) {
    const TestDevice device;
    EXPECT_FALSE(ServerLink::Online());
    EXPECT_EQ(ServerLink::Page("privacy"), "https://www.example.com/privacy");
}

TEST(ServerAddress, TheTokenNeverCrossesTheInternetInTheClear) {
    const TestDevice device("-server http://game.invalid//");
    SettingsStore::SetString("account-token", "secret");
    EXPECT_EQ(ServerLink::Url(), "http://game.invalid");
    EXPECT_THAT(std::get<1>(OutcomeOf<MaybeReply, std::string>(ServerLink::Connect)), HasSubstr("https://"));
}

TEST_F(ServerLinkTest, ANewDeviceBecomesAGuestOnlyAfterAccepting) {
    EXPECT_EQ(std::get<1>(Connect()), "welcome");
    EXPECT_TRUE(server.Received.empty());

    // Accepting is what allows the guest request. Its reply supplies token-1, which the sync then
    // carries as a bearer token, so the two requests must go out in this order.
    ServerLink::SetAccepting(true);
    EXPECT_TRUE(std::get<0>(Connect()));
    EXPECT_EQ(ServerLink::AccountId(), "account-1");
    EXPECT_EQ(StoredToken(), "token-1");

    ASSERT_EQ(server.Received.size(), 2u);
    const ServerRequest &guest = server.Received[0], &sync = server.Received[1];
    EXPECT_EQ(guest.Path + guest.Body, R"(/api/guest{"accept":"true"})");
    EXPECT_FALSE(guest.Headers.contains("Authorization"));
    EXPECT_EQ(sync.Path + sync.Body, "/api/sync{}");
    EXPECT_EQ(sync.Headers.at("Authorization"), "Bearer token-1");
    EXPECT_EQ(sync.Headers.at("Content-Type"), "application/json");
    EXPECT_EQ(sync.Headers.at("X-Rules"), "ab4c8c91e1d2");
}

TEST_F(ServerLinkTest, AGuestReplyWithoutATokenIsAFailure) {
    ServerLink::SetAccepting(true);
    // In turn: no token, an empty token, a body that is not JSON, and a refusal. None may store a
    // token or go on to a sync.
    for (const ServerAnswer& answer : {ServerAnswer{200, "{}"}, {200, R"({"token":""})"}, {200, "<html>"}, {401}}) {
        server.FailNext("/api/guest", answer);
        const auto [reply, error] = Connect();
        EXPECT_FALSE(reply) << answer.Body;
        EXPECT_NE(error, "") << answer.Body << ": the log says why.";
        EXPECT_FALSE(SettingsStore::Has("account-token"));
    }
    EXPECT_TRUE(server.BodiesAt("/api/sync").empty());
}

TEST_F(ServerLinkTest, ASyncAnswerThatCannotBeReadSaysSo) {
    ServerLink::SetAccepting(true);
    // The second answer is valid JSON whose id has the wrong type, so parsing alone is not enough
    // to accept a reply.
    for (const ServerAnswer& answer : {ServerAnswer{200, "<html>"}, {200, "{\"id\":[]}"}, {200, ""}}) {
        server.FailNext("/api/sync", answer);
        const auto [reply, error] = Connect();
        EXPECT_FALSE(reply) << answer.Body;
        EXPECT_EQ(error, "The server's answer to connecting could not be read.") << answer.Body;
    }
    server.FailNext("/api/sync", {503});
    EXPECT_EQ(std::get<1>(Connect()), "HTTP status 503") << "A reason of its own is kept.";
}

// A token the server refuses is dropped. What follows depends on accepting: when off, Connect ends
// at "welcome"; when on, it becomes a guest and syncs again within the same call.
TEST_F(ServerLinkTest, ARefusedTokenIsReplacedOnce) {
    SettingsStore::SetString("account-token", "stale");
    EXPECT_EQ(std::get<1>(Connect()), "welcome");

    SettingsStore::SetString("account-token", "stale");
    ServerLink::SetAccepting(true);
    EXPECT_TRUE(std::get<0>(Connect()));

    // Two refusals are queued: the first uses up the current token, the second hits its
    // replacement. Connect then gives up with an error instead of creating guests in a loop.
    server.FailNext("/api/sync", {401});
    server.FailNext("/api/sync", {401});
    EXPECT_EQ(std::get<1>(Connect()), "The server did not accept this device's account.");
    EXPECT_FALSE(StoredToken()) << "Dropped from the file too.";
    EXPECT_THAT(device.Log, testing::Not(HasSubstr("token-")));
}

TEST_F(ServerLinkTest, ATokenThatNoHeaderCanCarryIsNeverKept) {
    // A front server answers a header too long for it with a status of its own, so such a token is never refused.
    const std::string tooLong(4097, 't');
    ServerLink::SetAccepting(true);
    // The doubled backslashes leave the escapes \r\n in the JSON text, so a real line break
    // appears only once the reply is parsed. The check therefore has to look at the decoded token.
    for (const std::string& token : {std::string("a\\r\\nX-Evil: 1"), std::string(16384, 'x'), tooLong}) {
        server.FailNext("/api/guest", {200, R"({"token":")" + token + "\"}"});
        const auto [reply, error] = Connect();
        EXPECT_FALSE(reply);
        EXPECT_EQ(error, "The server gave this device a token that cannot be sent.") << token.size();
        EXPECT_FALSE(SettingsStore::Has("account-token"));
    }

    // One kept from before goes as a refused one does, and the device starts over as a guest.
    for (const std::string& kept : {std::string("line\nbreak"), std::string("caf\xC3\xA9"), tooLong}) {
        // Saved before connecting, so that the reload in StoredToken shows the removal reached the
        // file. The samples are a line break, a non-ASCII character and a length one byte over the
        // limit of 4,096.
        SettingsStore::SetString("account-token", kept);
        SettingsStore::Save();
        ServerLink::SetAccepting(false);
        EXPECT_EQ(std::get<1>(Connect()), "welcome") << kept.substr(0, 10);
        EXPECT_FALSE(StoredToken()) << "Dropped from the file too.";
    }
    EXPECT_TRUE(server.BodiesAt("/api/sync").empty());
    SettingsStore::SetString("account-token", std::string(4096, 't'));
    EXPECT_EQ(std::get<1>(Connect()), "welcome") << "The server refuses one it does not know.";
    EXPECT_EQ(server.BodiesAt("/api/sync").size(), 1u) << "A token of 4,096 bytes is sent.";

    SettingsStore::SetString("account-token", "line\nbreak");
    // The guest replies above were injected, so the server has made no account yet and its first
    // real guest gets token-1.
    ServerLink::SetAccepting(true);
    EXPECT_TRUE(std::get<0>(Connect()));
    EXPECT_EQ(StoredToken(), "token-1");
    EXPECT_EQ(server.BodiesAt("/api/sync").size(), 2u) << "Only the new token was sent.";

    // The reply claims success and names an address, but its token cannot be sent. Nothing of it
    // may be applied: the old token stays and no email is linked.
    for (const std::string& token : {std::string("x\\ty"), std::string(16384, 'x')}) {
        server.FailNext("/api/email/verify", {200, R"({"ok":true,"email":"a@b.c","token":")" + token + "\"}"});
        EXPECT_EQ(CheckCode("123456", true).Error, "offline");
        EXPECT_EQ(StoredToken(), "token-1");
        EXPECT_EQ(ServerLink::Email(), "");
    }
}

// Retrying cannot help when the stored token fits in no header. The action must end sooner than
// one retry delay, leave the queue idle and send no request.
TEST_F(ServerLinkTest, AnActionThatCannotLeaveTheDeviceIsDroppedAtOnce) {
    SignIn();
    server.Received.clear();
    SettingsStore::SetString("account-token", "a\nb");
    const double start = Time::Real();
    EXPECT_FALSE(Send());
    EXPECT_LT(Time::Real() - start, ServerLink::RetrySeconds);
    EXPECT_FALSE(ServerLink::Busy());
    EXPECT_TRUE(server.Received.empty());
}

// Status 409 means an outdated client only for actions and syncs. On the accept request it is a
// plain failure, and the next attempt succeeds. The later 409 from a sync reports "update" but
// does not raise the signal a second time, so the count stays at 1.
TEST_F(ServerLinkTest, AnOldVersionIsToldOnceAndNotByAccountRequests) {
    int told = 0;
    const Subscription listening = ServerLink::WentOutdated().Connect([&] { ++told; });
    SignIn();
    server.FailNext("/api/accept", {409});
    EXPECT_FALSE(OutcomeOf<bool>(ServerLink::Accept));
    EXPECT_TRUE(OutcomeOf<bool>(ServerLink::Accept));
    EXPECT_FALSE(ServerLink::Outdated());

    server.FailNext("/api/action", {409});
    EXPECT_FALSE(Send());
    EXPECT_TRUE(ServerLink::Outdated());
    server.FailNext("/api/sync", {409});
    EXPECT_EQ(std::get<1>(Connect()), "update");
    EXPECT_EQ(told, 1);
}

TEST_F(ServerLinkTest, AnActionIsDroppedByAnyAnswerButAServerFault) {
    SignIn();
    for (const ServerAnswer& answer :
         {ServerAnswer{400}, {401}, {302}, {200, "{\"ok\":tr"}, {200, "null"}, {200, R"({"ok":true,"now":[]})"}}) {
        // Cleared for each answer, so that a count of one proves the action was sent once and not
        // retried.
        server.Received.clear();
        server.FailNext("/api/action", answer);
        EXPECT_FALSE(Send()) << answer.Status << answer.Body;
        EXPECT_EQ(server.Received.size(), 1u);
    }

    // A 500 keeps the action in the queue. It is sent again after about four seconds, and the
    // caller sees just the successful reply.
    server.FailNext("/api/action", {500});
    const double start = Time::Real();
    EXPECT_TRUE(Send());
    EXPECT_NEAR(Time::Real() - start, 4, 0.2);
    EXPECT_EQ(
        server.Received.back().Body,
        R"({"Kind":"claimEnergy","Id":null,"Number":0,"Index":0,"Won":false,"Squad":null,"Moves":null,"Campaign":null})");
}

TEST_F(ServerLinkTest, ACallbackSeesWhetherMoreIsQueuedAndMayQueueMore) {
    SignIn();
    std::vector<bool> busy;
    // Busy is read inside the callback, when the answered action has already left the queue. For
    // a, b still waits, so it is true; for b it is read before c is added, so it is false; for c
    // nothing is left.
    const auto note = [&](const MaybeReply&) { busy.push_back(ServerLink::Busy()); };
    ServerLink::Send({.Kind = "a"}, note);
    ServerLink::Send({.Kind = "b"}, [&](const MaybeReply& reply) {
        note(reply);
        ServerLink::Send({.Kind = "c"}, note);
    });
    FinishSending();
    EXPECT_THAT(busy, ElementsAre(true, false, false));
    EXPECT_THAT(server.BodiesAt("/api/action"),
                ElementsAre(HasSubstr("\"a\""), HasSubstr("\"b\""), HasSubstr("\"c\"")));
}

TEST_F(ServerLinkTest, HundredsOfActionsArriveInOrderThroughEveryKindOfOutage) {
    ServerAccount& account = SignIn();
    constexpr int Actions = 300;
    // A fixed seed keeps the mix of outages repeatable. Being unreachable lasts until a later step
    // draws one of the twelve default cases, so actions can pile up over several steps.
    std::minstd_rand chance(7);
    std::vector<int> answered;
    for (int step = 1; step <= Actions; ++step) {
        switch (chance() % 16) {
        case 0: server.FailNext("/api/action", {500}); break;
        case 1: server.FailNext("/api/action", {503, "busy"}); break;
        case 2: server.IgnoreNext("/api/action"); break;
        case 3: server.SetReachable(false); break;
        default: server.SetReachable(true);
        }
        const Lineup owned = GameData::Owned();
        ASSERT_TRUE(GameData::SetFavorite(*owned[chance() % owned.size()], chance() % 2));
        // The step is captured by value because the callback may run many steps later. A dropped
        // action would give an empty reply, and value() would then throw and fail the test.
        ServerLink::Send({.Kind = "mark", .Number = step}, [&, step](const MaybeReply& reply) {
            answered.push_back(step);
            GameData::Adopt(reply.value());
        });
        RunFor(chance() % 3);
    }
    server.SetReachable(true);
    // Gold is changed on the server alone, so the client can show 777 only if a later reply
    // brought it over.
    account.Progress.Gold = 777;
    ASSERT_TRUE(GameData::ClaimEnergyGift());
    FinishSending();

    EXPECT_EQ(answered.size(), std::size_t{Actions});
    EXPECT_TRUE(std::is_sorted(answered.begin(), answered.end()));
    EXPECT_EQ(GameData::Progress().Gold, 777);
    account.Progress.Sanitize(*server.Content);
    EXPECT_EQ(GameData::Progress().ToJson(), account.Progress.ToJson());
}

// An empty word means the code was sent. The quotes in the first address must arrive escaped in
// the JSON body.
TEST_F(ServerLinkTest, ACodeIsSentUnsignedAndItsFailuresBecomeWords) {
    const auto sendCode = [](const char* email) {
        return OutcomeOf<std::string>([&](auto done) { ServerLink::SendCode(email, done); });
    };
    EXPECT_EQ(sendCode("\"a\"@b.c"), "");
    EXPECT_EQ(server.Received[0].Path + server.Received[0].Body, R"(/api/email/code{"email":"\"a\"@b.c"})");
    EXPECT_FALSE(server.Received[0].Headers.contains("Authorization"));
    EXPECT_EQ(sendCode("nobody"), "invalid");
    server.SetReachable(false);
    EXPECT_EQ(sendCode("a@b.c"), "offline");
}

TEST_F(ServerLinkTest, ACheckedCodeLinksOrSwitchesTheAccountAfterTheQueueHasEmptied) {
    SignIn();
    // The failed action needs a second try. Two action bodies, with the verify request as the last
    // one received, show that the code check waited for the queue to empty.
    server.FailNext("/api/action", {500});
    GameData::ClaimEnergyGift();
    EXPECT_EQ(CheckCode("000000", false).Error, "wrong");
    EXPECT_EQ(server.Received.back().Path + server.Received.back().Body,
              R"(/api/email/verify{"email":"a@b.c","code":"000000","confirm":"false","accept":"false"})");
    EXPECT_EQ(server.BodiesAt("/api/action").size(), 2u);

    // Another account already owns this address. Without confirmation the check only asks for it
    // and links nothing; with it, the device moves to that account and takes its token-2.
    server.NewAccount().Email = "a@b.c";
    EXPECT_TRUE(CheckCode("123456", false).Confirm);
    EXPECT_EQ(ServerLink::Email(), "");
    EXPECT_TRUE(CheckCode("123456", true).Ok);
    EXPECT_EQ(ServerLink::Email(), "a@b.c");
    EXPECT_EQ(StoredToken(), "token-2");

    EXPECT_TRUE(CheckCode("123456", false).Ok);
    EXPECT_EQ(StoredToken(), "token-2") << "A reply without a token keeps the old one.";
}

TEST_F(ServerLinkTest, AStartKeepsWhatTheDeviceStoredAndOnlyAnotherAccountForgetsIt) {
    SettingsStore::SetInt("seenPlayerLevel", 3);
    SignIn();
    EXPECT_EQ(SettingsStore::GetInt("seenPlayerLevel"), 3) << "The first sync of a start changes no account.";

    // The device now belongs to account-2. Unlike the first sync, which had no earlier account to
    // compare with, this one must clear the stored level.
    server.SignInDevice();
    GameData::Adopt(std::get<0>(Connect()).value());
    EXPECT_EQ(ServerLink::AccountId(), "account-2");
    EXPECT_FALSE(SettingsStore::Has("seenPlayerLevel")) << "Another account's level is not ours.";
}

TEST_F(ServerLinkTest, OnlyAGrantedLeaveForgetsTheAccount) {
    SignIn();
    ServerLink::SetAccepting(true);
    // A reply of 200 is not enough: with ok false the account stays.
    server.FailNext("/api/signout", {200, R"({"ok":false})"});
    EXPECT_FALSE(OutcomeOf<bool>(ServerLink::SignOut));
    EXPECT_EQ(ServerLink::AccountId(), "account-1");

    EXPECT_TRUE(OutcomeOf<bool>(ServerLink::DeleteAccount));
    EXPECT_THAT(server.BodiesAt("/api/signout"), ElementsAre("{}"));
    EXPECT_THAT(server.BodiesAt("/api/account/delete"), ElementsAre(R"({"confirm":"delete"})"));
    EXPECT_EQ(StoredToken(), std::nullopt);
    // Accepting was switched on above, so "welcome" shows that leaving also switched it off.
    // Otherwise this call would have made a new guest.
    EXPECT_EQ(std::get<1>(Connect()), "welcome");
}

} // namespace
} // namespace Quenvarrith
