// A view for whoever paints an arena: a grid on the ground, the ring to keep clear, and each fighter's spot.
#pragma once

namespace Quenvarrith {

class BattleField;

/// Takes the place of all that is on the field.
void ShowArenaGuide(BattleField& field);

} // namespace Quenvarrith
