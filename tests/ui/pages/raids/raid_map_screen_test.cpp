/*
 * Drives the raid map through a test client and checks which fights it marks, which one it picks
 * and what the launch button offers. Each test starts the client straight on the map, with launch
 * options setting the raid, stage and energy. Taps go through the client, while expected names and
 * the resulting run are read from GameData, which the tests also write to when they need a state
 * in mid-session.
 */
#include "battle/content/raids.h"
#include "support/client/sample_collection.h"
#include "support/client/test_client.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* Map = "-testProgress -startScreen raidMap ";

ElementRef Launch(const TestClient& client) {
    return client.Find(".battle-launch");
}

TEST(RaidMapScreen, BeforeStartNothingIsNextAndStartBeginsTheRun) {
    TestClient client(std::string(Map) + "-raidsCleared 1 -raid 2");
    EXPECT_TRUE(client.Shows(UiText::RaidNotStarted));
    EXPECT_THAT(client.FindAll("#tut-raid-node"), IsEmpty());
    EXPECT_THAT(client.FindAll(".raidmap-next"), IsEmpty());
    EXPECT_EQ(client.Text(Launch(client)), "START\n");

    client.Tap(Launch(client));
    EXPECT_EQ(GameData::Progress().Run.Raid, 2);
    EXPECT_TRUE(client.WaitFor(UiText::RaidPickLane));
    EXPECT_THAT(client.FindAll("#tut-raid-node"), SizeIs(3)) << "Every lane's first fight.";
}

TEST(RaidMapScreen, PicksTheRunsNextFightAndShowsAnyOtherWhenTapped) {
    TestClient client(Map);
    const Raid& raid = GameData::Raids().Get(1);
    EXPECT_TRUE(client.Shows(UiText::RaidLaneTaken(0)));
    EXPECT_TRUE(client.Shows(raid.Fight(0, 2).Name));
    // The sample run has won two fights on lane 0, so the one node left to fight is index 2 of
    // that lane.
    EXPECT_THAT(client.FindAll(".raidmap-done"), SizeIs(2));
    EXPECT_THAT(client.FindAll("#tut-raid-node"), SizeIs(1));
    EXPECT_TRUE(client.Find("#tut-raid-node")->HasClass("raidmap-picked"));

    // Two lanes are shut with three fights each before the boss, so index 3 skips lane 1's fights
    // and lands on the first of lane 2, shown as LANE 3.
    client.Tap(client.FindAll(".raidmap-shut")[3]);
    EXPECT_TRUE(client.Shows(raid.Fight(2, 0).Name));
    EXPECT_TRUE(client.Shows("LANE 3"));
    EXPECT_TRUE(client.Shows(UiText::RaidLaneRule(raid.LaneTeam(2))));
    EXPECT_EQ(client.Text(Launch(client)), "LANE SHUT\n");

    client.Tap(".raidmap-boss");
    EXPECT_TRUE(client.Shows("FIGHT 4 OF 4"));
    EXPECT_TRUE(client.Shows(raid.BossName));
    EXPECT_EQ(client.Text(Launch(client)), "LOCKED\n");
    EXPECT_FALSE(Launch(client)->IsEnabled());

    client.Tap(".raidmap-done");
    EXPECT_EQ(client.Text(Launch(client)), "LOCKED\n") << "A fight won is not fought again.";
}

TEST(RaidMapScreen, FightsOnlyWithTheEnergyForItAndSomeoneFit) {
    TestClient client(std::string(Map) + "-raidStage 3 -raidEnergy 9");
    EXPECT_TRUE(client.Find(".raidmap-boss")->HasClass("raidmap-next"));
    EXPECT_TRUE(client.Shows("BOSS"));
    EXPECT_THAT(client.Text(client.Find(".raid-cost")), StartsWith("NOT ENOUGH RAID ENERGY: +1 IN "));
    EXPECT_TRUE(client.Find(".raid-cost")->HasClass("raid-cost-short"));
    EXPECT_FALSE(Launch(client)->IsEnabled());

    // The fight costs 10, so 9 fell one short. No redraw is asked for after the change: running
    // for just over a second must be enough for the page to notice the new energy.
    GameData::Progress().RaidEnergy = 10;
    RunFor(1.1);
    EXPECT_EQ(client.Text(client.Find(".raid-cost")), "10 RAID ENERGY\n");
    EXPECT_TRUE(Launch(client)->IsEnabled());
    EXPECT_TRUE(Launch(client)->HasClass("btn-primary"));

    // Zero health marks a fighter as unable to fight. With energy still sufficient, only the lack
    // of fit fighters can disable the button now.
    for (const CharacterDefinition* fighter : GameData::Owned())
        GameData::Progress().Run.Health[fighter->Id] = 0;
    client.App().Redraw();
    EXPECT_TRUE(client.Shows("0 of your 5 fighters can still fight."));
    EXPECT_FALSE(Launch(client)->IsEnabled());
}

} // namespace
} // namespace Quenvarrith::Testing
