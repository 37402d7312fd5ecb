// One frame, phase by phase. The platform steps it from a real clock; tests step it by hand.
#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <optional>

namespace Quenvarrith::FrameLoop {

/// In the order in which they run.
enum class Phase {
    Input,      ///< Queued input events are delivered and finished requests are noticed.
    Update,     ///< The game's work of each frame.
    Routines,   ///< Routines whose wait is over go on.
    LateUpdate, ///< Animation, particles and whatever follows the moves made above.
    Interface,  ///< The panels' timers, styles and layout.
    EndOfFrame, ///< What was removed during the frame is destroyed.
    Damage,     ///< What looks different is told, with `RequestDraw`.
    DrawScene,  ///< Cameras. This phase and the next run only in `Draw`.
    DrawInterface,
};

Subscription On(Phase phase, std::function<void()> listener);

/// Advances time by `elapsed` real seconds and runs every phase but the drawing ones.
void Step(double elapsed);
/// Runs the drawing phases.
void Draw();

// A still screen costs nothing: the loop draws only when asked to, and sleeps until input comes or a wake-up is due.
// Whatever moves or waits must ask again in every frame.

/// This frame looks different from the last, all over. The next frame then follows without sleep, too.
void RequestDraw();
/// Only this part of the window looks different, in pixels from its top left. Of the parts asked for in one frame,
/// those that lie close together are joined, and each of the few left is drawn in a pass of its own: both drawing
/// phases run once for each.
void RequestDraw(const Rect& area);
bool DrawRequested();
/// While `Draw` runs: the part of the window that this pass draws again, or none when it is all of it. None at other
/// times.
std::optional<Rect> DamagedArea();
/// False in the later passes of a frame drawn in parts, in which what is drawn only into pictures need not be drawn.
bool IsFirstPass();
/// The next frame begins no later than so many real seconds after this one.
void WakeIn(double seconds);
/// How long after this frame's start the next one is needed; infinite when nothing waits.
double NextWake();

} // namespace Quenvarrith::FrameLoop
