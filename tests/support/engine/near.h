// Matches vectors that differ only by rounding.
#pragma once

#include "engine/scene/space.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, Vec3(x, y, z)) < 0.001f;
}

inline auto IsNear(Vec3 point) {
    return IsNear(point.x, point.y, point.z);
}

} // namespace Quenvarrith::Testing
