// The strip of faces that foretells the coming turns.
#pragma once

#include "battle/combat/battle_engine.h"
#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class TurnOrder {
public:
    static constexpr int TurnsShown = 8;

    TurnOrder();

    ElementRef Root() const { return strip; }
    /// Faces that are new to the strip, or have jumped within it, pop in.
    void Refresh(const BattleEngine& engine);
    void Clear();

private:
    bool WasAt(const Combatant* fighter, std::size_t place) const;

    ElementRef strip;
    std::vector<const Combatant*> shown;
};

} // namespace Quenvarrith
