// The player's side of the campaigns: what is open, what a battle costs and pays, and auto wins.
#include "battle/progress/player_progress.h"

#include "battle/content/campaign.h"
#include "battle/content/challenges.h"
#include "battle/content/raids.h"
#include "battle/modes/blitz.h"
#include "battle/modes/dailies.h"
#include "battle/support/errors.h"
#include "battle/support/lists.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {
namespace {

/// Fills in the ember cores that were given in place of scales.
void Pay(PlayerProgress& progress, Rewards& rewards, const PlayerProgress::Ids& squad) {
    Increase(progress.SummonStones, rewards.SummonStones);
    Increase(progress.Training, rewards.Training);
    Increase(progress.Gold, rewards.Gold);
    IncreaseEach(progress.Pieces, rewards.Pieces);
    progress.AddScrolls(rewards.Scrolls);
    for (const std::string& id : squad)
        rewards.EmberCores += progress.GiveScales(id, rewards.Scales);
    if (rewards.FeaturedId)
        rewards.EmberCores += progress.GiveScales(*rewards.FeaturedId, rewards.FeaturedScales);
}

// Runs on a first clear only, as CompleteMission decides it. That keeps a side's label from being
// listed twice and means MissionsCleared can only rise here. Since the count is a high mark,
// storing 7 also makes missions 1 to 6 count as cleared, sides excepted.
void MarkCleared(PlayerProgress& progress, const Campaign& campaign, int mission) {
    if (campaign.IsSide(mission))
        progress.SidesIn(campaign).push_back(campaign.Label(mission));
    else if (campaign.IsMain())
        progress.MissionsCleared = mission;
    else
        progress.Campaigns[campaign.Id].MissionsCleared = mission;
}

// FeaturedId is not merged, so a sum keeps the one from its first win.
void Add(Rewards& sum, const Rewards& more) {
    Increase(sum.Training, more.Training);
    Increase(sum.Gold, more.Gold);
    IncreaseEach(sum.Pieces, more.Pieces);
    IncreaseEach(sum.Scrolls, more.Scrolls);
    Increase(sum.Scales, more.Scales);
    Increase(sum.FeaturedScales, more.FeaturedScales);
    Increase(sum.SummonStones, more.SummonStones);
    Increase(sum.EmberCores, more.EmberCores);
}

} // namespace

// A player who has cleared nothing is treated as having reached mission 1, so gold amounts based
// on the reach never start from 0.
int PlayerProgress::ShopReach() const {
    return std::max(1, MissionsCleared);
}

bool PlayerProgress::ChallengesOpen() const {
    return MissionsCleared >= Challenges::UnlockAfterMissions;
}

bool PlayerProgress::BlitzOpen() const {
    return MissionsCleared >= Blitz::UnlockAfterMissions;
}

bool PlayerProgress::RaidsOpen() const {
    return MissionsCleared >= Raids::UnlockAfterMissions;
}

// OpensAfter is measured in missions of the main campaign, whichever campaign is asked about.
bool PlayerProgress::CampaignOpen(const Campaign& campaign) const {
    return campaign.IsMain() || MissionsCleared >= campaign.OpensAfter;
}

// One cleared requirement is enough, not all of them: if a mission requires 4 or 6, clearing 4
// opens it. A mission that is already cleared stays open even when none of its requirements is
// met.
bool PlayerProgress::CanAttempt(const Campaign& campaign, int mission) const {
    if (!campaign.Has(mission) || !CampaignOpen(campaign))
        return false;
    const auto cleared = [&](int battle) { return IsCleared(campaign, battle); };
    const std::vector<int> required = campaign.Requirements(mission);
    return required.empty() || cleared(mission) || AnyOf(required, cleared);
}

// Ordinary missions are compared by number with the high mark, while sides are looked up by label,
// because clearing a later mission says nothing about a side. A campaign with no stored progress
// has nothing cleared.
bool PlayerProgress::IsCleared(const Campaign& campaign, int mission) const {
    if (!campaign.Has(mission))
        return false;
    if (!campaign.IsSide(mission))
        return ClearedIn(campaign) >= mission;
    if (campaign.IsMain())
        return Contains(SidesCleared, campaign.Label(mission));
    const CampaignProgress* played = Campaigns.Find(campaign.Id);
    return played && Contains(played->SidesCleared, campaign.Label(mission));
}

int PlayerProgress::ClearedIn(const Campaign& campaign) const {
    if (campaign.IsMain())
        return MissionsCleared;
    const CampaignProgress* played = Campaigns.Find(campaign.Id);
    return played ? played->MissionsCleared : 0;
}

std::vector<std::string>& PlayerProgress::SidesIn(const Campaign& campaign) {
    return campaign.IsMain() ? SidesCleared : Campaigns[campaign.Id].SidesCleared;
}

// Sides share the numbering that runs up to AllCount, so asking IsCleared for each number counts
// both sorts.
int PlayerProgress::BattlesCleared(const Campaign& campaign) const {
    int count = 0;
    for (int mission = 1; mission <= campaign.AllCount(); ++mission)
        count += IsCleared(campaign, mission) ? 1 : 0;
    return count;
}

