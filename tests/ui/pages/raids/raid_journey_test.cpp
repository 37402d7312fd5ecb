/*
 * Plays raids as a player would, from the hub or the map through the squad picker and the battles,
 * and compares the run, the marks and the energy in the progress with what the pages show. One
 * test follows a lane to its boss, two win a cleared raid without a fight, offline and against a
 * test server, and the last retreats from a battle. The checks rely on order: figures such as the
 * marks are noted before the fights and compared as differences after them.
 */
#include "battle/content/raids.h"
#include "engine/core/strings.h"
#include "support/client/battle_taps.h"
#include "support/client/sample_collection.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "support/engine/test_input.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// Fetched from the progress at each call, so a check after a battle sees the run as it stands
// then.
const RaidRun& TheRun() {
    return GameData::Progress().Run;
}

// Needs the raids page open with at least one card, as front on an empty list is undefined.
ElementRef FirstCard(const TestClient& client) {
    return client.FindAll(".raid-card").front();
}

/// The hub's raids tile lies beyond the first screen.
void OpenRaidsFromTheHub(TestClient& client) {
    const Vec2 middle = ScreenCenter(client.Find(".home-view"));
    // Stops as soon as the tile can be tapped, so a wider view needs fewer drags; four is the
    // limit, after which the tap itself has to fail.
    for (int drag = 0; drag < 4 && !IsReachable(client.Find("#tut-raids")); ++drag)
        DragPointer(middle * Vec2{1.4f, 0.9f}, middle * Vec2{0.5f, 0.9f});
    // Lets the hub stop moving, so the tap lands on the tile.
    RunFor(1);
    client.Tap("#tut-raids");
}

/// From the map's panel through the squad picker into the battle.
void Fight(TestClient& client) {
    client.Tap("FIGHT");
    client.Tap("#tut-fight");
}

TEST(RaidJourney, RunsALaneToItsBossCarryingInjuries) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home -raidsCleared 0 -raidEnergy 50");
    const int marks = GameData::Progress().RaidMarks;
    // Strong enough to beat the boss after three fights, but not unhurt.
    for (const CharacterDefinition* fighter : GameData::Owned())
        GameData::Progress().For(fighter->Id).Level = 20;
    OpenRaidsFromTheHub(client);
    client.Tap(FirstCard(client)->Find("challenge-go"));
    // A fresh run offers the first fight of each of the three lanes.
    ASSERT_THAT(client.FindAll("#tut-raid-node"), SizeIs(3));

    client.Tap(client.FindAll("#tut-raid-node")[1]);
    EXPECT_TRUE(client.Shows("LANE 2"));
    Fight(client);
    ASSERT_TRUE(PlayToResult(client));
    client.Tap("CONTINUE");
    // Lanes and stages count from 0: the page's "LANE 2" is lane 1, and one fight won makes the
    // stage 1.
    EXPECT_EQ(TheRun().Lane, 1);
    EXPECT_EQ(TheRun().Stage, 1);
    // The two lanes not taken have three fights each, which makes the 6.
    EXPECT_THAT(client.FindAll(".raidmap-shut"), SizeIs(6 + 1)) << "Both other lanes shut, and the one team tag.";
    EXPECT_THAT(client.FindAll(".raidmap-done"), SizeIs(1));
    EXPECT_THAT(client.FindAll("#tut-raid-node"), SizeIs(1));

    int hurtSeen = 0;
    // Stage 0 is already won, so this fights the lane's other two battles and then the boss at
    // stage 3.
    for (int stage = 1; stage <= 3; ++stage) {
        std::vector<std::string> hurt;
        // Read before the fight starts, since the battle changes these figures. Health is a share
        // of the whole: fighters at 0 or at 1 are not expected among the hurt.
        for (const auto& [id, health] : TheRun().Health)
            if (health > 0 && health < 1)
                hurt.push_back(Strings::Upper(UiText::RaidHealth(health)));
        hurtSeen += static_cast<int>(hurt.size());
        client.Tap("FIGHT");
        EXPECT_THAT(TextsOf(client, ".raid-hurt"), UnorderedElementsAreArray(hurt)) << "stage " << stage;
        client.Tap("#tut-fight");
        ASSERT_TRUE(PlayToResult(client)) << "stage " << stage;
        client.Tap("CONTINUE");
        // Winning against the boss ends the run, so there is no next stage to compare.
        if (stage < 3) {
            EXPECT_EQ(TheRun().Stage, stage + 1);
        }
    }
    // Without this the loop could pass with nobody ever hurt, comparing empty lists.
    EXPECT_GT(hurtSeen, 0);
    EXPECT_EQ(TheRun().Raid, 0) << "The boss ends the run.";
    EXPECT_TRUE(client.Find(".raid-card")) << "and the raids page follows.";
    EXPECT_EQ(GameData::Progress().RaidsCleared, 1);
    // Three lane fights of 6 marks, half as much again for the lane's team, and the boss's first clear.
    EXPECT_EQ(GameData::Progress().RaidMarks - marks, 3 * 9 + 57);
}

