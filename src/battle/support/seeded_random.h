// The one source of chance in the rules. Its sequence is part of the protocol with the server.
#pragma once

#include <array>
#include <cstdint>

namespace Quenvarrith {

/// Knuth's subtractive generator. Every draw takes exactly one step, whatever its arguments.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// 0 to 2147483646.
    std::int32_t Next();
    /// 0 to `limit` - 1, or 0 for a limit of 0. A negative limit throws std::invalid_argument.
    std::int32_t Next(std::int32_t limit);
    /// In [0, 1).
    double NextDouble();

private:
    static constexpr int StateSize = 55;

    std::array<std::int32_t, StateSize + 1> state{}; // Counted from 1, as published.
    int inext = 0;
    int inextp = 21;
};

} // namespace Quenvarrith
