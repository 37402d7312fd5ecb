// How a fighter attacks: it runs up, lands its blow and goes home. One without moves lunges instead.
#pragma once

#include "view/battle/field/battle_field.h"

namespace Quenvarrith::Motions {

/// When and where a blow lands.
struct StrikePlan {
    float Speed = 1;      ///< A slow move is played faster.
    float Impact = 0.4f;  ///< Seconds from the move's start, at that speed.
    float LandsAt = 0.5f; ///< The same, as a share of the move.
    float Linger = 0.45f; ///< Seconds from the blow until it turns for home.
    Vec3 Stand{0};
    Quat Aim = NoRotation;
};

/// The striker has moves.
StrikePlan PlanStrike(const UnitView& striker, const UnitView& target, std::string_view move, bool ranged);

/// Ends at the moment of the blow. The way home goes on by itself, while the striker is `Returning`.
Routine Attack(BattleField& field, UnitView& striker, const UnitView& target, const AbilityDefinition& ability);

} // namespace Quenvarrith::Motions
