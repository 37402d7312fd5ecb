// What a fighter does on its own spot: casting, falling, rising, and the particles that cling to it.
#pragma once

#include "view/battle/field/battle_field.h"

namespace Quenvarrith::Motions {

/// The pose of an ability used on its own side, and the return to guard after it. The fighter has moves.
void Cast(BattleField& field, UnitView& unit, const AbilityDefinition& ability);
void KnockOut(BattleField& field, UnitView& unit);
void StandUp(UnitView& unit);
void Celebrate(UnitView& unit);

/// Fire, water or void gathers at the hands before an attack. Other looks show nothing.
void ChargeHands(BattleField& field, UnitView& unit, AbilityLook look);
/// For as long as the fighter is stunned.
void Daze(BattleField& field, UnitView& unit);
/// Enlarges the fighter, and wraps it in its aura for as long as it is shown awakened.
void Awaken(BattleField& field, UnitView& unit);

} // namespace Quenvarrith::Motions
