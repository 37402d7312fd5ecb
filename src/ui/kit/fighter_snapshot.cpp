/*
 * Copies a fighter's present strength out of the live progress, so that a snapshot taken before an
 * upgrade keeps the old values to compare with.
 */
#include "ui/kit/fighter_snapshot.h"

#include "battle/progress/player_progress.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith {

FighterSnapshot FighterSnapshot::Of(const CharacterDefinition& fighter) {
    const FighterProgress& progress = GameData::Progress().For(fighter.Id);
    return {.Stats = GameData::PlayerFighter(fighter).Stats,
            .Power = GameData::Power(fighter),
            .Level = progress.Level,
            .Rank = progress.Rank,
            .GearTier = progress.GearTier};
}

} // namespace Quenvarrith
