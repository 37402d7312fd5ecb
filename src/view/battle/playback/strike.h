// The ability that is being shown, which decides how each of its hits looks and sounds.
#pragma once

#include "battle/combat/combatant.h"
#include "engine/core/math.h"

#include <set>

namespace Quenvarrith {

struct Strike {
    /// Null between abilities.
    const Combatant* Striker = nullptr;
    AbilitySlot Slot = AbilitySlot::Basic;
    AbilityLook Look = AbilityLook::None;

    bool StrikerStopped = false;         ///< Only the first hit holds the striker.
    std::optional<Vec3> BoltFrom;        ///< Lightning leaps on from its last target.
    const Combatant* LastHurt = nullptr; ///< Whom stolen life is drawn from.
    std::set<const Combatant*> Voided;

    bool IsUltimate() const { return Slot == AbilitySlot::Ultimate; }
    /// False for thorns and for harm that no ability did.
    bool IsAgainst(const Combatant& target) const { return Striker && Striker->IsEnemyOf(target); }

    float HitPower(bool crit) const {
        return (IsUltimate() ? 1.8f : Slot == AbilitySlot::Basic ? 0.75f : 1) * (crit ? 1.25f : 1);
    }
};

} // namespace Quenvarrith
