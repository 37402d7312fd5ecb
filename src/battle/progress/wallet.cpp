// What goes into the wallet and out of it, and the counters that objectives and achievements read.
#include "battle/progress/player_progress.h"

#include "battle/content/events.h"
#include "battle/growth/costs.h"
#include "battle/modes/dailies.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {

// Amounts pass through the other methods here rather than straight into the fields, since several
// have a cap, a conversion or a missing record to deal with.
void PlayerProgress::Grant(const DailyReward& reward, GameTime now) {
    if (reward.Xp > 0)
        GainXp(reward.Xp, now);
    Increase(Training, reward.Training);
    Increase(SummonStones, reward.SummonStones);
    Increase(ArenaMedals, reward.ArenaMedals);
    Increase(RaidMarks, reward.RaidMarks);
    Increase(EmberCores, reward.EmberCores);
    Increase(Gold, reward.Gold);
    if (reward.Scrolls)
        AddScrolls(*reward.Scrolls);
    if (reward.Energy > 0)
        GainEnergy(reward.Energy);
    if (reward.FighterId)
        GiveScales(*reward.FighterId, reward.FighterScales);
    if (reward.PiecesEach != 0) {
        // The role and grade are settled once, on a copy, so that every piece in the loop lands in
        // the same set of gear.
        const DailyReward withGear = WithGear(reward);
        for (const GearPiece piece : Progression::AllGearPieces)
            Increase(Pieces[withGear.Gear(piece).Index()], reward.PiecesEach);
    }
}

DailyReward PlayerProgress::WithGear(DailyReward reward) const {
    if (!reward.GearRole)
        reward.GearRole = Progression::RoleOfDay(DailyDay.value_or(""));
    reward.GearGrade = reward.GearGrade.value_or(GearGrade::Common);
    return reward;
}

void PlayerProgress::AddScrolls(std::span<const int> scrolls) {
    IncreaseEach(AbilityScrolls, scrolls);
}

// Returns the cores given in place of scales, or 0 when the scales were kept or there were none.
// Only an unlocked fighter at the highest rank turns them into cores.
int PlayerProgress::GiveScales(std::string_view id, int scales) {
    if (scales <= 0)
        return 0;
    FighterProgress& record = For(id);
    if (!record.Unlocked || record.Rank < Progression::MaxRank) {
        Increase(record.Scales, scales);
        return 0;
    }
    // Rounds up without first adding to `scales`, which could overflow. At 10 scales per core, 10
    // scales give 9 / 10 + 1 = 1 core and 11 give 10 / 10 + 1 = 2.
    const int cores = (scales - 1) / Summons::ScalesPerCore + 1;
    Increase(EmberCores, cores);
    return cores;
}

void PlayerProgress::CountDaily(std::string_view id, int amount) {
    int& count = DailyCounts[id];
    // A negative stored count restarts from 0, so it cannot swallow new progress.
    count = SaturatingAdd(std::max(0, count), amount);
    CountTotal(id, amount);
}

void PlayerProgress::CountTotal(std::string_view id, int amount) {
    Increase(Totals[id], amount);
    // A day's activity is kept only while a daily day is set, and only for events that earn
    // activity points.
    if (DailyDay && Events::ActivityPoints(id) != 0)
        Increase(ActivityOn(*DailyDay)[id], amount);
}

OrderedMap<int>& PlayerProgress::ActivityOn(std::string_view day) {
    std::optional<OrderedMap<int>>& counters = Activity[day];
    // A day that is absent or stored as null gets an empty map here, so callers can always write
    // to the result.
    return counters ? *counters : counters.emplace();
}

void PlayerProgress::GainEnergy(int amount) {
    Energy = std::min(EnergyCeiling, SaturatingAdd(Energy, amount));
}

void PlayerProgress::SpendGold(int amount) {
    Gold = SaturatingSubtract(Gold, amount);
    CountDaily(Dailies::GoldSpent, amount);
}

void PlayerProgress::SpendCores(int amount) {
    EmberCores = SaturatingSubtract(EmberCores, amount);
    // Spent cores have no daily counter, unlike gold, which `CountDaily` adds to both the day and
    // the total.
    CountTotal(CoresSpent, amount);
}

} // namespace Quenvarrith