/// From the hub, the first raid won without a fight, on a player who has cleared it and holds 45 raid energy.
void AutoWinFromTheHub(TestClient& client) {
    // Noted first because the starting marks differ: the online test begins with 10.
    const int marks = GameData::Progress().RaidMarks;
    OpenRaidsFromTheHub(client);
    client.Tap(FirstCard(client)->Find("challenge-auto-win"));
    const ElementRef prizes = client.WaitFor(".result-prizes");
    // Three lane fights of 6 marks and the boss's 12; the first clear's bonus is long paid.
    EXPECT_THAT(client.Text(prizes), HasSubstr("+30\nRAID MARKS"));
    EXPECT_EQ(GameData::Progress().RaidMarks, marks + 30);
    // The auto win costs as much energy as fighting would: three lane fights and the boss.
    EXPECT_EQ(GameData::Progress().RaidEnergy, 45 - 4 * Raids::EnergyPerFight);
    EXPECT_EQ(GameData::Progress().RaidsCleared, 1);
    client.Tap("CONTINUE");
    EXPECT_FALSE(FirstCard(client)->Find("challenge-auto-win")->IsEnabled()) << "Too little energy for another.";
}

TEST(RaidJourney, AutoWinsAClearedRaidFromTheHub) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home -raidsCleared 1 -raidEnergy 45");
    AutoWinFromTheHub(client);
}

TEST(RaidJourney, OnlineAnAutoWinFromTheHubIsPaidOnTheServer) {
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client(server.Options("-noUpdateNotes -startScreen home"),
                      {.BeforeStart = server.SigningIn(account, [](ServerAccount& signedIn) {
                          // The server's account starts bare, so the state that the offline test
                          // gets from its options is set by hand here.
                          PlayerProgress& progress = signedIn.Progress;
                          progress.TutorialStep = PlayerProgress::TutorialDone;
                          progress.TutorialSeen.assign(PlayerProgress::TutorialIntros.begin(),
                                                       PlayerProgress::TutorialIntros.end());
                          // Just enough missions for the raids to be open.
                          progress.MissionsCleared = Raids::UnlockAfterMissions;
                          progress.RaidsCleared = 1;
                          progress.RaidEnergy = 45;
                          progress.RaidMarks = 10;
                      })});
    AutoWinFromTheHub(client);
    // The page may show its prizes before the server has answered, so the account is read only
    // once the link is idle.
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    EXPECT_EQ(account->Progress.RaidMarks, 10 + 30);
    // Client and server each keep an energy figure, and both must have paid the same price.
    EXPECT_EQ(account->Progress.RaidEnergy, GameData::Progress().RaidEnergy);
}

TEST(RaidJourney, RetreatingCountsAsALossAndKeepsTheRun) {
    TestClient client("-testProgress -startScreen raidMap");
    // Noted before the fight, because the energy must stay spent after a retreat.
    const int energy = GameData::Progress().RaidEnergy;
    Fight(client);
    // The run is marked as fighting while the battle is on, so the flag is read only once the
    // battle has begun.
    WaitForBattle(client);
    EXPECT_TRUE(TheRun().Fighting);
    Retreat(client);

    client.WaitFor(".raidmap");
    EXPECT_FALSE(TheRun().Fighting);
    EXPECT_EQ(TheRun().Stage, 2) << "Nothing won.";
    EXPECT_EQ(GameData::Progress().RaidEnergy, energy - Raids::EnergyPerFight);
    // The same fight is open again, and no other.
    EXPECT_THAT(client.FindAll("#tut-raid-node"), SizeIs(1));
}

} // namespace
} // namespace Quenvarrith::Testing
