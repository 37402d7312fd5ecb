/*
 * Derives game time from the device's UTC clock plus an offset: the server's after a successful
 * Sync, otherwise the local zone plus the test shift. Both offsets are kept until the client state
 * piece clears them.
 */
#include "ui/shell/services/game_clock.h"

#include "engine/platform/wall_clock.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/launch_options.h"

#include <cmath>

namespace Quenvarrith::GameClock {
namespace {

constexpr std::int64_t TicksPerMicrosecond = 10;
constexpr std::int64_t LastTickOfYear9999 = 3'155'378'975'999'999'999;
/// Time zones differ by whole quarter hours; the rest of a difference is a clock running wrong.
constexpr TimeSpan ZoneStep = TimeSpan::FromMinutes(15);

std::optional<TimeSpan> serverOffset;
/// The launch option "testDate", read on first use.
std::optional<TimeSpan> testShift;

const ClientState::Piece clock(ClientState::Scope::Everything, [] {
    serverOffset.reset();
    testShift.reset();
});

} // namespace

GameTime Now() {
    return serverOffset ? DeviceUtc() + *serverOffset : DeviceLocal() + TestShift();
}

void Sync(std::int64_t serverTicks) {
    if (serverTicks > 0 && serverTicks <= LastTickOfYear9999)
        serverOffset = GameTime{serverTicks} - DeviceUtc();
}

GameTime ToLocal(GameTime gameTime) {
    // With a zone two hours ahead of game time and a device clock 3 minutes fast, the difference
    // is 123 minutes, or 8.2 steps, which rounds to 8 and gives exactly two hours.
    const double steps = static_cast<double>((DeviceLocal() - Now()).Ticks) / ZoneStep.Ticks;
    // The remainder drops whole days, so a device set to a wrong date shifts only the time of day.
    return gameTime + TimeSpan{(ZoneStep * std::llrint(steps)).Ticks % TimeSpan::TicksPerDay};
}

TimeSpan TestShift() {
    if (!testShift) {
        const std::optional<GameTime> day = GameTime::ParseDay(LaunchOptions::Value("testDate", ""));
        // An absent or unreadable option is stored as zero, so it is not parsed again.
        testShift = day ? *day - DeviceLocal().Date() : TimeSpan{};
    }
    return *testShift;
}

GameTime DeviceUtc() {
    return {GameTime::UnixEpochTicks + WallClock::UtcMicroseconds() * TicksPerMicrosecond};
}

GameTime DeviceLocal() {
    return DeviceUtc() + TimeSpan::FromSeconds(WallClock::LocalOffsetSeconds());
}

} // namespace Quenvarrith::GameClock
