// The player's side of the daily challenges: tries, tiers and rewards.
#include "battle/content/challenges.h"
#include "battle/modes/dailies.h"
#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "battle/support/numeric.h"

#include <algorithm>
#include <utility>

namespace Quenvarrith {

// The highest tier won so far. CanReachTier allows one above it: with 3 cleared, tier 4 is open
// and tier 5 is not.
int PlayerProgress::ChallengeCleared(std::string_view id) const {
    return ChallengeBest.Get(id);
}

// Clamped at both ends, so a stored count above the limit gives 0 and a negative one gives no more
// than a full day's tries.
int PlayerProgress::ChallengeTriesLeft(std::string_view id) const {
    return std::clamp(SaturatingSubtract(Challenges::TriesPerDay, ChallengeTries.Get(id)), 0, Challenges::TriesPerDay);
}

bool PlayerProgress::CanReachTier(const DailyChallenge* challenge, int tier) const {
    return challenge && ChallengesOpen() && challenge->HasTier(tier) && ChallengeCleared(challenge->Id) >= tier - 1;
}

bool PlayerProgress::StartChallenge(const DailyChallenge* challenge, int tier, GameTime now) {
    Tick(now);
    // CanReachTier refuses a null challenge, so it must stay ahead of the tries check, which reads
    // the id.
    if (!Challenges::IsOpen(challenge, Day(now)) || !CanReachTier(challenge, tier) ||
        ChallengeTriesLeft(challenge->Id) == 0)
        return false;
    // The try is spent at the start, so a defeat costs it too.
    ++ChallengeTries[challenge->Id];
    ChallengeUnderway = challenge->Id;
    ChallengeTierUnderway = tier;
    return true;
}

// The tries are not looked at again, because the battle under way may have used the last one.
const DailyChallenge* PlayerProgress::ChallengeBeingFought(const Challenges& challenges) const {
    const DailyChallenge* challenge = ChallengeUnderway ? challenges.Find(*ChallengeUnderway) : nullptr;
    return CanReachTier(challenge, ChallengeTierUnderway) ? challenge : nullptr;
}

DailyReward PlayerProgress::CompleteChallenge(const Challenges& challenges, bool won, const Ids& squad) {
    const DailyChallenge* challenge = ChallengeBeingFought(challenges);
    if (!challenge)
        throw InvalidOperation("There is no challenge under way.");
    // Checked before the battle is cleared away, so a squad that is refused leaves it under way.
    CheckSquad(squad);
    ChallengeUnderway.reset();
    const int tier = std::exchange(ChallengeTierUnderway, 0);
    if (!won)
        return {};

    DailyReward reward = ChallengeReward(*challenge, tier);
    Grant(reward);
    CountDaily(Dailies::ChallengeWins, 1);
    // Added after Grant, so these cores appear in the returned reward without passing through
    // Grant.
    for (const std::string& id : squad)
        reward.EmberCores += GiveScales(id, reward.ScalesEach);
    int& best = ChallengeBest[challenge->Id];
    // Winning a lower tier again keeps the best: 5 stays 5 after a win at 3.
    best = std::max(best, tier);
    return reward;
}

DailyReward PlayerProgress::ChallengeReward(const DailyChallenge& challenge, int tier) {
    return Challenges::RewardFor(challenge, tier);
}

std::optional<DailyReward> PlayerProgress::AutoWinChallenge(const Challenges& challenges,
                                                            const DailyChallenge* challenge, int tier, const Ids& squad,
                                                            GameTime now) {
    // The squad is checked before StartChallenge, so a refusal costs no try. StartChallenge then
    // records the battle that CompleteChallenge looks up.
    Tick(now);
    if (!challenge || ChallengeCleared(challenge->Id) < tier || !SquadAllowed(squad) ||
        !StartChallenge(challenge, tier, now))
        return std::nullopt;
    return CompleteChallenge(challenges, true, squad);
}

} // namespace Quenvarrith
