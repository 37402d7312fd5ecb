/*
 * Gives the time and the zone's offset, from the device or from a simulation once one is set. The
 * present offset is looked up at the moment that `UtcMicroseconds` gives, so it follows a
 * simulated clock too.
 */
#include "engine/platform/wall_clock.h"

#include "engine/core/time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace Quenvarrith::WallClock {
namespace {

constexpr double MicrosecondsPerSecond = 1e6;

struct Simulation {
    std::int64_t UtcMicroseconds;
    std::optional<int> LocalOffsetSeconds;
    double SetAt;
};

std::optional<Simulation> simulation;

} // namespace

std::int64_t UtcMicroseconds() {
    // Set to 5,000,000 at real time 10, the clock reads 7,500,000 at real time 12.5.
    if (simulation)
        return simulation->UtcMicroseconds + std::llround((Time::Real() - simulation->SetAt) * MicrosecondsPerSecond);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

int LocalOffsetSeconds() {
    return LocalOffsetSecondsAt(UtcMicroseconds());
}

int LocalOffsetSecondsAt(std::int64_t utcMicroseconds) {
    if (simulation && simulation->LocalOffsetSeconds)
        return *simulation->LocalOffsetSeconds;
    // Rounds down before 1970 as well: -500,000 microseconds belong to second -1, where the cast
    // alone would give 0.
    const auto moment =
        static_cast<std::time_t>(std::floor(static_cast<double>(utcMicroseconds) / MicrosecondsPerSecond));
    std::tm local{};
    localtime_r(&moment, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void Simulate(std::int64_t utcMicroseconds, std::optional<int> localOffsetSeconds) {
    simulation = Simulation{utcMicroseconds, localOffsetSeconds, Time::Real()};
}

} // namespace Quenvarrith::WallClock
