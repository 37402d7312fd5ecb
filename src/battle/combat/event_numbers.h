// An event as plain numbers, in which two runs of a battle can be compared.
#pragma once

#include "battle/combat/battle_event.h"
#include "battle/combat/combatant.h"

#include <array>

namespace Quenvarrith {

/// Kind, Reaction, Source, Target, Amount, Absorbed, Crit, Reflected, Status, Team; fighters by index, -1 for none.
inline std::array<int, 10> EventNumbers(const BattleEvent& event) {
    const auto index = [](const Combatant* fighter) { return fighter ? fighter->Index : -1; };
    return {static_cast<int>(event.Kind),
            static_cast<int>(event.Reaction),
            index(event.Source),
            index(event.Target),
            event.Amount,
            event.Absorbed,
            event.Crit,
            event.Reflected,
            static_cast<int>(event.Status),
            event.Team};
}

} // namespace Quenvarrith
