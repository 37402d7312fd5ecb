// The forms of numbers, dates and times that follow the device's locale, or are invariant when it is not installed.
#pragma once

#include "battle/support/game_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith::LocalForms {

char DecimalMark();
/// "7:00 PM" or "19:00"
std::string ShortTime(GameTime time);
/// "Dec 5, 7:00 PM"
std::string DayAndTime(GameTime time);
/// English in every locale.
std::string MonthName(GameTime time);

/// Reads ISO 8601 text as universal time. Text that names no zone is local, with the offset in force then.
std::optional<GameTime> ReadAsUtc(std::string_view text);
/// Reads ISO 8601 text as the device's local time at that moment. Text that names no zone is local already.
std::optional<GameTime> ReadAsLocal(std::string_view text);

} // namespace Quenvarrith::LocalForms
