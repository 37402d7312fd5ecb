// A fighter's strength at one moment, kept to show what an upgrade changed.
#pragma once

#include "battle/content/character_definition.h"

namespace Quenvarrith {

struct FighterSnapshot {
    Quenvarrith::Stats Stats;
    int Power = 0;
    int Level = 0;
    int Rank = 0;
    int GearTier = 0;

    /// The player's fighter as it stands now.
    static FighterSnapshot Of(const CharacterDefinition& fighter);

    /// Whether the two fight alike, whatever their level, rank and gear tier.
    bool SameAs(const FighterSnapshot& other) const { return Power == other.Power && Stats == other.Stats; }
};

} // namespace Quenvarrith
