/*
 * Builds rotations out of turns about single axes, and combines and applies transforms.
 * `LookRotation` goes through `Euler`, which goes through `AngleAxis`; that relies on `Normalized`
 * to turn a uselessly short axis into zero, and then gives no rotation. Degrees become radians
 * just before glm needs them.
 */
#include "engine/scene/space.h"

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr float ShortestDirection = 0.00001f;

} // namespace

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? NoRotation : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward) {
    // Negated because a positive x tips forward down: (0, 1, 1) gives a pitch of -45 degrees.
    const float pitch = std::atan2(-forward.y, glm::length(Horizontal(forward)));
    return Euler(Degrees(pitch), Degrees(std::atan2(forward.x, forward.z)), 0);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec3(0);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Both arguments of the arctangent carry the lengths of `from` and `to`, which cancel out, so
    // those need not be unit vectors. The axis must be.
    return Degrees(std::atan2(glm::dot(glm::cross(from, to), Normalized(axis)), glm::dot(from, to)));
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

Mat4 Transform::Matrix() const {
    Mat4 matrix = glm::mat4_cast(Rotation);
    // Scaling the columns puts the scale before the turn, as in `Apply`.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= Scale[axis];
    matrix[3] = Vec4(Position, 1);
    return matrix;
}

Transform Transform::operator*(const Transform& child) const {
    return {Apply(child.Position), Rotation * child.Rotation, Scale * child.Scale};
}

void Bounds::Include(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

Bounds Bounds::Transformed(const Transform& transform) const {
    // Starting from a moved corner keeps the origin out of the box unless it belongs there.
    const Vec3 first = transform.Apply(Min);
    Bounds moved{first, first};
    for (const float x : {Min.x, Max.x})
        for (const float y : {Min.y, Max.y})
            for (const float z : {Min.z, Max.z})
                moved.Include(transform.Apply({x, y, z}));
    return moved;
}

} // namespace Quenvarrith
