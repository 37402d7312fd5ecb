/*
 * Checks how numbers, durations, dates, colours and error keys turn into the text a player reads,
 * mostly as tables of a call and its expected words. The rows sit on the edges where rounding, a
 * change of unit or a fallback sets in. Tests on local time first fix the clock and the time zone,
 * since the same moment reads differently elsewhere. The zone is state of the whole process, so
 * Zone sets it and puts the former one back when it goes out of scope.
 */
#include "ui/kit/texts/ui_text.h"

#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "support/client/expected_texts.h"
#include "support/client/test_device.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/game_clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Quenvarrith::UiText {
namespace {

using Testing::ExpectTexts;

constexpr TimeSpan Seconds(int count) {
    return TimeSpan::FromSeconds(count);
}

TEST(TextFormats, Numbers) {
    // Percent rounds a half to the even neighbour: 12.5 gives 12, 13.5 gives 14 and 14.5 gives 14
    // again. Times writes a number in full up to 9,999, then in thousands with one decimal, which
    // is dropped when it is zero: 10,950 rounds to 11.0 and reads "x11K".
    ExpectTexts({
        {Number(0), "0"},
        {Number(-150), "-150"},
        {Number(-1500), "-1,500"},
        {Number(1234567), "1,234,567"},
        {Percent(0.125f), "12%"},
        {Percent(0.135f), "14%"},
        {Percent(0.145f), "14%"},
        {Percent(0.005f), "0%"},
        {Percent(1.05f - 1), "5%"},
        {Times(9999), "x9,999"},
        {Times(10000), "x10K"},
        {Times(10001), "x10K"},
        {Times(10050), "x10.1K"},
        {Times(10950), "x11K"},
        {Times(12345), "x12.3K"},
        {Volume(0), "Off"},
        {SummonAllCost(1), "SUMMON ALL"},
        {SummonAllCost(2), "SUMMON ALL  /  2×"},
        {SummonMaxed(1), "MAX RANK: +1 EMBER CORE"},
        {SummonAllScales(1200), "+1,200 SCALES"},
    });
}

TEST(TextFormats, Durations) {
    // Wait rounds up to whole minutes, is at least one minute and doesn't carry: 3,541 seconds are
    // just over 59 minutes and read "60m", not "1h 0m". Clock rounds up to whole seconds, so a
    // single tick past 59 seconds gives "1m 00s". Ago rounds down: 3,599 seconds are still "59m
    // ago". Half an hour into 1 December the login month is still November, and a chest's month
    // that can't be read is shown as it came.
    ExpectTexts({
        {Wait(Seconds(-5)), "1m"},
        {Wait(Seconds(3541)), "60m"},
        {Wait(Seconds(3600)), "1h 0m"},
        {Wait(Seconds(90300)), "25h 5m"},
        {Clock(Seconds(-5)), "0m 00s"},
        {Clock(Seconds(59) + TimeSpan{1}), "1m 00s"},
        {Clock(Seconds(3600)), "1h 00m 00s"},
        {Clock(Seconds(86399)), "23h 59m 59s"},
        {Clock(Seconds(100000)), "1d 3h"},
        {Ago(Seconds(-5)), "just now"},
        {Ago(Seconds(3599)), "59m ago"},
        {Ago(Seconds(86399)), "23h ago"},
        {Ago(Seconds(86400)), "1d ago"},
        {RestingFor(Seconds(3900)), "RESTING 1:05"},
        {RaidNoEnergy(Seconds(61)), "NOT ENOUGH RAID ENERGY: +1 IN 1M 01S"},
        {LoginMonthTitle(GameTime::From(2026, 12, 1, 0, 30)), "LOGIN REWARDS: NOVEMBER"},
        {ChestTitle("2026-02"), "WAR CHEST: FEBRUARY"},
        {ChestTitle("soon"), "WAR CHEST: soon"},
    });
}

/// What the chat says to a player muted until the given time.
std::string Muted(const char* until) {
    ChatStatus status;
    status.Why = "muted";
    status.MutedUntil = until;
    return ChatCannot(status);
}

TEST(TextFormats, TimesAreThePlayersOwnAndInvariantWithoutTheLocale) {
    const Testing::TestDevice device;
    // No such locale exists, so the names of months and the separators must come out right without
    // one.
    Device::Identify({.Locale = "xx_NOWHERE.UTF-8"});
    Testing::TestDevice::SetClock(GameTime::From(2026, 12, 5, 12), TimeSpan::FromHours(2));
    // The game's clock is set to the same moment as the device's, so both agree that it is 12:00
    // UTC, or 14:00 for this player.
    GameClock::Sync(GameTime::From(2026, 12, 5, 12).Ticks);
    // A chat time without a zone counts as local: 13:00 is 11:00 UTC, an hour ago. An offset is
    // honoured: 06:00 at -03:00 is 09:00 UTC, three hours ago. A time still to come reads "now".
    // The mute until 22:05 UTC ends after local midnight, so its date moves to 6 December. Two
    // hours added to the last second of 9999 would leave the calendar, and that text names no end.
    ExpectTexts({
        {PayoutTime(), "21:00"},
        {ArenaError("none"), "No attacks left today. More come at 03:00."},
        {Times(10500), "x10.5K"},
        {ChatTime("2026-12-05T11:55:00.0000000Z"), "5m"},
        {ChatTime("2026-12-05T06:00:00-03:00"), "3h"},
        {ChatTime("2026-12-05T13:00:00"), "1h"},
        {ChatTime("2026-12-05T12:01:00Z"), "now"},
        {ChatTime("yesterday"), ""},
        {Muted("2026-12-05T22:05:00Z"), "You're muted from chat until Dec 6, 12:05 AM for breaking the chat rules."},
        {Muted("9999-12-31T23:59:59Z"), "You're muted from chat for breaking the chat rules."},
        {Muted(""), "You're muted from chat for breaking the chat rules."},
    });
}

/// The rules of TZ, or nothing where it is not set.
std::optional<std::string> ZoneRules() {
    const char* rules = std::getenv("TZ");
    // The value is copied because the pointer from getenv may go stale with the next setenv. An
    // unset variable stays distinct from an empty one.
    return rules ? std::optional<std::string>(rules) : std::nullopt;
}

void SetZoneRules(const std::optional<std::string>& rules) {
    if (rules)
        setenv("TZ", rules->c_str(), 1);
    else
        unsetenv("TZ");
    // Makes the C library read TZ again; a changed variable alone need not reach its local time
    // functions.
    tzset();
}

/// The device's zone, for as long as it lives; then the one from before.
class Zone {
public:
    // The old rules are read in the initializer, before the body overwrites them.
    explicit Zone(const char* rules) : before(ZoneRules()) { SetZoneRules(rules); }
    ~Zone() { SetZoneRules(before); }
    // A copy would put the old rules back a second time, perhaps while another zone is in force.
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

private:
    std::optional<std::string> before;
};

TEST(TextFormats, AZoneForATestPutsBackWhateverWasThere) {
    const std::optional<std::string> outside = ZoneRules();
    // Both cases matter: a variable that was set must get its value back, and one that was not set
    // must be removed again.
    for (const std::optional<std::string>& before :
         {std::optional<std::string>("UTC0"), std::optional<std::string>()}) {
        SetZoneRules(before);
        { const Zone zone("EST5EDT"); }
        EXPECT_EQ(ZoneRules(), before) << before.value_or("unset");
    }
    // Puts back the real rules by hand, since Zone itself is what is being tried out here.
    SetZoneRules(outside);
}

TEST(TextFormats, AMuteEndsInTheLocalTimeOfItsOwnDay) {
    const Testing::TestDevice device;
    const Zone newYork("EST5EDT,M3.2.0,M11.1.0"); // Summer time begins on 14 March 2027.
    const GameTime now = GameTime::From(2027, 3, 10, 12);
    // Ticks are tenths of a microsecond, so the division by 10 gives microseconds since the Unix
    // epoch. No fixed offset is passed, which leaves the zone above in force.
    WallClock::Simulate((now.Ticks - GameTime::UnixEpochTicks) / 10, std::nullopt);
    // The offset is that of the day named, not of today: 17:00 UTC is 12:00 PM on 10 March, but
    // 1:00 PM on 15 March, although the clock still stands in winter time.
    ExpectTexts({
        {Muted("2027-03-10T17:00:00Z"), "You're muted from chat until Mar 10, 12:00 PM for breaking the chat rules."},
        {Muted("2027-03-15T17:00:00Z"), "You're muted from chat until Mar 15, 1:00 PM for breaking the chat rules."},
        {Muted("2027-03-15T13:00:00"), "You're muted from chat until Mar 15, 1:00 PM for breaking the chat rules."},
        {ChatTime("2027-03-10T11:00:00Z"), "1h"},
        {ChatTime("2027-03-10T06:00:00"), "1h"},
    });

    const GameTime summer = GameTime::From(2027, 3, 14, 12); // 8:00 AM, after the change at 2:00 AM.
    WallClock::Simulate((summer.Ticks - GameTime::UnixEpochTicks) / 10, std::nullopt);
    // Each time takes the offset that held at that moment. 01:30 is before the change, so 06:30
    // UTC and five and a half hours ago; 03:30 is after it, so 07:30 UTC and four and a half. The
    // summer offset for both would make the first one "6h".
    ExpectTexts({
        {ChatTime("2027-03-14T01:30:00"), "5h"},
        {ChatTime("2027-03-14T03:30:00"), "4h"},
    });
}

TEST(TextFormats, Colors) {
    // The colour covers a number with its percent sign, but neither the plus before it nor the
    // full stop after it. A term is matched as a whole word. What is owned turns red when it falls
    // short of the cost; an exact match is enough.
    ExpectTexts({
        {Highlight("+1.5% for 2."), "+<color=#8BF25B>1.5%</color> for <color=#8BF25B>2</color>."},
        {Highlight("Challenged, not Challenges"), "<color=#FFD24A>Challenged</color>, not Challenges"},
        {OwnedOfCost(3, 1000), "<color=#FF5A5A>3</color> / 1,000"},
        {OwnedOfCost(5, 5), "5 / 5"},
    });
}

TEST(ErrorTexts, KeysAreExactAndTheRestBlameTheConnection) {
    const std::string unreachable = "Couldn't reach the server. Check your connection and try again.";
    // Case and spaces count: "LIMIT" and "wait " match no key. The arena has its own fallback
    // text, while the login and the name share the one on the connection.
    ExpectTexts({
        {LoginError("wrong"), "That code isn't right. Check the email and try again."},
        {LoginError("LIMIT"), unreachable},
        {NameError(""), unreachable},
        {ChatError("long"), "That's too long. Keep it under 200 characters."},
        {StoreError("cap"), "This month's 8 Rally days are all used. More next month."},
        {ArenaError("wait "), ArenaOffline},
    });
}

TEST(ErrorTexts, NameChangeWait) {
    const auto note = [](int hours) {
        ChatStatus status;
        status.NameChangeIn = hours;
        // No wait gives no note at all; "none" merely lets that case stand in the same table as
        // the others.
        return NameSettingNote(status).value_or("none");
    };
    // From hours to days the wait is rounded up, so a player isn't told too short a time: 25 hours
    // read as 2 days, the same as 48.
    ExpectTexts({
        {note(0), "none"},
        {note(23), "You can change your name again in 23 hours."},
        {note(25), "You can change your name again in 2 days."},
        {note(48), "You can change your name again in 2 days."},
    });
}

} // namespace
} // namespace Quenvarrith::UiText
