// Frame time, in seconds. It stands still within a frame and moves only when the frame loop steps.
#pragma once

namespace Quenvarrith::Time {

/// No frame counts as longer than this, so that motion does not leap after a stall or a sleep.
inline constexpr float MaxDelta = 0.25f;

/// Game time: the sum of `Delta`.
double Now();
/// The length of this frame times the scale.
float Delta();

/// All the time that has passed, whatever the scale and however long a frame took.
double Real();
/// The length of this frame, unscaled.
float RealDelta();

/// 1 is normal speed and 0 stops game time.
float Scale();
void SetScale(float scale);

/// How many frames have begun.
long long Frame();

/// Begins a frame; the frame loop's job.
void Advance(double elapsed);

} // namespace Quenvarrith::Time
