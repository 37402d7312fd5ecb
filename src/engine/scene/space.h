// The scene's space: left-handed, with x to the right, y up and z forward. Angles are in degrees.
#pragma once

#include "engine/core/math.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace Quenvarrith {

using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y. A positive x tips forward down; a positive y turns forward to the right.
Quat Euler(float x, float y, float z);
/// Clockwise when the axis points at the viewer.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z onto `forward`, keeping y as near the world's up as it can be.
Quat LookRotation(Vec3 forward);
/// The short way round, and never beyond the ends.
Quat Slerp(Quat from, Quat to, float t);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
inline Vec3 NormalizedOr(Vec3 vector, Vec3 fallback) {
    const Vec3 direction = Normalized(vector);
    return direction == Vec3(0) ? fallback : direction;
}
/// Without its height.
inline Vec3 Horizontal(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// The `AngleAxis` turn, from -180 to 180, between two vectors that lie square to the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);

/// Scales, then turns, then moves.
struct Transform {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    Vec3 Scale{1};

    Mat4 Matrix() const;
    Vec3 Apply(Vec3 point) const { return Position + Rotation * (Scale * point); }
    /// Where a child stands in this one's outer space. Shear, from a turn inside an uneven scale, is lost.
    Transform operator*(const Transform& child) const;
    bool operator==(const Transform&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 Min{0}, Max{0};

    void Include(Vec3 point);
    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 BottomCenter() const { return {Center().x, Min.y, Center().z}; }
    /// The box around this one's moved corners.
    Bounds Transformed(const Transform& transform) const;
};

} // namespace Quenvarrith
