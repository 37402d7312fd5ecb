/*
 * Tests the daily page, where login rewards, objectives and a recurring gift are claimed, and
 * lists its gallery entries. One test claims against a server and compares both sides, one gives
 * the thirtieth reward to a fighter, and one moves the device's clock to bring the gift back. The
 * tests read results from the shared GameData::Progress() as well as from the page.
 */
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::SizeIs;

const std::string Daily = "-testProgress -startScreen daily ";
// With 29 rewards claimed the next is the thirtieth, the one that asks for a fighter.
const std::string LastDay = Daily + "-loginClaims 29 ";

const Gallery gallery = {
    {"daily", Daily},
    {"daily-new", "-noTutorial -startScreen daily"},
    {"daily-last", LastDay},
    {"daily-objectives", Daily + "-dailyShow campaign",
     [](TestClient& client) { client.Tap(client.Find(".daily-ready")->Find("btn")); }},
    {"daily-end", Daily + "-dailyShow all"},
    {"daily-february", Daily + "-testDate 2027-02-28"},
    {"daily-pick-many", LastDay,
     [](TestClient& client) {
         // Unlocks the whole cast before the tap, as the tap opens the list of fighters to pick
         // from.
         for (const CharacterDefinition* fighter : GameData::AllFighters())
             GameData::Progress().For(fighter->Id).Unlocked = true;
         client.Tap("#tut-login-claim");
     }},
    {"daily-pick", LastDay + "-loginPick", [](TestClient& client) { client.Tap(".login-pick"); }},
};

TEST(DailyScreen, ClaimsReachTheServer) {
    TestServer server;
    TestClient client(server.Options("-noTutorial -startScreen daily"), {.BeforeStart = [&] {
                          PlayerProgress& progress = server.SignInDevice().Progress;
                          // Brings the progress to the server's time before anything is counted,
                          // so the three campaign counts belong to the present day.
                          progress.Tick(server.Now());
                          progress.CountDaily("campaign", 3);
                      }});
    client.WaitFor("0 / 30 claimed");
    EXPECT_THAT(client.FindAll(".login-big"), SizeIs(5));
    EXPECT_FALSE(client.Find("#raid"));

    client.Tap("#tut-login-claim");
    EXPECT_TRUE(client.Shows("1 / 30 claimed"));
    EXPECT_FALSE(client.Find(".login-today"));
    ASSERT_THAT(client.FindAll(".daily-ready"), SizeIs(2));
    // Looks the ready card up on each pass, since a claimed card is no longer ready and the first
    // match is then the other one.
    for (int claim = 0; claim < 2; ++claim)
        client.Tap(client.Find(".daily-ready")->Find("btn"));
    EXPECT_THAT(client.FindAll(".daily-claimed"), SizeIs(2));

    RunFor(2);
    // After two seconds the server must have no daily reward left to give and the same training as
    // the client, so each claim arrived there.
    EXPECT_FALSE(server.Accounts.front().Progress.HasDailyToClaim(server.Now()));
    EXPECT_EQ(server.Accounts.front().Progress.Training, GameData::Progress().Training);
}

TEST(DailyScreen, TheMonthsLastRewardGoesToTheFighterTappedLast) {
    TestClient client(LastDay);
    const std::string first = GameData::Owned()[0]->Id, second = GameData::Owned()[1]->Id;
    PlayerProgress& progress = GameData::Progress();
    // Noted for both fighters, to show that the first one tapped gets nothing and the second gets
    // all 15.
    const int firstScales = progress.For(first).Scales, secondScales = progress.For(second).Scales;
    EXPECT_TRUE(IsReachable(client.Find("#tut-login-claim"))) << "The list scrolls to today.";

    client.Tap("#tut-login-claim");
    EXPECT_FALSE(client.WaitFor(".login-give")->IsEnabled());
    client.Tap(client.FindAll(".login-pick")[0]);
    client.Tap(client.FindAll(".login-pick")[1]);
    EXPECT_THAT(client.FindAll(".gear-user-picked"), SizeIs(1));
    client.Tap(".login-give");

    EXPECT_EQ(progress.For(first).Scales, firstScales);
    EXPECT_EQ(progress.For(second).Scales, secondScales + 15);
    EXPECT_FALSE(client.Find(".login-give"));
    EXPECT_TRUE(client.Shows("30 / 30 claimed"));
}

TEST(DailyScreen, TheGiftComesBackWithTheNextPeriod) {
    TestClient client("-noTutorial -startScreen daily");
    client.Tap(client.Find(".daily-ready")->Find("btn"));
    EXPECT_THAT(client.Text(client.Find(".daily-claimed")), HasSubstr("Next in "));

    // Sets the clock three seconds before the gift's next period. After 1.5 seconds it must still
    // be away; 3.5 more make 5, which is past the mark.
    TestDevice::SetClock(TestDevice::StartTime().AddHours(1) - TimeSpan::FromSeconds(3));
    RunFor(1.5);
    EXPECT_FALSE(client.Find(".daily-ready"));
    RunFor(3.5);
    EXPECT_THAT(client.Text(client.WaitFor(".daily-ready", 0)), HasSubstr("Free energy"));
}

} // namespace
} // namespace Quenvarrith
