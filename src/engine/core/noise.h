// Smooth noise, for textures made in code.
#pragma once

namespace Quenvarrith {

/// From about 0 to 1, with features about one unit across. The same point always gives the same value.
float PerlinNoise(float x, float y);

} // namespace Quenvarrith
