/*
 * Pins the calendar arithmetic, the text forms accepted and the clamping at both ends of the
 * range, with one Monday at 01:00 as the common reference.
 */
#include "battle/support/game_time.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

constexpr GameTime MondayAtOne{639279684000000000};

TEST(GameTime, KnowsTheCalendar) {
    EXPECT_EQ(GameTime::From(2026, 10, 19, 1), MondayAtOne);
    EXPECT_EQ(MondayAtOne.Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(MondayAtOne.Date(), GameTime::ParseDay("2026-10-19"));
    // 01:00 less 61 minutes is 23:59 on the day before.
    EXPECT_EQ(MondayAtOne.AddMinutes(-61).DayKey(), "2026-10-18");
    EXPECT_EQ(MondayAtOne.AddDays(75).MonthKey(), "2027-01");
    EXPECT_EQ(GameTime::From(2028, 2, 1).DaysInMonth(), 29);
}

TEST(GameTime, ParsesIsoTexts) {
    // The offsets are taken off: 03:30 at +02:30 is 01:00, and 20:00 on the 18th at -05 is 01:00
    // on the 19th.
    for (const char* text : {"2026-10-19T01:00", "2026-10-19 01:00:00", "2026-10-19T01:00:00.000Z",
                             "2026-10-19T03:30:00+02:30", "2026-10-18T20:00:00-05"})
        EXPECT_EQ(GameTime::Parse(text), MondayAtOne) << text;
    // A tick is 100 nanoseconds, so digits past the seventh are cut, not rounded.
    EXPECT_EQ(GameTime::Parse("2026-10-19T01:00:00.123456789")->Ticks, MondayAtOne.Ticks + 1234567);
    for (const char* text : {"", "2026-02-29", "0000-01-01", "2026-1-19", "2026-10-19T24:00", "2026-10-19T01:00x"})
        EXPECT_FALSE(GameTime::Parse(text)) << text;
    EXPECT_FALSE(GameTime::ParseDay("2026-10-19T01:00"));
}

TEST(GameTime, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(GameTime{INT64_MAX}.AddDays(1).DayKey(), "9999-12-31");
    EXPECT_EQ(MondayAtOne.AddDays(INT64_MIN).DayKey(), "0001-01-01");
    EXPECT_EQ((MondayAtOne - GameTime{INT64_MIN}).Ticks, INT64_MAX);
}

} // namespace
} // namespace Quenvarrith
