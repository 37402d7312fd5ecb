// Numbers, durations and times as players read them, and the colouring of texts.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

/// "1,234"
std::string Number(int value);
/// "+1,200"; a loss, which a server may send, keeps its own sign.
std::string Gain(int value);
/// "12%"; a tie goes to the even number.
std::string Percent(float fraction);
/// "x9,999", "x10.5K"
std::string Times(int amount);
std::string Speed(int battleSpeed);
std::string Volume(int volume);

/// "1h 5m", and never less than "1m".
std::string Wait(TimeSpan left);
/// "1d 3h", "1h 00m 00s" or "0m 59s"
std::string Clock(TimeSpan left);
std::string Ago(TimeSpan since);
/// The age of an ISO 8601 time by the device's clock, such as "5m"; empty when it does not parse.
std::string ChatTime(std::string_view at);
/// What the player's own clock shows at an hour of the game's day.
std::string At(int hour);
std::string PayoutTime();

// Countdowns.
std::string ArenaWait(TimeSpan left);
std::string ShopCountdown(TimeSpan left);
std::string ShopReset(TimeSpan left);
std::string ResetsIn(TimeSpan left);
std::string OpensIn(TimeSpan left);
std::string NewTriesIn(TimeSpan left);
std::string EventEnds(TimeSpan left);
std::string EnergyGiftNext(TimeSpan left);
std::string RaidNoEnergy(TimeSpan left);
std::string RaidEnergyIn(TimeSpan left);
std::string RestingFor(TimeSpan left);

// These two add colour tags.
/// Colours the numbers and the word "Challenge" of a description.
std::string Highlight(std::string_view text);
/// "3 / 5", with the first number in red when it falls short.
std::string OwnedOfCost(int owned, int cost);

} // namespace Quenvarrith::UiText
