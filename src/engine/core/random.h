// Unseeded chance, for variety in looks and sounds. The rules never draw from it.
#pragma once

namespace Quenvarrith::Random {

/// From 0 to 1.
float Value();
float Range(float low, float high);
/// From 0 to `count` - 1.
int Below(int count);

/// Makes the draws repeat, for tests and pictures. Otherwise they differ from run to run.
void Seed(unsigned seed);

} // namespace Quenvarrith::Random
