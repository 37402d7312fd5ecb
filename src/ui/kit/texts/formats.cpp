/*
 * Formats integers with separators and cuts time spans into whole units, then builds the longer
 * texts on those two steps. The countdown lines wrap Clock, which rounds up to full seconds,
 * whereas ages are cut down to the largest unit. Highlight takes a description apart token by
 * token through FirstToken and puts it together again with colour tags. No state is kept here, but
 * ChatTime and At read GameClock, so their results change with time.
 */
#include "ui/kit/texts/formats.h"

#include "battle/content/arena.h"
#include "battle/support/numeric.h"
#include "ui/kit/texts/local_forms.h"
#include "ui/kit/texts/wording.h"
#include "ui/shell/services/game_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quenvarrith::UiText {
namespace {

constexpr int Thousand = 1000;
// Amounts below this keep all their digits: 9,999 reads "x9,999" and 10,000 reads "x10K".
constexpr int ShortenedFrom = 10'000;
constexpr TimeSpan Minute = TimeSpan::FromMinutes(1);
constexpr TimeSpan Hour = TimeSpan::FromHours(1);
constexpr TimeSpan Day = TimeSpan::FromDays(1);

// Drops the remainder, so 119 minutes are 1 whole hour.
std::int64_t Whole(TimeSpan span, TimeSpan unit) {
    return span.Ticks / unit.Ticks;
}

/// A negative span counts as nothing.
std::int64_t RoundedUp(TimeSpan span, TimeSpan unit) {
    // Taking 1 off first keeps exact multiples from rounding up: with a unit of 10 ticks, 10 ticks
    // give 1 and 11 give 2.
    return span.Ticks <= 0 ? 0 : (span.Ticks - 1) / unit.Ticks + 1;
}

/// In its largest whole unit: "5m", "3h" or "2d".
std::string Age(TimeSpan age) {
    // Under a minute this would read "0m", so Ago and ChatTime handle such ages before calling it.
    if (age < Hour)
        return fmt::format("{}m", Whole(age, Minute));
    return age < Day ? fmt::format("{}h", Whole(age, Hour)) : fmt::format("{}d", Whole(age, Day));
}

/// Rounds half up from the seven digits that a float can be trusted with, so that 10.05f is a tie.
long long ToTenths(float value) {
    constexpr double SevenDigits = 1e6;
    long long scale = 1;
    // Needs a value above zero, since scaling zero never reaches the limit; Times passes at least
    // 10. For 10.05f the scale stops at 100,000, which gives 1,005,000, and the integer rounding
    // below turns that into 101 tenths.
    while (value * static_cast<double>(scale) < SevenDigits)
        scale *= 10;
    return (std::llround(value * static_cast<double>(scale)) * 10 + scale / 2) / scale;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII only. The bytes of other characters become single tokens, which Highlight appends in
// order, so such text comes out unchanged.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Gives the index just past the run, or `from` itself when the first character does not belong.
std::size_t EndOfRun(std::string_view text, std::size_t from, bool (*belongs)(char)) {
    while (from < text.size() && belongs(text[from]))
        ++from;
    return from;
}

/// The number ("12", "1.5%"), word or other character with which the text starts.
std::string_view FirstToken(std::string_view text) {
    // The text must not be empty, or front() is undefined; Highlight's loop sees to that. Taking
    // at least one character matters as well, because an empty token would keep that loop from
    // ever ending.
    if (!IsDigit(text.front()))
        return text.substr(0, std::max<std::size_t>(1, EndOfRun(text, 0, IsLetter)));
    std::size_t end = EndOfRun(text, 0, IsDigit);
    // A dot counts only with a digit after it, so the full stop in "lasts 3." stays outside the
    // number.
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1]))
        end = EndOfRun(text, end + 1, IsDigit);
    return text.substr(0, text.substr(end).starts_with('%') ? end + 1 : end);
}

} // namespace

std::string Number(int value) {
    constexpr int Group = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // then at 1. Stopping at the first digit avoids "-,123".
    for (int at = static_cast<int>(text.size()) - Group; at > firstDigit; at -= Group)
        text.insert(static_cast<std::size_t>(at), 1, ',');
    return text;
}

std::string Gain(int value) {
    return value < 0 ? Number(value) : "+" + Number(value);
}

std::string Percent(float fraction) {
    return fmt::format("{}%", RoundToInt(fraction * 100));
}

std::string Times(int amount) {
    if (amount < ShortenedFrom)
        return "x" + Number(amount);
    // Whole thousands need no decimal: 12,000 reads "x12K", while 10,050 goes through ToTenths and
    // comes out as 10.1 thousand.
    if (amount % Thousand == 0)
        return fmt::format("x{}K", amount / Thousand);
    return fmt::format("x{}K", Tenths(ToTenths(static_cast<float>(amount) / Thousand), LocalForms::DecimalMark()));
}

