/*
 * Asks the sanitizer's allocator when it is built in, and glibc's otherwise.
 */
#include "support/client/heap.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUENVARRITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENVARRITH_ASAN 1
#endif
#endif
#ifdef QUENVARRITH_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace Quenvarrith::Testing {

std::size_t HeapInUse() {
#ifdef QUENVARRITH_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // The first figure leaves out large blocks mapped on their own, which the second adds.
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace Quenvarrith::Testing
