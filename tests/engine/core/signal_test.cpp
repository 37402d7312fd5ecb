/*
 * Checks that listeners can be dropped and added during an emit.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

TEST(Signal, ListenersMayChangeTheListWhileItIsWalked) {
    Signal<char> signal;
    std::string trace;
    Subscription first, second, late;
    first = signal.Connect([&](char mark) {
        // The listener drops itself yet still uses its captures, and the one it adds first hears
        // the next emit, hence aLb.
        first.Reset();
        second.Reset();
        late = signal.Connect([&](char later) { trace += {'L', later}; });
        trace += mark;
    });
    second = signal.Connect([&](char) { trace += '!'; });

    signal.Emit('a');
    signal.Emit('b');
    EXPECT_EQ(trace, "aLb");
}

} // namespace
} // namespace Quenvarrith
