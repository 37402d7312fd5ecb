// The particles and bolts that tell one ability's look from another's.
#pragma once

#include "view/battle/field/battle_field.h"
#include "view/battle/playback/strike.h"

namespace Quenvarrith {

class AbilityLooks {
public:
    AbilityLooks(BattleField& field, Strike& strike) : field(field), strike(strike) {}

    /// The strike's look, on an enemy of the striker.
    void Show(const UnitView& target, bool crit);
    /// The ring of rocks around a fighter that uses a stone ability on its own side.
    void Brace(const UnitView& user);
    /// A wisp of what one fighter takes from another. Either may be null.
    void Steal(const Combatant* from, const Combatant* into);

private:
    void Lightning(const UnitView& target);
    void Burn(const UnitView& target, float power);
    void Soak(const UnitView& target, float power);
    void Quake(const UnitView& target, float power);
    void Swallow(const UnitView& target, float power);
    void Blow(const UnitView& target, float power);

    Vec3 BeforeChest(const UnitView& unit, float distance) const;
    void ShakeIfUltimate(float strength, float seconds);

    BattleField& field;
    Strike& strike;
};

} // namespace Quenvarrith
