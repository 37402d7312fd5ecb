/*
 * Draws every number from one shared generator, so a single `Seed` repeats them all for the same
 * order of calls.
 */
#include "engine/core/random.h"

#include <random>

namespace Quenvarrith::Random {
namespace {

std::minstd_rand& Generator() {
    static std::minstd_rand generator{std::random_device{}()};
    return generator;
}

} // namespace

float Value() {
    return std::uniform_real_distribution<float>()(Generator());
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

int Below(int count) {
    // Both ends are inclusive, so 6 gives 0 to 5. A count below 2 draws nothing.
    return count > 1 ? std::uniform_int_distribution<int>(0, count - 1)(Generator()) : 0;
}

void Seed(unsigned seed) {
    Generator().seed(seed);
}

} // namespace Quenvarrith::Random
