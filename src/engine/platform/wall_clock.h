// The device's date and time.
#pragma once

#include <cstdint>

namespace Quenvarrith::WallClock {

/// Since 1970-01-01 00:00 UTC.
std::int64_t UtcMicroseconds();
/// Local time minus UTC, now.
int LocalOffsetSeconds();

/// Sets the clock, which from then on moves with the frame loop's real time. For tests and pictures.
void Simulate(std::int64_t utcMicroseconds, int localOffsetSeconds = 0);

} // namespace Quenvarrith::WallClock
