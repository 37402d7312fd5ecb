/*
 * Turns a seed into a repeatable sequence of draws from a ring of 55 numbers. The constructor
 * fills and mixes the ring, and Next() replaces one number at a time with its difference from
 * another. The other two draws are scaled from Next(), so they advance the same sequence.
 */
#include "battle/support/seeded_random.h"

#include "battle/support/numeric.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Quenvarrith {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;
constexpr int WarmUpRounds = 4;

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + MBIG : value;
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The smallest int has no positive counterpart, so std::abs would overflow on it.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
    std::int32_t previous = MSEED - magnitude;
    std::int32_t current = 1;
    state[StateSize] = previous;
    for (int i = 1; i < StateSize; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are filled once each: 21, 42, 8, 29 and so
        // on.
        const int slot = 21 * i % StateSize;
        state[slot] = current;
        current = Lifted(WrappingSubtract(previous, current));
        previous = state[slot];
    }
    for (int round = 0; round < WarmUpRounds; ++round)
        for (int i = 1; i <= StateSize; ++i)
            state[i] = Lifted(WrappingSubtract(state[i], state[1 + (i + 30) % StateSize]));
}

std::int32_t SeededRandom::Next() {
    inext = inext % StateSize + 1;
    inextp = inextp % StateSize + 1;
    const std::int32_t value = WrappingSubtract(state[inext], state[inextp]);
    // The largest int is lowered by one, which keeps NextDouble below 1 and Next(limit) below its
    // limit.
    return state[inext] = value == MBIG ? MBIG - 1 : Lifted(value);
}

std::int32_t SeededRandom::Next(std::int32_t limit) {
    if (limit < 0)
        throw std::invalid_argument("The limit of a draw must not be negative.");
    return static_cast<std::int32_t>(NextDouble() * limit);
}

double SeededRandom::NextDouble() {
    // Dividing instead would differ from the server in the last bit.
    return Next() * (1.0 / MBIG);
}

} // namespace Quenvarrith
