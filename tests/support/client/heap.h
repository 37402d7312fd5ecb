// What the allocator holds, read the same way with or without the address sanitizer.
#pragma once

#include <cstddef>

namespace Quenvarrith::Testing {

/// The sanitizers slow everything several times, so long tests run shorter under them.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderSanitizers = true;
#elif defined(__has_feature)
inline constexpr bool UnderSanitizers = __has_feature(address_sanitizer);
#else
inline constexpr bool UnderSanitizers = false;
#endif

/// Bytes allocated and not yet freed.
std::size_t HeapInUse();

} // namespace Quenvarrith::Testing
