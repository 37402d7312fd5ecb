/*
 * Builds, inverts and combines transforms that are held as the images of the two unit axes and of
 * the origin.
 */
#include "engine/gfx/affine.h"

#include <algorithm>
#include <cmath>

namespace Quenvarrith {

Affine Affine::Rotation(float degrees) {
    // A half turn is made exact, so that what it turns still snaps to pixels.
    const auto tidy = [](float value) { return std::abs(value) < 1e-6f ? 0.0f : value; };
    const float cosine = tidy(std::cos(Radians(degrees)));
    const float sine = tidy(std::sin(Radians(degrees)));
    return {{cosine, sine}, {-sine, cosine}, {0, 0}};
}

Affine Affine::Skew(float xDegrees, float yDegrees) {
    return {{1, std::tan(Radians(yDegrees))}, {std::tan(Radians(xDegrees)), 1}, {0, 0}};
}

// Negative parts of the two transformed edges move the left and top sides out. A quarter turn of a
// 10 x 4 rectangle at the origin has the edges (0, 10) and (-4, 0), so the bounds start at (-4, 0)
// and measure 4 x 10.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 corner = Apply({rect.X, rect.Y});
    const Vec2 across = XAxis * rect.Width;
    const Vec2 down = YAxis * rect.Height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(down.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(down.y, 0.0f), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Affine Affine::Inverse() const {
    const float factor = 1 / Determinant();
    Affine inverse{{YAxis.y * factor, -XAxis.y * factor}, {-YAxis.x * factor, XAxis.x * factor}, {0, 0}};
    // The inverse's own origin is still 0, so Apply uses its axes alone here.
    inverse.Origin = -inverse.Apply(Origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions and must not be shifted, so only the inner origin passes through the
    // full transform.
    const Affine linear{XAxis, YAxis, {0, 0}};
    return {linear.Apply(inner.XAxis), linear.Apply(inner.YAxis), Apply(inner.Origin)};
}

} // namespace Quenvarrith
