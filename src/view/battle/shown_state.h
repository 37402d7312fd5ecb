// A fighter as the events played so far have left it. The engine is ahead by the rest of its last step.
#pragma once

#include "battle/combat/combatant.h"

namespace Quenvarrith {

struct ShownState {
    static constexpr int MaxPips = 5;

    explicit ShownState(const Combatant& fighter) : Health(fighter.Health) {}

    void AddPips(int amount) { Pips = std::clamp(SaturatingAdd(Pips, amount), 0, MaxPips); }

    int Health;
    int Shield = 0;
    int Pips = 0; ///< Grit, hunger or combo, whichever the fighter has.
    bool Awakened = false;
};

} // namespace Quenvarrith
