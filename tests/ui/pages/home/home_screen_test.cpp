/*
 * Holds the gallery of the home screen and the tests of its tiles, reward claim, level notice and
 * rally banner. Shared helpers put the game into a state by writing to GameData and redrawing. The
 * level notice depends on two values, the level that follows from the player's experience and the
 * last level seen, which is kept in the settings store. Tests of it therefore set the stored level
 * first and redraw afterwards.
 */
#include "battle/growth/player_levels.h"
#include "engine/platform/settings_store.h"
#include "support/client/gallery.h"
#include "support/engine/held_courier.h"
#include "support/engine/test_input.h"
#include "ui/kit/tutorial/guide_taps.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::Contains;
using testing::HasSubstr;

const std::string Hub = "-testProgress -noUpdateNotes -startScreen home ";

void ReachLevel(TestClient& client, int level) {
    // Sets experience rather than a level, as the level follows from it.
    GameData::Progress().PlayerXp = Progression::PlayerXpFor(level);
    client.App().Redraw();
}

void StartRally(TestClient& client, std::string thanks) {
    // The rally starts at the game clock's present and runs for five hours, so it is on as soon as
    // the hub is redrawn.
    GameData::SetBoosts({{"rally", GameClock::Now(), GameClock::Now().AddHours(5), std::move(thanks)}});
    client.App().Redraw();
}

void DragToLastTiles(TestClient& client) {
    // Each drag keeps its height and goes left: with the middle at x = 640 it runs from 896 to
    // 320, a way of 576. Three of them bring even the last tiles into view.
    const Vec2 middle = ScreenCenter(client.Find(".home-view"));
    for (int drag = 0; drag < 3; ++drag)
        DragPointer(middle * Vec2{1.4f, 0.9f}, middle * Vec2{0.5f, 0.9f});
    RunFor(2);
}

const Gallery gallery = {
    {.Name = "home", .Options = Hub, .SettleSeconds = 1},
    {.Name = "home-figure-held-up", .Options = Hub, .SettleSeconds = 1, .Courier = FiguresHeldUp(false)},
    {"home-new", "-noTutorial -noUpdateNotes -startScreen home"},
    {"home-new-end", "-noTutorial -noUpdateNotes -startScreen home", DragToLastTiles},
    {"home-end", Hub + "-testLimitsUsed", DragToLastTiles},
    {"home-claimed", Hub + "-testChat", [](TestClient& client) { client.Tap("CLAIM REWARDS"); }},
    {"home-level-tip", Hub, [](TestClient& client) { client.Tap(".home-squad"); }},
    {"home-level-up", Hub,
     [](TestClient& client) {
         // Must come before ReachLevel, whose redraw compares the levels: 3 seen and 5 reached
         // calls for a notice.
         SettingsStore::SetInt("seenPlayerLevel", 3);
         ReachLevel(client, 5);
     }},
    {"home-rally", Hub + "-testStore",
     [](TestClient& client) {
         StartRally(client, "Tidecaller");
         ReachLevel(client, Progression::MaxPlayerLevel);
     }},
};

TEST(HomeScreen, NeitherALockedTileNorADragOpensAMode) {
    TestClient client("-noTutorial -noUpdateNotes -startScreen home");
    // Kept to compare by identity: if a tile had opened a mode, the current screen would be
    // another one.
    const ElementRef hub = client.App().CurrentScreen();
    EXPECT_THAT(client.Text(client.Find("#tut-events")), HasSubstr("LOCKED: WIN MISSION "));
    client.Tap("#tut-events");

    const Vec2 tile = ScreenCenter(client.Find("#tut-campaign"));
    // Starts and ends the press near a tile that is open, so a drag mistaken for a tap would leave
    // the hub.
    DragPointer(tile, tile - Vec2{60, 0});
    RunFor(2);
    // Half of the 60 dragged is enough, which proves that the tiles moved without fixing how
    // closely they follow the pointer.
    EXPECT_LT(ScreenCenter(client.Find("#tut-campaign")).x, tile.x - 30);
    ASSERT_EQ(client.App().CurrentScreen(), hub);

    DragToLastTiles(client);
    EXPECT_TRUE(IsReachable(client.Find("#tut-raids")));
}

