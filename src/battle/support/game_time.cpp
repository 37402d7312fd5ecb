/*
 * Converts between tick counts, calendar dates and text. The calendar getters clamp the ticks to
 * the years 1 to 9999 and let std::chrono work out the date from a day number. The parsers chain
 * the Take functions, each of which shortens the same view, so they must be called in the order of
 * the text, and anything left over at the end makes it invalid. JSON holds plain ticks, while
 * `TimeOrText` also accepts text through `Parse`.
 */
#include "battle/support/game_time.h"

#include "battle/support/json_reader.h"
#include "battle/support/json_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace Quenvarrith {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t LastTick = 3'155'378'975'999'999'999; // The end of the year 9999.
// Ticks count from the year 1 but std::chrono counts days from 1970, so day numbers are shifted by
// this, 719,162 days.
constexpr std::int64_t UnixEpochDay = GameTime::UnixEpochTicks / TimeSpan::TicksPerDay;

std::int64_t CalendarTicks(GameTime time) {
    // Without a negative value, the division in `DayOf` and the remainder in `TimeOfDay` both
    // round towards the start of the day.
    return std::clamp<std::int64_t>(time.Ticks, 0, LastTick);
}

chrono::sys_days DayOf(GameTime time) {
    return chrono::sys_days(chrono::days(CalendarTicks(time) / TimeSpan::TicksPerDay - UnixEpochDay));
}

chrono::year_month_day DateOf(int year, int month, int day) {
    // An impossible date is built without complaint; `TakeDay` asks `ok()` before using it, and
    // callers of `From` must pass a real one.
    return chrono::year(year) / month / day;
}

// The Take functions consume what they recognise from the front of the text.

bool Take(std::string_view& text, char expected) {
    const bool found = text.starts_with(expected);
    // The flag serves as the length: one character goes when it matched, none otherwise.
    text.remove_prefix(found);
    return found;
}

// Needs exactly `digits` digits at the front. If they are not there the text stays as it was, but
// a number above the limit has already been consumed when this returns false.
bool TakeNumber(std::string_view& text, std::size_t digits, int limit, int& number) {
    if (text.size() < digits || text.substr(0, digits).find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    number = 0;
    for (const char digit : text.substr(0, digits))
        number = number * 10 + (digit - '0');
    text.remove_prefix(digits);
    return number <= limit;
}

std::optional<GameTime> TakeDay(std::string_view& text) {
    int year = 0, month = 0, day = 0;
    const bool wellFormed = TakeNumber(text, 4, 9999, year) && Take(text, '-') && TakeNumber(text, 2, 12, month) &&
                            Take(text, '-') && TakeNumber(text, 2, 31, day);
    // `TakeNumber` has no lower limit, so a month or day of 0 is caught by `ok()`, as is
    // 2023-02-29. The year 0 is valid to std::chrono but lies before the first tick.
    if (!wellFormed || year == 0 || !DateOf(year, month, day).ok())
        return std::nullopt;
    return GameTime::From(year, month, day);
}

std::optional<TimeSpan> TakeClock(std::string_view& text) {
    int hour = 0, minute = 0, second = 0;
    if (!TakeNumber(text, 2, 23, hour) || !Take(text, ':') || !TakeNumber(text, 2, 59, minute))
        return std::nullopt;
    // Seconds may be absent, but a second colon commits the text to having them.
    if (Take(text, ':') && !TakeNumber(text, 2, 59, second))
        return std::nullopt;
    TimeSpan clock = TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
    if (Take(text, '.')) {
        std::int64_t worth = TimeSpan::TicksPerSecond;
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks. From the eighth digit on the worth is 0, so finer digits are consumed
        // and dropped.
        for (int digit = 0; TakeNumber(text, 1, 9, digit);)
            clock.Ticks += digit * (worth /= 10);
    }
    return clock;
}

std::optional<TimeSpan> TakeOffset(std::string_view& text) {
    const bool west = Take(text, '-');
    if (!west && !Take(text, '+')) {
        // The "Z" is optional, so a time without any offset counts as UTC.
        Take(text, 'Z');
        return TimeSpan{};
    }
    int hours = 0, minutes = 0;
    if (!TakeNumber(text, 2, 23, hours))
        return std::nullopt;
    // Accepts "+05:30", "+0530" and "+05": the minutes may be missing only when the text ends
    // after the hours.
    if ((Take(text, ':') || !text.empty()) && !TakeNumber(text, 2, 59, minutes))
        return std::nullopt;
    return TimeSpan::FromMinutes(hours * 60 + minutes) * (west ? -1 : 1);
}

} // namespace

GameTime GameTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto days = chrono::sys_days(DateOf(year, month, day)).time_since_epoch().count();
    return GameTime{UnixEpochTicks}.AddDays(days).AddHours(hour).AddMinutes(minute) + TimeSpan::FromSeconds(second);
}

std::optional<GameTime> GameTime::ParseDay(std::string_view text) {
    const std::optional<GameTime> day = TakeDay(text);
    return text.empty() ? day : std::nullopt;
}

std::optional<GameTime> GameTime::Parse(std::string_view text) {
    const std::optional<GameTime> day = TakeDay(text);
    if (!day || text.empty())
        return day;
    if (!Take(text, 'T') && !Take(text, ' '))
        return std::nullopt;
    const std::optional<TimeSpan> clock = TakeClock(text);
    const std::optional<TimeSpan> offset = TakeOffset(text);
    if (!clock || !offset || !text.empty())
        return std::nullopt;
    // Local time minus its offset is UTC: 2024-05-01T02:00+03:00 becomes 23:00 on 30 April.
    return *day + *clock - *offset;
}

int GameTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int GameTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int GameTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int GameTime::DaysInMonth() const {
    return static_cast<int>(static_cast<unsigned>((chrono::year(Year()) / Month() / chrono::last).day()));
}

DayOfWeek GameTime::Weekday() const {
    // Both this encoding and the enumeration count from Sunday as 0, so the cast holds only while
    // the enumeration keeps its order.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

GameTime GameTime::Date() const {
    return {CalendarTicks(*this) - TimeOfDay().Ticks};
}

TimeSpan GameTime::TimeOfDay() const {
    return {CalendarTicks(*this) % TimeSpan::TicksPerDay};
}

std::string GameTime::DayKey() const {
    // The padding to fixed widths makes keys sort by date as plain text, and lets `ParseDay` read
    // them back.
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string GameTime::MonthKey() const {
    return fmt::format("{:04}-{:02}", Year(), Month());
}

void GameTime::ReadFrom(const JsonReader& in) {
    Ticks = in.Int64();
}

void GameTime::WriteTo(JsonWriter& out) const {
    out.Integer(Ticks);
}

void TimeOrText::ReadFrom(const JsonReader& in) {
    // Anything but text is left to the strict tick reader, which rejects all but whole numbers.
    if (!in.IsText())
        return Time.ReadFrom(in);
    const std::optional<GameTime> time = GameTime::Parse(in.Text());
    if (!time)
        in.Fail("expected a time");
    Time = *time;
}

} // namespace Quenvarrith
