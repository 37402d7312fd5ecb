// Where a raid's fights lie on its map, and which of them the run has done, offers next or has shut.
#pragma once

#include "engine/core/math.h"

namespace Quenvarrith {

struct Raid;
struct RaidRun;

namespace RaidMapScreen {

/// Lanes and stages count from 0; the last stage is the boss, which every lane shares.
class RaidLanes {
public:
    /// `run` counts only when it is on raid `number`.
    RaidLanes(const Raid& raid, int number, const RaidRun& run);

    int Lanes() const { return lanes; }
    int Last() const { return last; }
    bool Running() const { return running; }
    /// The run's lane, or -1.
    int Chosen() const { return chosen; }
    /// The first fight of the chosen lane is won, so the other lanes are shut.
    bool Settled() const { return settled; }
    int Stage() const { return stage; }

    bool IsNext(int lane, int stage) const;
    bool IsDone(int lane, int stage) const;
    bool IsShut(int lane) const;

    /// In fractions of the map: a negative stage is the start, the last the boss.
    Vec2 Spot(int lane, int stage) const;

private:
    int lanes;
    int last;
    bool running;
    int chosen;
    int stage;
    bool settled;
};

} // namespace RaidMapScreen
} // namespace Quenvarrith
