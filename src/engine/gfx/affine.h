// Transforms of the plane, with y growing downwards and angles in degrees, clockwise.
#pragma once

#include "engine/core/math.h"

namespace Quenvarrith {

struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin{0, 0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    /// A negative factor mirrors.
    static Affine Scaling(Vec2 factors) { return {{factors.x, 0}, {0, factors.y}, {0, 0}}; }
    static Affine Rotation(float degrees);
    static Affine Skew(float xDegrees, float yDegrees);

    Vec2 Apply(Vec2 point) const {
        return {XAxis.x * point.x + YAxis.x * point.y + Origin.x, XAxis.y * point.x + YAxis.y * point.y + Origin.y};
    }
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return XAxis.x * YAxis.y - XAxis.y * YAxis.x; }
    /// Not finite when the determinant is 0.
    Affine Inverse() const;
    /// True when upright rectangles stay upright.
    bool IsUpright() const { return XAxis.y == 0 && YAxis.x == 0; }

    /// `inner` first, then this one.
    Affine operator*(const Affine& inner) const;
};

} // namespace Quenvarrith
