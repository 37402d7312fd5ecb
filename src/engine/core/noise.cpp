/*
 * Shifts Perlin noise from about -1..1 to about 0..1; whole coordinates give 0.5.
 */
#include "engine/core/noise.h"

#include <glm/gtc/noise.hpp>

namespace Quenvarrith {

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

} // namespace Quenvarrith
