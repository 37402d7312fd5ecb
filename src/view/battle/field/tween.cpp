/*
 * Runs motions on the engine's game clock, with GameFrame() holding Tween between steps for as
 * long as that clock stands.
 */
#include "view/battle/field/tween.h"

#include "engine/core/time.h"

namespace Quenvarrith {

Wait GameFrame() {
    return Wait::Until([] { return Time::Delta() > 0; });
}

Routine Tween(float seconds, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        step(elapsed / seconds);
        co_await GameFrame();
    }
    // The loop stops short of 1, and is skipped when `seconds` is zero.
    step(1);
}

Routine Later(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

} // namespace Quenvarrith
