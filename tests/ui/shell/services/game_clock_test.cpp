/*
 * Checks the game's time against a device clock and time zone that the test sets. Until a usable
 * server time arrives, the clock follows the device; afterwards it keeps the server's offset.
 */
#include "ui/shell/services/game_clock.h"

#include "support/client/test_device.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

using Testing::TestDevice;

TEST(GameClock, IsLocalAndShiftedUntilTheServerGivesAPossibleTime) {
    const TestDevice device("-testDate 2026-11-21");
    TestDevice::SetClock(GameTime::From(2026, 11, 18, 12), TimeSpan::FromHours(2));
    // Local time is 14:00 on the 18th, and the test date moves it to the 21st. Impossible server
    // times must leave that alone.
    for (const std::int64_t ignored : {std::int64_t{0}, std::int64_t{-5}, INT64_MAX}) {
        GameClock::Sync(ignored);
        EXPECT_EQ(GameClock::Now(), GameTime::From(2026, 11, 21, 14));
    }
    // The server is one hour behind the device, so 13:00 becomes 12:00; the zone and the test date
    // no longer count.
    GameClock::Sync(GameTime::From(2026, 11, 18, 11).Ticks);
    TestDevice::SetClock(GameTime::From(2026, 11, 18, 13), TimeSpan::FromHours(9));
    EXPECT_EQ(GameClock::Now(), GameTime::From(2026, 11, 18, 12));
}

TEST(GameClock, ShowsLocalTimeInWholeQuarterHours) {
    const TestDevice device;
    const GameTime noon = TestDevice::StartTime();
    GameClock::Sync(noon.Ticks);
    // Halves go to the even quarter: 450 seconds are 7.5 minutes and give 0, while 1350 are 22.5
    // and give 30. Whole days drop out, so 25 hours show as 60 minutes.
    const std::pair<int, int> secondsAheadAndMinutesShown[] = {{420, 0},      {450, 0},     {480, 15},      {1350, 30},
                                                               {20'700, 345}, {-3600, -60}, {25 * 3600, 60}};
    for (const auto& [ahead, shown] : secondsAheadAndMinutesShown) {
        TestDevice::SetClock(noon, TimeSpan::FromSeconds(ahead));
        EXPECT_EQ(GameClock::ToLocal(noon), noon.AddMinutes(shown)) << ahead;
    }
}

} // namespace
} // namespace Quenvarrith
