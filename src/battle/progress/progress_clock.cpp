// The calendar of the progress and what time does to it. Resets compare keys, never times, as the server's do.
#include "battle/progress/player_progress.h"

#include "battle/content/raids.h"
#include "battle/modes/blitz.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

// The document states this number on its own. The build fails if it departs from the raid cap, so
// a new game starts with a full gauge.
static_assert(ProgressDocument::StartingRaidEnergy == Raids::MaxEnergy);

/// The time on a clock whose midnight is the daily reset.
GameTime SinceReset(GameTime now) {
    // With a ResetHour of 1, 00:30 on the 5th becomes 23:30 on the 4th and still belongs to that
    // day.
    return now.AddHours(-PlayerProgress::ResetHour);
}

/// How a gauge fills up.
struct Refill {
    int Cap = 0;
    int Amount = 0;
    TimeSpan Every;

    bool Runs(int held, GameTime counted) const { return held < Cap && counted.Ticks > 0; }

    TimeSpan UntilNext(int held, GameTime counted, GameTime now) const {
        // An overdue refill shows as zero until CatchUp pays it, and a counted time ahead of now
        // shows at most one interval.
        return Runs(held, counted) ? std::clamp(counted + Every - now, TimeSpan{}, Every) : TimeSpan{};
    }

    /// Keeps the part of an interval that has already run, unless the gauge is full.
    void CatchUp(int& held, GameTime& counted, GameTime now) const {
        // A full gauge, a clock never set or one ahead of now only restarts the count; held stays
        // as it is, even above the cap.
        if (!Runs(held, counted) || counted > now) {
            counted = now;
            return;
        }
        // With a cap of 24, 20 held and 2 an hour, 90 minutes pay one refill: held becomes 22 and
        // counted moves on by one hour, leaving 30 minutes toward the next.
        const std::int64_t refills = (now - counted).Ticks / Every.Ticks;
        held = static_cast<int>(std::min<std::int64_t>(Cap, held + Amount * refills));
        counted = held < Cap ? counted + Every * refills : now;
    }
};

constexpr Refill RaidRefill{Raids::MaxEnergy, 1, Raids::EnergyRefill};

Refill CampaignRefill(const PlayerProgress& progress) {
    return {progress.EnergyCap(), PlayerProgress::EnergyPerRefill, PlayerProgress::EnergyRefill};
}

void StartDay(PlayerProgress& progress, std::string day) {
    progress.DailyDay = std::move(day);
    progress.DailyCounts.clear();
    progress.DailyClaimed.clear();
    progress.ChallengeTries.clear();
    progress.MissionWins.clear();
    progress.ArenaAttacks = 0;
    progress.BlitzStreak = 0;
    // A fight under way across the reset still needs its rival, so the rival and the offers stay.
    if (!progress.BlitzSquad) {
        progress.Rival.reset();
        progress.BlitzOffers.clear();
    }
}

void StartPeriod(PlayerProgress& progress, std::string period) {
    progress.RefreshPeriod = std::move(period);
    // Points and best last beyond the period; only the tries start over.
    for (auto& [run, standing] : progress.EventRuns)
        standing.Tries = 0;
    progress.ShopStock.clear();
    progress.ShopRefreshes = 0;
    progress.ShopBought.clear();
}

} // namespace

std::string PlayerProgress::Day(GameTime now) {
    return SinceReset(now).DayKey();
}

std::string PlayerProgress::Period(GameTime now) {
    return Day(now) + ' ' + std::to_string(SinceReset(now).Hour() / RefreshHours);
}

std::string PlayerProgress::Month(GameTime now) {
    return SinceReset(now).MonthKey();
}

int PlayerProgress::DaysInMonth(GameTime now) {
    return SinceReset(now).DaysInMonth();
}

TimeSpan PlayerProgress::UntilRefresh(GameTime now) {
    constexpr TimeSpan Length = TimeSpan::FromHours(RefreshHours);
    // At 08:00 the shifted time is 07:00, one hour into its period, so five hours remain. On the
    // boundary itself a full period remains, not zero.
    return {Length.Ticks - SinceReset(now).TimeOfDay().Ticks % Length.Ticks};
}

TimeSpan PlayerProgress::UntilReset(GameTime now) {
    return TimeSpan::FromDays(1) - SinceReset(now).TimeOfDay();
}

TimeSpan PlayerProgress::UntilNextEnergy(GameTime now) const {
    return CampaignRefill(*this).UntilNext(Energy, EnergyCounted, now);
}

TimeSpan PlayerProgress::UntilNextRaidEnergy(GameTime now) const {
    return RaidRefill.UntilNext(RaidEnergy, RaidEnergyCounted, now);
}

// Gauges come first, so that elapsed time counts against the cap held before a new week's grants
// can raise the level. An unset key differs from every string, so the first tick starts all three.
void PlayerProgress::Tick(GameTime now) {
    CampaignRefill(*this).CatchUp(Energy, EnergyCounted, now);
    RaidRefill.CatchUp(RaidEnergy, RaidEnergyCounted, now);
    if (std::string day = Day(now); DailyDay != day)
        StartDay(*this, std::move(day));
    if (std::string week = Blitz::Week(now); BlitzWeek != week)
        StartBlitzWeek(std::move(week));
    if (std::string period = Period(now); RefreshPeriod != period)
        StartPeriod(*this, std::move(period));
}

void PlayerProgress::StartBlitzWeek(std::string week) {
    // Must be read before the resets below wipe the week's points and claims. With 2 claimed and 3
    // waiting, the loop pays indexes 2, 3 and 4.
    const int unclaimed = BlitzWeek ? BlitzMilestonesWaiting() : 0;
    for (int i = 0; i < unclaimed; ++i)
        Grant(Blitz::Milestones[BlitzMilestonesClaimed + i].Reward);
    BlitzWeek = std::move(week);
    BlitzWeekPoints = 0;
    BlitzMilestonesClaimed = 0;
}

void PlayerProgress::RestartEnergyClockIfFull(GameTime now) {
    // Energy may stand above the cap, so a test for equality would miss it.
    if (Energy >= EnergyCap())
        EnergyCounted = now;
}

} // namespace Quenvarrith
