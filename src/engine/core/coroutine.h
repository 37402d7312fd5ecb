// The coroutine support library, wherever this compiler keeps it.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace Quenvarrith {
namespace Coroutines = std;
}
#else
#include <experimental/coroutine>
// This library has no other, so the advice to move on cannot be taken.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace Quenvarrith {
namespace Coroutines = std::experimental;
}
#endif
