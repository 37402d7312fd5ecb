// Conversions and integer arithmetic that are defined for every input, so that no data can reach undefined behaviour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

namespace Quenvarrith {

/// Toward zero. A value out of range gives the nearest int, and one that is not a number gives 0.
constexpr int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    if (value > Limits::min() && value < Limits::max())
        return static_cast<int>(value);
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

/// The nearest whole number, and of two equally near the even one.
inline double RoundHalfToEven(double value) {
    return std::nearbyint(value); // Nothing ever changes the default rounding mode.
}

inline int RoundToInt(double value) {
    return Truncate(RoundHalfToEven(value));
}

/// The nearest int. Work in 64 bits and narrow with this wherever a result could overflow.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

/// `total += amount` for a stored count, which may already stand anywhere.
constexpr void Increase(int& total, int amount) {
    total = SaturatingAdd(total, amount);
}

/// Index by index, as far as the shorter list goes.
constexpr void IncreaseEach(std::span<int> totals, std::span<const int> amounts) {
    for (std::size_t i = 0; i < totals.size() && i < amounts.size(); ++i)
        Increase(totals[i], amounts[i]);
}

/// The item, counted from 1, that follows so many done of `count`, or the last: a stored count outside them names one
/// inside.
constexpr int NextWithin(int done, int count) {
    return std::min(std::max(done, 0), count - 1) + 1;
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

/// For int and std::int64_t; the first argument decides which.
template <class Integer>
constexpr Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b) {
    Integer product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

// Two's complement wrap-around, for seeds and mixes whose overflow the server relies on.

constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

} // namespace Quenvarrith
