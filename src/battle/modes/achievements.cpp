/*
 * Measures a player's progress against chains of rising targets and pays for the steps reached,
 * one step per claim. The stored count of claimed steps doubles as the index of the next step, so
 * looking up, testing and paying a step all start from it. A claim tests the next step, raises the
 * count and then grants the reward. Separately, the chains can be checked against a roster, which
 * throws at the first fault.
 */
#include "battle/modes/achievements.h"

#include "battle/content/game_content.h"
#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "battle/support/lists.h"

namespace Quenvarrith {
namespace Achievements {

const Achievement* Find(std::string_view id) {
    return FindById(All, id);
}

int Progress(const Achievement& chain, PlayerProgress& progress, const GameContent& content) {
    switch (chain.Measure) {
    case AchievementMeasure::Total: return progress.Totals.Get(chain.Key);
    case AchievementMeasure::StoryMissions: {
        // A key that matches no campaign measures 0 instead of failing.
        const Campaign* campaign = content.CampaignFor(chain.Key);
        return campaign ? progress.ClearedIn(*campaign) : 0;
    }
    case AchievementMeasure::FightersOwned: return static_cast<int>(progress.Owned(content.Roster).size());
    case AchievementMeasure::TeamOwned:
        return CountIf(content.Roster.Characters, [&](const CharacterDefinition& fighter) {
            return NameOf(fighter.Faction) == chain.Key && progress.Owns(fighter.Id);
        });
    case AchievementMeasure::TopLevel: return Top(progress, &FighterProgress::Level);
    case AchievementMeasure::TopRank: return Top(progress, &FighterProgress::Rank);
    case AchievementMeasure::TopGearTier: return Top(progress, &FighterProgress::GearTier);
    case AchievementMeasure::ArenaClimb:
        // Rank 1 is the top, so the climb is counted from the bottom: in an arena of 100, best
        // rank 100 gives 1 and best rank 1 gives 100. A best rank of 0 means none was seen yet,
        // and a rank beyond the arena's size is cut to 0.
        return progress.ArenaBestRank > 0 ? std::max(0, content.Arena.Size - progress.ArenaBestRank + 1) : 0;
    case AchievementMeasure::RaidsFinished: return progress.RaidsCleared;
    case AchievementMeasure::PlayerLevel: return progress.PlayerLevel();
    }
    return 0;
}

// The pointer to member lets one loop serve level, rank and gear tier.
int Top(const PlayerProgress& progress, int FighterProgress::*field) {
    int top = 0;
    for (const FighterProgress& record : progress.Fighters)
        if (record.Unlocked)
            top = std::max(top, record.*field);
    return top;
}

// A count below none, as a server's copy may hold it, has claimed nothing.
int Claimed(const Achievement& chain, const PlayerProgress& progress) {
    return std::max(0, progress.AchievementsClaimed.Get(chain.Id));
}

const AchievementStep* Next(const Achievement& chain, const PlayerProgress& progress) {
    // The cast relies on Claimed being at least 0, since a negative count would turn into a huge
    // index. In a chain of three steps, counts 0 to 2 pick a step, and 3 or more gives null.
    const auto claimed = static_cast<std::size_t>(Claimed(chain, progress));
    return claimed < chain.Steps.size() ? &chain.Steps[claimed] : nullptr;
}

bool CanClaim(const Achievement& chain, PlayerProgress& progress, const GameContent& content) {
    const AchievementStep* step = Next(chain, progress);
    // Progress that has passed several targets still opens just the next step, so the rest take
    // further claims.
    return step && Progress(chain, progress, content) >= step->Target;
}

void Check(const Roster& roster, std::span<const Achievement> chains) {
    for (const Achievement& chain : chains) {
        // Compares addresses: if the lookup by id yields another element, the two share that id.
        // The loop must therefore hold references, as a copy would never match.
        if (FindById(chains, chain.Id) != &chain)
            throw FormatError("Two achievements share the id '" + chain.Id + "'.");
        for (std::size_t i = 0; i < chain.Steps.size(); ++i) {
            // Equal targets are refused too: 5 then 5 fails just as 5 then 4 does.
            if (i > 0 && chain.Steps[i].Target <= chain.Steps[i - 1].Target)
                throw FormatError("Achievement '" + chain.Id + "' needs rising targets.");
            if (const auto& fighter = chain.Steps[i].Reward.FighterId; fighter && !roster.Find(*fighter))
                throw FormatError("Achievement '" + chain.Id + "' pays scales of '" + *fighter +
                                  "', who is not in the roster.");
        }
    }
}

} // namespace Achievements

std::optional<DailyReward> PlayerProgress::ClaimAchievement(const Achievement* chain, const GameContent& content) {
    if (!chain || !Achievements::CanClaim(*chain, *this, content))
        return std::nullopt;
    // Taken before the count goes up, because Next would then return the following step. The
    // reference points into the chain, so changing the progress does not disturb it.
    const DailyReward& reward = Achievements::Next(*chain, *this)->Reward;
    // Counting from Claimed repairs a negative stored value: -3 becomes 1, not -2.
    AchievementsClaimed[chain->Id] = Achievements::Claimed(*chain, *this) + 1;
    Grant(reward);
    return reward;
}

bool PlayerProgress::HasAchievementToClaim(const GameContent& content) {
    return AnyOf(Achievements::All,
                 [&](const Achievement& chain) { return Achievements::CanClaim(chain, *this, content); });
}

} // namespace Quenvarrith
