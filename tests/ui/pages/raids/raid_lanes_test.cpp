/*
 * Checks RaidLanes on its own, with no client: where it places the fights on the map, and how it
 * turns a RaidRun into next, done and shut fights. Both tests build a raid by hand and pass it
 * with its number and a run. The first passes an empty run, since places do not depend on progress
 * there; the second walks one raid through the states of a run.
 */
#include "ui/pages/raids/raid_lanes.h"

#include "battle/content/raids.h"
#include "battle/modes/mode_state.h"

#include <gtest/gtest.h>

namespace Quenvarrith::RaidMapScreen {
namespace {

/// Three lanes of `stages` fights, the last of them the boss.
Raid ThreeLanes(int stages) {
    Raid raid;
    raid.Stages.resize(static_cast<std::size_t>(stages));
    raid.Lanes = {raid.Stages, raid.Stages};
    return raid;
}

TEST(RaidLanes, PlacesTheFightsEvenlyBetweenTheStartAndTheBoss) {
    const Raid oneFight = ThreeLanes(2), threeFights = ThreeLanes(4);
    const RaidLanes short_(oneFight, 1, {}), long_(threeFights, 1, {});
    EXPECT_FLOAT_EQ(short_.Spot(2, 0).x, 0.24f);
    EXPECT_FLOAT_EQ(short_.Spot(2, 0).y, 0.75f);
    for (const auto& [stage, x] : {std::pair{0, 0.24f}, {1, 0.49f}, {2, 0.74f}})
        EXPECT_FLOAT_EQ(long_.Spot(0, stage).x, x) << stage;
    EXPECT_FLOAT_EQ(long_.Spot(1, 1).y, 0.5f);
    // Stage -1 stands for the start and the last index, 3 of four fights, for the boss. Both sit
    // at middle height, even when asked for through lane 2.
    EXPECT_EQ(long_.Spot(2, -1), Vec2(0.07f, 0.5f));
    EXPECT_EQ(long_.Spot(2, 3), Vec2(0.9f, 0.5f));
}

TEST(RaidLanes, TheFirstWinOnALaneShutsTheOthers) {
    const Raid raid = ThreeLanes(4);
    struct Case {
        const char* Name;
        RaidRun Run;
        bool FirstFightsNext; ///< Of every lane.
        bool SecondOfLane1Next;
        bool BossNext;
        bool Lane0Shut;
        bool FirstOfLane1Done;
    };
    const Case cases[] = {
        {"no run", {}, false, false, false, false, false},
        {"another raid", {.Raid = 2, .Lane = 1, .Stage = 1}, false, false, false, false, false},
        {"just started", {.Raid = 1, .Lane = -1}, true, false, false, false, false},
        {"lane chosen, not yet won", {.Raid = 1, .Lane = 1}, true, false, false, false, false},
        {"first won", {.Raid = 1, .Lane = 1, .Stage = 1}, false, true, false, true, true},
        {"at the boss", {.Raid = 1, .Lane = 1, .Stage = 3}, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        const RaidLanes lanes(raid, 1, c.Run);
        for (int lane = 0; lane < 3; ++lane)
            EXPECT_EQ(lanes.IsNext(lane, 0), c.FirstFightsNext) << c.Name << ", lane " << lane;
        EXPECT_EQ(lanes.IsNext(1, 1), c.SecondOfLane1Next) << c.Name;
        EXPECT_FALSE(lanes.IsNext(0, 1)) << c.Name;
        // The boss is asked for through lane 0 while the run is on lane 1. It belongs to all
        // lanes, so at stage 3 it is next here although lane 0 itself is shut.
        EXPECT_EQ(lanes.IsNext(0, 3), c.BossNext) << c.Name;
        EXPECT_EQ(lanes.IsShut(0), c.Lane0Shut) << c.Name;
        EXPECT_FALSE(lanes.IsShut(1)) << c.Name;
        EXPECT_EQ(lanes.IsDone(1, 0), c.FirstOfLane1Done) << c.Name;
        EXPECT_FALSE(lanes.IsDone(0, 0)) << c.Name;
    }
}

} // namespace
} // namespace Quenvarrith::RaidMapScreen