// The main campaign uses the bare label and the others put their id in front, so equal labels in
// two campaigns keep separate counts. UseCores erases by this same key, so a changed format must
// change for all users at once.
std::string PlayerProgress::WinsKey(const Campaign& campaign, int mission) {
    return campaign.IsMain() ? campaign.Label(mission) : campaign.Id + ' ' + campaign.Label(mission);
}

int PlayerProgress::WinsLeftToday(const Campaign& campaign, int mission) const {
    // A mission that the campaign lacks has no key, so no wins are counted against it.
    if (!campaign.Has(mission))
        return WinsPerBattlePerDay;
    // A stored count above the limit gives 0, not a negative number.
    return std::max(0, SaturatingSubtract(WinsPerBattlePerDay, MissionWins.Get(WinsKey(campaign, mission))));
}

// Energy is taken here, before the outcome is known, and CompleteMission gives none back after a
// defeat. AutoWinsAffordable covers both the day's wins and the energy, so one comparison checks
// the two limits.
bool PlayerProgress::StartMission(const Campaign& campaign, int mission, GameTime now) {
    Tick(now);
    if (!campaign.Released(now) || !CanAttempt(campaign, mission) || AutoWinsAffordable(campaign, mission) == 0)
        return false;
    Energy -= EnergyPerBattle;
    CountDaily(Dailies::EnergySpent, EnergyPerBattle);
    GainXp(XpPerBattle, now);
    return true;
}

// All checks that throw come before the first change, so a refused call leaves progress as it was.
Rewards PlayerProgress::CompleteMission(const Campaign& campaign, int mission, bool won, const Ids& squad) {
    if (!CanAttempt(campaign, mission))
        throw InvalidOperation("Mission " + std::to_string(mission) + " is not unlocked.");
    CheckSquad(squad);
    if (!campaign.SquadMeets(mission, squad))
        throw InvalidOperation("Mission " + std::to_string(mission) + " needs more of its team in the squad.");

    Rewards rewards = campaign.RewardsFor(mission, won);
    // Has to be read before MarkCleared, after which the mission would look like a repeat.
    const bool firstClear = won && !IsCleared(campaign, mission);
    if (won) {
        // A boost below 1 counts as 1, so it can never shrink a reward.
        const int boost = std::max(1, CampaignBoost);
        rewards.Training = SaturatingMultiply(rewards.Training, boost);
        rewards.Gold = SaturatingMultiply(rewards.Gold, boost);
        // Assigned after the boost, so summon stones are not multiplied, and this replaces any
        // amount that RewardsFor gave.
        rewards.SummonStones = Summons::StonesPerWin + (firstClear ? Summons::StonesFirstWin : 0);
        CountDaily(Dailies::CampaignWins, 1);
        // Working back from the wins left caps the old count at the limit. With a limit of 5, a
        // stored 2 leaves 3, so 2 is read and 3 is written; a stored 9 leaves 0, so 5 is read and
        // 6 is written.
        const int winsBefore = WinsPerBattlePerDay - WinsLeftToday(campaign, mission);
        MissionWins[WinsKey(campaign, mission)] = winsBefore + 1;
    }
    // Scales for the squad come with the first clear alone. A defeat or a repeat drops them, but
    // FeaturedScales are left in place for Pay.
    if (firstClear)
        MarkCleared(*this, campaign, mission);
    else
        rewards.Scales = 0;
    // Comes after the scales are settled. Pay changes the rewards it is handed, so the caller also
    // sees the cores given in place of scales.
    Pay(*this, rewards, squad);
    return rewards;
}

// The tightest of three limits wins: with 2 wins left and energy for 4 battles, at most 2 are
// affordable. The division drops energy that falls short of a whole battle.
int PlayerProgress::AutoWinsAffordable(const Campaign& campaign, int mission) const {
    return std::min({AutoWinTimes, WinsLeftToday(campaign, mission), Energy / EnergyPerBattle});
}

// The squad is checked before StartMission, so a squad that is turned down costs no energy. Only a
// mission that was cleared by fighting can be won this way, so it never yields a first clear.
std::optional<Rewards> PlayerProgress::AutoWinMission(const Campaign& campaign, int mission, const Ids& squad,
                                                      GameTime now) {
    Tick(now);
    const bool allowed = IsCleared(campaign, mission) && SquadAllowed(squad) && campaign.SquadMeets(mission, squad);
    if (!allowed || !StartMission(campaign, mission, now))
        return std::nullopt;
    return CompleteMission(campaign, mission, true, squad);
}

std::optional<Rewards> PlayerProgress::AutoWinMission(const Campaign& campaign, int mission, int times,
                                                      const Ids& squad, GameTime now) {
    std::optional<Rewards> sum = AutoWinMission(campaign, mission, squad, now);
    // The first win was made above, so counting starts at 1 and AutoWinTimes caps the total. Each
    // pass spends its own energy and daily win; when one is refused, the wins so far are kept.
    for (int wins = 1; sum && wins < std::min(times, AutoWinTimes); ++wins) {
        const std::optional<Rewards> more = AutoWinMission(campaign, mission, squad, now);
        if (!more)
            break;
        Add(*sum, *more);
    }
    return sum;
}

} // namespace Quenvarrith
