// The counts, angles and colours that the emitters of `AbilityEffects` share.
#pragma once

#include "battle/support/numeric.h"
#include "engine/core/math.h"

#include <cmath>

namespace Quenvarrith::EmitterMath {

/// How many particles an effect of this power has, when it has `atFullPower` at a power of 1.
inline int Count(float atFullPower, float power) {
    return RoundToInt(atFullPower * power);
}

/// Stronger effects mostly have more particles; their sizes and speeds grow only by this factor.
inline float Growth(float power) {
    return std::sqrt(std::max(power, 0.0f));
}

/// The angle of one of `count` points spread evenly round a circle.
inline float Spoke(float index, int count) {
    return index * 2 * Pi / static_cast<float>(count);
}

/// The level direction away from a circle's centre, and the one along the circle.
inline Vec3 Radial(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

inline Vec3 Tangent(float angle) {
    return {-std::sin(angle), 0, std::cos(angle)};
}

inline Vec3 Level(Vec2 point) {
    return {point.x, 0, point.y};
}

inline Color Lightened(Color color, float by) {
    return Lerp(color, Colors::White, by);
}

/// The nearly black heart of a void effect with this rim.
inline Color Dark(Color rim) {
    return {0.15f * rim.R, 0.1f * rim.G, 0.22f * rim.B, 1};
}

/// `color` for even particles and a paler one for odd ones.
inline Color TwoTone(int index, Color color, float lightenedBy) {
    return index % 2 == 0 ? color : Lightened(color, lightenedBy);
}

} // namespace Quenvarrith::EmitterMath
