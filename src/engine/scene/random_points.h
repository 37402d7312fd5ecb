// Unseeded chance in two and three dimensions. Every point of a shape is equally likely.
#pragma once

#include "engine/core/math.h"

namespace Quenvarrith::Random {

/// All have a radius of 1.
Vec2 InCircle();
Vec3 InSphere();
Vec3 OnSphere();

} // namespace Quenvarrith::Random
