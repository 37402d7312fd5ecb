/*
 * Works out from a raid and its run which fights are done, next or shut, and where each lies on
 * the map.
 */
#include "ui/pages/raids/raid_lanes.h"

#include "battle/content/raids.h"
#include "battle/modes/mode_state.h"

#include <algorithm>

namespace Quenvarrith::RaidMapScreen {
namespace {

constexpr Vec2 StartSpot{0.07f, 0.5f};
constexpr Vec2 BossSpot{0.9f, 0.5f};
constexpr float FirstFightX = 0.24f;
constexpr float FightsWidth = 0.5f;

/// The rules fight a lane that the raid lacks on the first one.
int LaneOf(const Raid& raid, const RaidRun& run) {
    return run.Lane < 0 ? -1 : run.Lane < raid.LaneCount() ? run.Lane : 0;
}

} // namespace

RaidLanes::RaidLanes(const Raid& raid, int number, const RaidRun& run)
    : lanes(raid.LaneCount()), last(raid.StageCount() - 1), running(run.Raid == number && number > 0),
      chosen(running ? LaneOf(raid, run) : -1), stage(running ? std::clamp(run.Stage, 0, last) : 0),
      settled(running && chosen >= 0 && stage > 0) {}

bool RaidLanes::IsNext(int lane, int at) const {
    if (!running || at != stage)
        return false;
    if (at == last)
        return true;
    // Until a lane is settled, the first fight of each lane is on offer.
    return at == 0 ? !settled : lane == chosen;
}

bool RaidLanes::IsDone(int lane, int at) const {
    return settled && lane == chosen && at < stage;
}

bool RaidLanes::IsShut(int lane) const {
    return settled && lane != chosen;
}

Vec2 RaidLanes::Spot(int lane, int at) const {
    if (at < 0)
        return StartSpot;
    if (at >= last)
        return BossSpot;
    // With 3 lanes and `last` at 3, stages 0 to 2 lie at x 0.24, 0.49 and 0.74, and the lanes at y
    // 0.25, 0.5 and 0.75. The `max` avoids dividing by zero when only one stage precedes the boss.
    return {FirstFightX + static_cast<float>(at) * FightsWidth / static_cast<float>(std::max(1, last - 1)),
            static_cast<float>(lane + 1) / static_cast<float>(lanes + 1)};
}

} // namespace Quenvarrith::RaidMapScreen
