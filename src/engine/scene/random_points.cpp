#include "engine/scene/random_points.h"

#include "engine/core/random.h"

#include <cmath>

namespace Quenvarrith::Random {
namespace {

Vec2 OnCircle() {
    const float angle = Range(0, 2 * Pi);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

Vec2 InCircle() {
    return OnCircle() * std::sqrt(Value());
}

Vec3 InSphere() {
    return OnSphere() * std::cbrt(Value());
}

Vec3 OnSphere() {
    // Slices of a sphere that are equally thick have equal surfaces.
    const float z = Range(-1, 1);
    return {OnCircle() * std::sqrt(1 - z * z), z};
}

} // namespace Quenvarrith::Random
