// Fingerprints for the caches of rasterised things.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace Quenvarrith {

/// Mixes the numbers into `hash`, in order.
inline std::uint64_t MixHash(std::uint64_t hash, std::initializer_list<float> values) {
    for (const float value : values) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash + bits + 1) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 32;
    }
    return hash;
}

} // namespace Quenvarrith
