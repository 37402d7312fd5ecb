// The coroutine support library, wherever this compiler keeps it.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace Quenvarrith {
namespace Coroutines = std;
}
#else
#include <experimental/coroutine>
namespace Quenvarrith {
namespace Coroutines = std::experimental;
}
#endif
