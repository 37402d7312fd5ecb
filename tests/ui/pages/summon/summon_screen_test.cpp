/*
 * Plays the summon page through a whole client, first on its own and then against a test server.
 * The server's stones are set in BeforeStart, so that the client already starts with them. From
 * there a test changes the account behind the client's back, puts a canned answer in place of the
 * server's own, or cuts the line and restores it. What the page shows is then held against the
 * server's count and the client's copy.
 */
#include "battle/support/json.h"
#include "engine/platform/device.h"
#include "support/client/frames.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "support/engine/test_input.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quenvarrith::Testing {
namespace {

using testing::SizeIs;

constexpr const char* Summoning = "-noTutorial -noUpdateNotes -startScreen summon";

// Signs the device in and hands back the server's own account, not the client's copy, so a test
// can go on reading what the server holds.
ServerAccount& WithStones(TestServer& server, int stones) {
    ServerAccount& account = server.SignInDevice();
    account.Progress.SummonStones = stones;
    return account;
}

TEST(SummonScreen, TheSummonAllWindowGoesWithThePage) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    client.Tap("#tut-summon");
    client.Tap(".summon-all");
    client.WaitFor(".summon-all-panel");

    // Only the platform changes, once the window is up; the arguments are carried over because
    // Identify takes the whole description. One Escape must then leave the page for home and take
    // the window along, not merely shut the window.
    Device::Identify({.Platform = Platform::Android, .Arguments = Device::Current().Arguments});
    PressKey(Key::Escape);
    client.Settle();
    EXPECT_TRUE(client.Find(".home"));
    EXPECT_FALSE(client.Find(".summon-all-panel"));
    EXPECT_FALSE(client.Find(".overlay"));
}

TEST(SummonScreen, TheSummonAllWindowShutsFromItsBackdropOnly) {
    TestClient client("-testProgress -noUpdateNotes -startScreen summon");
    client.Tap(".summon-all");
    const ElementRef panel = client.WaitFor(".summon-all-panel");
    client.Settle();
    // A tap on the panel's own heading must not count as one on the backdrop around it.
    client.Tap(panel->Find("t-h2"));
    EXPECT_TRUE(client.Find(".summon-all-panel"));

    const Rect inside = panel->BoundsIn(*client.Root());
    // Half of the panel's left edge lies midway between the screen's side and the panel: with the
    // panel at 200, the tap lands at 100.
    client.TapAt({inside.X / 2, inside.Y + inside.Height / 2});
    EXPECT_FALSE(client.Find(".summon-all-panel"));
    EXPECT_THAT(client.Sounds, testing::Contains("close"));
}

TEST(SummonScreen, OnlineTheNoteCountsTenStonesForEachSummonTheServerMade) {
    TestServer server;
    TestClient client(server.Options(Summoning), {.BeforeStart = [&] { WithStones(server, 30); }});
    client.WaitFor(".summon-all");
    // Bought on another device: the server summons with stones that this client has not seen.
    server.Accounts.front().Progress.SummonStones = 50;
    // The client still counts 30 stones, which would make three summons. The server has 50 and
    // makes five, so the title and the note must come from its answer: 5 summons, 50 stones.
    client.Tap(".summon-all");

    const ElementRef window = client.WaitFor(".summon-all-panel");
    EXPECT_TRUE(client.Shows(UiText::SummonAllTitle(5)));
    EXPECT_TRUE(client.Shows(UiText::SummonAllNote(50))) << client.Text(window);
    EXPECT_EQ(GameData::Progress().SummonStones, 0);
}

