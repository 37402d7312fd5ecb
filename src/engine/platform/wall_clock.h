// The device's date and time.
#pragma once

#include <cstdint>
#include <optional>

namespace Quenvarrith::WallClock {

/// Since 1970-01-01 00:00 UTC.
std::int64_t UtcMicroseconds();
/// Local time minus UTC, now.
int LocalOffsetSeconds();
/// Local time minus UTC at that moment, by the rules of the device's zone: a change of daylight saving between now
/// and then counts.
int LocalOffsetSecondsAt(std::int64_t utcMicroseconds);

/// Sets the clock, which from then on moves with the frame loop's real time. For tests and pictures. Without an
/// offset the device's zone gives it, as without a simulation.
void Simulate(std::int64_t utcMicroseconds, std::optional<int> localOffsetSeconds = 0);

} // namespace Quenvarrith::WallClock
