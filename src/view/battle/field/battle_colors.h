// The colours of teams, lineages and effects on the field.
#pragma once

#include "battle/combat/combatant.h"
#include "engine/core/math.h"

namespace Quenvarrith::BattleColors {

// Indexed by the fighter's team, where 1 is the enemy.
inline constexpr Color Teams[] = {{0.25f, 0.55f, 1}, {1, 0.35f, 0.3f}};
inline constexpr Color TurnMarkers[] = {{0.2f, 0.95f, 0.75f}, {1, 0.3f, 0.25f}};
// In the order of the Lineage values, which serve as the index. Reordering one without the other
// gives fighters another lineage's colour.
inline constexpr Color Lineages[LineageCount] = {
    {1, 0.42f, 0.24f}, {0.79f, 0.6f, 0.38f}, {0.18f, 0.72f, 1}, {0.44f, 0.94f, 0.75f}, {0.71f, 0.36f, 1}};

inline constexpr Color Flash{1, 0.35f, 0.3f};
inline constexpr Color Heal{0.18f, 0.75f, 0.56f};
inline constexpr Color Shield{0.85f, 0.93f, 1};
inline constexpr Color Energy{0.43f, 0.85f, 1};
inline constexpr Color Stone{0.6f, 0.52f, 0.43f};
inline constexpr Color Crystal{0.2f, 0.16f, 0.28f};

// The index is not checked, so the value must be a real lineage below LineageCount.
constexpr Color Of(Lineage lineage) {
    return Lineages[static_cast<int>(lineage)];
}

// Two fighters of one lineage share this colour even on opposite teams.
inline Color Of(const Combatant& fighter) {
    return Of(fighter.Definition.Lineage);
}

} // namespace Quenvarrith::BattleColors
