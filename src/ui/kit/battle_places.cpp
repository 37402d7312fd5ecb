/*
 * Names the ground for each kind of battle, and every name is either a mission place or a rung
 * place.
 */
#include "ui/kit/battle_places.h"

#include "battle/modes/blitz.h"
#include "battle/modes/practice.h"
#include "ui/shell/services/game_data.h"

#include <fmt/core.h>

namespace Quenvarrith {
namespace {

/// Raids borrow the places of this chapter, and end where its boss stands.
constexpr int RaidChapter = 4;
constexpr int RaidPlacesBeforeBoss = 4;

} // namespace

std::string MissionPlace(int number) {
    return fmt::format("mission-{:02}", number);
}

std::string RungPlace(int number) {
    return fmt::format("rung-{:02}", number);
}

std::string ArenaPlace(int rank) {
    return RungPlace(GameData::Arena().Ground(rank));
}

std::string BlitzPlace(int streak) {
    return RungPlace(Blitz::Ground(streak));
}

std::string RaidPlace(int raid, int stage) {
    const int stagesLeft = GameData::Raids().Get(raid).StageCount() - 1 - stage;
    // Counts back from the boss's place, 4 places at most: in a raid of 7 stages, stages 0, 1 and
    // 2 share one place, and stage 6 is at the boss.
    return MissionPlace(GameData::MainCampaign().Boss(RaidChapter) - std::min(stagesLeft, RaidPlacesBeforeBoss));
}

std::string PracticePlace(const PracticeFight& fight) {
    // Level 1 gives rung 1 and MaxLevel gives rung Arena::Grounds. The product comes before the
    // division so that the levels between spread over the rungs.
    if (fight.Source == PracticeSource::Team)
        return RungPlace((fight.Level() - 1) * (Arena::Grounds - 1) / (Progression::MaxLevel - 1) + 1);
    return fight.Source == PracticeSource::Raid ? RaidPlace(fight.Raid, fight.Stage) : MissionPlace(fight.Place);
}

} // namespace Quenvarrith