TEST(SummonScreen, ResultsNamingAFighterThisVersionLacksCanStillBeCollected) {
    TestServer server;
    TestClient client(server.Options(Summoning), {.BeforeStart = [&] { WithStones(server, 40); }});
    // Despite its name, FailNext serves here to give a successful answer of the test's choosing.
    server.FailNext("/api/action",
                    {200, R"({"ok":true,"result":{"Ok":true,"Summon":{"FighterId":"nobody","Scales":2}}})"});
    client.Tap("#tut-summon-go");
    client.Tap(".summon-open-collect");
    EXPECT_FALSE(client.Find(".summon-open"));
    EXPECT_TRUE(client.Find("#tut-summon-go")->IsEnabled());

    // Two summons were made and paid for, so the title says 2 and the note 20 stones, though only
    // one of the two fighters can have a tile.
    server.FailNext("/api/action", {200, R"({"ok":true,"result":{"Ok":true,"AllSummons":[)"
                                         R"({"FighterId":"nobody","Scales":1},{"FighterId":"kaze","Scales":2}]}})"});
    client.Tap(".summon-all");
    const ElementRef window = client.WaitFor(".summon-all-panel");
    EXPECT_THAT(client.FindAll(".summon-all-tile"), SizeIs(1)) << "Only the fighter that the roster knows.";
    EXPECT_TRUE(client.Shows(UiText::SummonAllTitle(2)));
    EXPECT_TRUE(client.Shows(UiText::SummonAllNote(20))) << client.Text(window);
    client.Tap("COLLECT");
    EXPECT_FALSE(client.Find(".summon-all-panel"));
}

TEST(SummonScreen, WithTheServerUnreachableTheRevealLetsGoAfterAWhileAndTheSummonWaits) {
    TestServer server;
    ServerAccount* account = nullptr;
    // BeforeStart runs while the client is being built, so the pointer is set by the time the test
    // reads it.
    TestClient client(server.Options(Summoning), {.BeforeStart = [&] { account = &WithStones(server, 20); }});
    client.WaitFor("#tut-summon-go");
    server.SetReachable(false);
    client.Tap("#tut-summon-go");
    RunFor(10);
    EXPECT_FALSE(client.Find("CLOSE")) << "Not before it has waited long enough.";
    EXPECT_TRUE(client.Find(".summon-open"));

    // The way out has to appear between 10 and 16 on this clock, counted together with the wait
    // above.
    RunFor(6);
    client.Tap("CLOSE");
    EXPECT_FALSE(client.Find(".summon-open"));
    EXPECT_TRUE(ServerLink::Busy()) << "The summon is still queued.";
    // Closing the reveal does not cancel the summon, and the server has taken nothing for it yet.
    EXPECT_EQ(account->Progress.SummonStones, 20);

    server.SetReachable(true);
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }, 120));
    // However often the request was tried, it is paid for once: 20 - 10 = 10 on both sides.
    EXPECT_EQ(account->Progress.SummonStones, 10);
    EXPECT_EQ(GameData::Progress().SummonStones, 10);
    EXPECT_EQ(client.Text(client.Find(".summon-screen")->Find("wallet-value")), "10\n");
}

TEST(SummonScreen, ALossFromTheServerIsShownWithItsOwnSign) {
    TestServer server;
    TestClient client(server.Options(Summoning), {.BeforeStart = [&] {
                          WithStones(server, 20);
                          ServerLink::Reply reply{.Ok = true, .Result = ActionResult{.Ok = true}};
                          reply.Result->Summon = SummonResult{"kaze", std::numeric_limits<int>::min()};
                          server.FailNext("/api/action", {200, Json::ToText(reply)});
                      }});
    client.Tap(client.WaitFor("#tut-summon-go"));
    const ElementRef prize = client.WaitFor(".summon-open-scales", 30);
    // The count brings its own minus, with no plus before it, and all its digits survive the
    // grouping.
    EXPECT_EQ(client.Text(prize), "-2,147,483,648 VELKOR SCALES\n");
}

TEST(SummonScreen, ASummonAllTheServerIsSlowToAnswerSaysSoUntilItDoes) {
    TestServer server;
    TestClient client(server.Options(Summoning), {.BeforeStart = [&] { WithStones(server, 30); }});
    client.WaitFor("#tut-summon-go");
    server.SetReachable(false);
    client.Tap(".summon-all");
    RunFor(10);
    EXPECT_FALSE(client.Shows(UiText::SummonAllLate)) << "Not before it has waited long enough.";
    RunFor(6);
    EXPECT_TRUE(client.Shows(UiText::SummonAllLate));
    // While the answer is outstanding, the button stays off so that a second summon cannot be
    // asked for.
    EXPECT_FALSE(client.Find(".summon-all")->IsEnabled());

    server.SetReachable(true);
    // The late answer opens the window by itself, without another tap, and takes the notice away.
    EXPECT_TRUE(client.WaitFor(".summon-all-panel", 60));
    EXPECT_FALSE(client.Shows(UiText::SummonAllLate));
}

} // namespace
} // namespace Quenvarrith::Testing
