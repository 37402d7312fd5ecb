// The overlay that lists who wears a kind of gear.
#pragma once

#include "battle/growth/fighter_progress.h"

namespace Quenvarrith {

struct CharacterDefinition;

namespace Ui {

/// Opens the list of the fighters who wear a piece, or any piece of its set.
void GearUsers(GearKind kind, bool wholeSet);
/// Whether the fighter lacks it for its next gear tier.
bool NeedsGear(const CharacterDefinition& fighter, const FighterProgress& progress, GearKind kind, bool wholeSet);

} // namespace Ui
} // namespace Quenvarrith
