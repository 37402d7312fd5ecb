// Draws from a pool without putting back, in the way that the server repeats from the same seed.
#pragma once

#include "battle/support/seeded_random.h"

#include <vector>

namespace Quenvarrith {

/// Up to `count` entries, in the order drawn. The rest of the pool keeps its order between draws.
template <class T>
std::vector<T> DrawDistinct(SeededRandom& random, std::vector<T> pool, std::size_t count) {
    std::vector<T> drawn;
    while (drawn.size() < count && !pool.empty()) {
        const auto pick = pool.begin() + random.Next(static_cast<int>(pool.size()));
        drawn.push_back(std::move(*pick));
        pool.erase(pick);
    }
    return drawn;
}

} // namespace Quenvarrith
