// Times and durations in ticks of 100 ns, as the server counts them. Sums saturate, so stored values cannot overflow.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith {

class JsonReader;
class JsonWriter;

struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(std::int64_t count) { return TimeSpan{TicksPerSecond} * count; }
    static constexpr TimeSpan FromMinutes(std::int64_t count) { return TimeSpan{TicksPerMinute} * count; }
    static constexpr TimeSpan FromHours(std::int64_t count) { return TimeSpan{TicksPerHour} * count; }
    static constexpr TimeSpan FromDays(std::int64_t count) { return TimeSpan{TicksPerDay} * count; }

    /// The parts of "2 days, 3:04:05".
    constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    constexpr double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        return __builtin_add_overflow(Ticks, other.Ticks, &sum) ? Limit(Ticks < 0) : TimeSpan{sum};
    }
    constexpr TimeSpan operator-(TimeSpan other) const {
        std::int64_t difference = 0;
        return __builtin_sub_overflow(Ticks, other.Ticks, &difference) ? Limit(Ticks < 0) : TimeSpan{difference};
    }
    constexpr TimeSpan operator*(std::int64_t times) const {
        std::int64_t product = 0;
        return __builtin_mul_overflow(Ticks, times, &product) ? Limit((Ticks < 0) != (times < 0)) : TimeSpan{product};
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan Limit(bool negative) { return {negative ? INT64_MIN : INT64_MAX}; }
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Ticks since 0001-01-01 00:00. The calendar parts of a time outside the years 1 to 9999 are those of the nearer end.
struct GameTime {
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t Ticks = 0;

    /// The date must exist.
    static GameTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Exactly "yyyy-MM-dd".
    static std::optional<GameTime> ParseDay(std::string_view text);
    /// ISO 8601: a day, then optionally "T" or a space, "HH:mm", ":ss", a fraction, and "Z" or an offset, which is
    /// taken off.
    static std::optional<GameTime> Parse(std::string_view text);

    int Year() const;
    int Month() const; ///< From 1.
    int Day() const;   ///< Of the month, from 1.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DaysInMonth() const;
    DayOfWeek Weekday() const;
    int DaysSinceMonday() const { return (static_cast<int>(Weekday()) + 6) % 7; }
    /// The midnight that began this date.
    GameTime Date() const;
    TimeSpan TimeOfDay() const;

    std::string DayKey() const;   ///< "yyyy-MM-dd"
    std::string MonthKey() const; ///< "yyyy-MM"

    constexpr GameTime AddDays(std::int64_t count) const { return *this + TimeSpan::FromDays(count); }
    constexpr GameTime AddHours(std::int64_t count) const { return *this + TimeSpan::FromHours(count); }
    constexpr GameTime AddMinutes(std::int64_t count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr GameTime operator+(TimeSpan span) const { return {(TimeSpan{Ticks} + span).Ticks}; }
    constexpr GameTime operator-(TimeSpan span) const { return {(TimeSpan{Ticks} - span).Ticks}; }
    constexpr TimeSpan operator-(GameTime earlier) const { return TimeSpan{Ticks} - TimeSpan{earlier.Ticks}; }
    constexpr auto operator<=>(const GameTime&) const = default;

    /// In JSON a time is its ticks, and nothing else: text where a stored time belongs spoils the document.
    void ReadFrom(const JsonReader& in);
    void WriteTo(JsonWriter& out) const;
};

/// A time that the server may also send as ISO 8601 text. Written as ticks.
struct TimeOrText {
    GameTime& Time;

    void ReadFrom(const JsonReader& in);
    void WriteTo(JsonWriter& out) const { Time.WriteTo(out); }
};

} // namespace Quenvarrith