TEST(HomeScreen, ClaimingEverythingPaysAndClearsTheDot) {
    TestClient client(Hub);
    const int energy = GameData::Progress().Energy;
    const std::string bar = client.Text(client.Find(".home-top"));
    EXPECT_TRUE(client.Find("#tut-daily")->Find("home-dot"));

    client.Tap("CLAIM REWARDS");
    // A lower bound, so the test still holds when the claim brings more energy than 12.
    EXPECT_GE(GameData::Progress().Energy, energy + 12);
    EXPECT_NE(client.Text(client.Find(".home-top")), bar);
    EXPECT_THAT(client.Sounds, Contains("claim"));
    EXPECT_TRUE(client.Shows("Received "));
    EXPECT_FALSE(client.Find("CLAIM REWARDS"));
    EXPECT_FALSE(client.Find("#tut-daily")->Find("home-dot"));
    RunFor(4.5);
    EXPECT_FALSE(client.Shows("Received "));
}

TEST(HomeScreen, TheDotStaysWhileTheMonthsLastRewardWaitsForItsFighter) {
    TestClient client(Hub + "-loginClaims 29");
    client.Tap("CLAIM REWARDS");
    EXPECT_TRUE(client.Shows("Received "));
    // The message shows that something was paid, but one reward is still waiting, so the dot must
    // not go out with the claim.
    EXPECT_TRUE(client.Find("#tut-daily")->Find("home-dot"));
}

TEST(HomeScreen, AnnouncesNewLevelsOnceWithTheirGifts) {
    TestClient client("-noTutorial -noUpdateNotes -startScreen home");
    EXPECT_FALSE(client.Find(".home-level-up"));
    // The first start stores level 1 without a notice, so a new player is not congratulated on the
    // level everyone begins with.
    EXPECT_EQ(SettingsStore::GetInt("seenPlayerLevel"), 1);

    SettingsStore::SetInt("seenPlayerLevel", 3);
    ReachLevel(client, 5);
    const std::string notice = client.Text(client.WaitFor(".home-level-up"));
    EXPECT_THAT(notice, HasSubstr("4 summon stones"));
    EXPECT_THAT(notice, HasSubstr("9 energy"));
    // Drops what is held in memory and reads the store again; without it the check would pass on a
    // value that was never written.
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("seenPlayerLevel"), 5) << "Stored at once, as the next process will read it.";

    // The seen level now equals the reached one, so another redraw has nothing to announce.
    client.App().Redraw();
    client.Settle();
    EXPECT_FALSE(client.Find(".home-level-up"));
}

TEST(HomeScreen, ALevelNoticeWaitsOutTheGuidesSpeech) {
    TestClient client("-noUpdateNotes -startScreen home",
                      {.BeforeStart = [] { GameData::Progress().TutorialStep = Tutorial::Daily; }});
    // The guide must already be speaking when the level changes, or the notice would start its
    // time at once.
    ASSERT_TRUE(RunUntil([&] { return GuideTalking(client); }, 5));
    SettingsStore::SetInt("seenPlayerLevel", 1);
    ReachLevel(client, 2);
    client.WaitFor(".home-level-up");
    // Longer than the whole life of a notice, which the end of this test puts between 6 and 7.5.
    // It can still be there only if its time has not started.
    RunFor(8);
    EXPECT_TRUE(client.Find(".home-level-up")) << "The speech box covers it, so its time has not begun.";

    HearOut(client);
    RunFor(6);
    EXPECT_TRUE(client.Find(".home-level-up"));
    RunFor(1.5);
    EXPECT_FALSE(client.Find(".home-level-up"));
}

TEST(HomeScreen, TheRallyBannerTakesTheLongestTextThatFits) {
    TestClient client(Hub);
    // The tags in the name must appear as typed, not be taken as formatting.
    StartRally(client, "<b>Ann</b>");
    const auto textIn = [&](float width) {
        // Without growing or shrinking, the middle keeps exactly the width that is set, whatever
        // room its neighbours leave.
        client.Find(".home-middle")->Style().Set("flex", "0 0 auto").Width(width);
        RunFor(0.2);
        const ElementRef banner = client.Find(".home-rally");
        return banner ? client.Text(banner) : "hidden";
    };
    EXPECT_THAT(textIn(600), HasSubstr("thanks to <b>Ann</b>"));
    EXPECT_THAT(textIn(220), HasSubstr("RALLY x2 · "));
    EXPECT_THAT(textIn(120), testing::MatchesRegex("RALLY x2\n?"));
    EXPECT_EQ(textIn(50), "hidden");
    // Widening again after the banner was hidden shows that the choice is made anew for each width
    // and can go back to the longest text.
    EXPECT_THAT(textIn(600), HasSubstr("thanks to"));
}

} // namespace
} // namespace Quenvarrith
