#include "ui/kit/texts/local_forms.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"

#include <fmt/core.h>

#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace Quenvarrith::LocalForms {
namespace {

constexpr int HoursOnTheDial = 12;
constexpr std::int64_t TicksPerMicrosecond = 10;

/// Universal time ends in "Z", and any other zone is an offset after the date.
bool NamesAZone(std::string_view text) {
    constexpr std::size_t DateLength = std::string_view("yyyy-MM-dd").size();
    return text.find_first_of("Z+-", DateLength) != std::string_view::npos;
}

/// Local time minus UTC at that universal moment.
TimeSpan OffsetAt(GameTime utc) {
    return TimeSpan::FromSeconds(
        WallClock::LocalOffsetSecondsAt((utc.Ticks - GameTime::UnixEpochTicks) / TicksPerMicrosecond));
}

std::locale DeviceLocale() {
    const std::string& name = Device::Current().Locale;
    try {
        return name.empty() ? std::locale::classic() : std::locale(name);
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

/// `pattern` may ask for the month and the hour only.
std::string Written(GameTime time, const char* pattern, const std::locale& locale) {
    std::tm parts{};
    parts.tm_mon = time.Month() - 1;
    parts.tm_mday = 1;
    parts.tm_hour = time.Hour();
    std::ostringstream out;
    out.imbue(locale);
    out << std::put_time(&parts, pattern);
    return out.str();
}

bool CountsTwelveHours(const std::locale& locale) {
    return Written(GameTime{}.AddHours(23), "%X", locale).find("23") == std::string::npos;
}

std::string TwelveHourTime(GameTime time, const std::locale& locale) {
    const int hour = (time.Hour() + HoursOnTheDial - 1) % HoursOnTheDial + 1;
    return std::string(Strings::Trim(fmt::format("{}:{:02} {}", hour, time.Minute(), Written(time, "%p", locale))));
}

} // namespace

char DecimalMark() {
    return std::use_facet<std::numpunct<char>>(DeviceLocale()).decimal_point();
}

std::string ShortTime(GameTime time) {
    const std::locale locale = DeviceLocale();
    return CountsTwelveHours(locale) ? TwelveHourTime(time, locale)
                                     : fmt::format("{:02}:{:02}", time.Hour(), time.Minute());
}

std::string DayAndTime(GameTime time) {
    const std::locale locale = DeviceLocale();
    return fmt::format("{} {}, {}", Written(time, "%b", locale), time.Day(), TwelveHourTime(time, locale));
}

std::string MonthName(GameTime time) {
    return Written(time, "%B", std::locale::classic());
}

std::optional<GameTime> ReadAsUtc(std::string_view text) {
    const std::optional<GameTime> time = GameTime::Parse(text);
    if (!time || NamesAZone(text))
        return time;
    // Read as universal, the local time gives an offset that may be one change of daylight saving off; the moment
    // it leads to has the offset in force, but within the hour that a change skips or repeats.
    const GameTime guess = *time - OffsetAt(*time);
    return *time - OffsetAt(guess);
}

std::optional<GameTime> ReadAsLocal(std::string_view text) {
    const std::optional<GameTime> time = GameTime::Parse(text);
    if (!time || !NamesAZone(text))
        return time;
    return *time + OffsetAt(*time);
}

} // namespace Quenvarrith::LocalForms
