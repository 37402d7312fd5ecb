// Keeps a resting fighter's still copy breathing, in the vertex shader alone and in the fighter's own manner.
#pragma once

#include "engine/scene/still_copy.h"

namespace Quenvarrith::Breathing {

struct Style {
    float Rate = 0;  ///< Breaths a second.
    float Depth = 0; ///< Degrees by which the chest opens.
    float Sway = 0;  ///< Degrees by which the hips lean.
    float Mechanical = 0;
    float Tremble = 0;

    bool operator==(const Style&) const = default;
};

inline constexpr Style Usual{.Rate = 0.25f, .Depth = 3};
inline constexpr Style Still{};

/// `Usual` for a fighter without a style of its own.
Style For(std::string_view fighterId);
/// The launch option "testBreath", which multiplies every depth and sway.
float Exaggerate();

/// Gives the copy, which has just captured the model, its breathed-in pose. The model is left as it was.
void Bake(Model& model, StillCopy& still, const Style& style);
/// Starts the cycle from the captured pose; `Still` stops it.
void Begin(StillCopy& still, const Style& style);

} // namespace Quenvarrith::Breathing
