// Motion frame by frame, in game time: it follows the battle's speed and stands still in a pause.
#pragma once

#include "engine/core/routine.h"

namespace Quenvarrith {

/// The next frame in which game time passes.
Wait GameFrame();

/// Calls `step` once a frame with the share of the time that has passed: at once with 0, and last with 1.
Routine Tween(float seconds, std::function<void(float t)> step);

/// Calls `action` after so many seconds.
Routine Later(float seconds, std::function<void()> action);

} // namespace Quenvarrith