std::string Speed(int battleSpeed) {
    return fmt::format("x{}", battleSpeed);
}

std::string Volume(int volume) {
    return volume == 0 ? "Off" : std::to_string(volume);
}

std::string Wait(TimeSpan left) {
    // From an hour up, the seconds are dropped and hours run past 24. Below that, minutes round
    // up, so 61 seconds read "2m", and a span that is over still reads "1m".
    if (left >= Hour)
        return fmt::format("{}h {}m", Whole(left, Hour), left.Minutes());
    return fmt::format("{}m", std::max<std::int64_t>(1, RoundedUp(left, Minute)));
}

std::string Clock(TimeSpan left) {
    // Rounding comes before the choice of units, so half a second short of an hour reads "1h 00m
    // 00s". A negative span reads "0m 00s".
    const TimeSpan shown = TimeSpan::FromSeconds(RoundedUp(left, TimeSpan::FromSeconds(1)));
    if (shown >= Day)
        return fmt::format("{}d {}h", shown.Days(), shown.Hours());
    if (shown >= Hour)
        return fmt::format("{}h {:02}m {:02}s", shown.Hours(), shown.Minutes(), shown.Seconds());
    return fmt::format("{}m {:02}s", shown.Minutes(), shown.Seconds());
}

std::string Ago(TimeSpan since) {
    return since < Minute ? "just now" : Age(since) + " ago";
}

std::string ChatTime(std::string_view at) {
    const std::optional<GameTime> time = LocalForms::ReadAsUtc(at);
    if (!time)
        return "";
    const TimeSpan age = GameClock::DeviceUtc() - *time;
    // A time slightly in the future gives a negative age, which also reads "now".
    return age < Minute ? "now" : Age(age);
}

std::string At(int hour) {
    // The hour is set on the current game date first, because the conversion to local time takes a
    // full moment and not a bare hour.
    return LocalForms::ShortTime(GameClock::ToLocal(GameClock::Now().Date().AddHours(hour)));
}

std::string PayoutTime() {
    return At(Arena::PayoutHour);
}

std::string ArenaWait(TimeSpan left) {
    return "NEXT ATTACK IN " + Clock(left);
}

std::string ShopCountdown(TimeSpan left) {
    return "NEW STOCK IN " + Clock(left);
}

std::string ShopReset(TimeSpan left) {
    return fmt::format("New stock in {}, or now:", Clock(left));
}

std::string ResetsIn(TimeSpan left) {
    return "RESETS IN " + Clock(left);
}

std::string OpensIn(TimeSpan left) {
    return "OPENS IN " + Clock(left);
}

std::string NewTriesIn(TimeSpan left) {
    return "NEW TRIES IN " + Clock(left);
}

std::string EventEnds(TimeSpan left) {
    return "ENDS IN " + Clock(left);
}

std::string EnergyGiftNext(TimeSpan left) {
    return "Next in " + Clock(left);
}

std::string RaidNoEnergy(TimeSpan left) {
    // Clock writes its units in small letters, so they are raised here to match the line.
    return "NOT ENOUGH RAID ENERGY: +1 IN " + Strings::Upper(Clock(left));
}

std::string RaidEnergyIn(TimeSpan left) {
    // Nothing left to wait for is taken to mean that the energy is full.
    return left.Ticks <= 0 ? "RAID ENERGY FULL" : "+1 RAID ENERGY IN " + Clock(left);
}

std::string RestingFor(TimeSpan left) {
    // Hours are the total, so a rest of 26 hours and 5 minutes reads "RESTING 26:05". Seconds are
    // cut off, not rounded up as in Clock.
    return fmt::format("RESTING {}:{:02}", Whole(left, Hour), left.Minutes());
}

// Expects text without tags, since digits inside an existing tag would be coloured too. Words are
// compared whole, so "Challenger" stays plain, while "12.5%" is coloured as one piece.
std::string Highlight(std::string_view text) {
    std::string colored;
    while (!text.empty()) {
        const std::string_view token = FirstToken(text);
        if (IsDigit(token.front()))
            colored += Colored(Green, token);
        else if (token == "Challenge" || token == "Challenged")
            colored += Colored(Yellow, token);
        else
            colored += token;
        text.remove_prefix(token.size());
    }
    return colored;
}

std::string OwnedOfCost(int owned, int cost) {
    // Owning exactly the cost is enough, so only a smaller amount turns red.
    return fmt::format("{} / {}", owned < cost ? Colored(Red, Number(owned)) : Number(owned), Number(cost));
}

} // namespace Quenvarrith::UiText
