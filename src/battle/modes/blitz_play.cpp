// The player's side of blitz: rivals on offer, the streak, resting fighters, and what the points buy.
#include "battle/content/events.h"
#include "battle/modes/blitz.h"
#include "battle/modes/dailies.h"
#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "battle/support/numeric.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

// The squad and the rival are set together by StartBlitz and must go together, as CompleteBlitz
// needs both.
void EndFight(PlayerProgress& progress) {
    progress.BlitzSquad.reset();
    progress.Rival.reset();
}

// Leaving a fight counts as losing it. With no fight underway the streak is kept, so looking for
// rivals between wins costs nothing.
void ForfeitFightUnderway(PlayerProgress& progress) {
    if (!progress.BlitzSquad)
        return;
    EndFight(progress);
    progress.BlitzStreak = 0;
}

} // namespace

TimeSpan PlayerProgress::BlitzRestLeft(std::string_view id, GameTime now) const {
    // A rest that is already over gives a negative difference; cutting it to zero is what lets
    // BlitzRested test for equality.
    return std::max(TimeSpan{}, BlitzRestUntil.Get(id) - now);
}

bool PlayerProgress::BlitzRested(std::string_view id, GameTime now) const {
    return BlitzRestLeft(id, now) == TimeSpan{};
}

bool PlayerProgress::FindBlitzRival(const Roster& roster, int seed, GameTime now) {
    // Rivals already on offer cannot be drawn anew until StartBlitz clears them. The refusal comes
    // before the forfeit, so it leaves a running fight and its streak alone.
    if (!BlitzOpen() || !BlitzOffers.empty())
        return false;
    ForfeitFightUnderway(*this);
    BlitzOffers = Blitz::Offer(roster, seed, now);
    return true;
}

void PlayerProgress::StartBlitz(const Roster& roster, const Ids& squad, int pick, GameTime now) {
    Tick(now);
    if (!BlitzOpen() || pick < 0 || pick >= std::ssize(BlitzOffers))
        throw InvalidOperation("There is no such Blitz rival to fight.");
    CheckSquad(squad);
    // The whole squad is tested before the streak, the rival or any rest time changes, so a
    // resting fighter does not cost the player the streak.
    for (const std::string& id : squad)
        if (!BlitzRested(id, now))
            throw InvalidOperation("'" + id + "' is still resting from a Blitz fight.");

    // Starting over an unfinished fight gives up its streak. This must precede the fitting below,
    // so that the new rival is matched to streak 1.
    if (BlitzSquad)
        BlitzStreak = 0;
    // The rival is fitted to the streak that a win would reach: after 2 wins it is the third, at
    // 78 percent of the squad's power.
    Rival = Blitz::Against(roster, BlitzOffers[pick], static_cast<int>(squad.size()),
                           Blitz::SquadPower(roster, *this, squad), SaturatingAdd(BlitzStreak, 1));
    // Rest begins with the fight, so it applies whether the fight is won, lost or abandoned.
    for (const std::string& id : squad)
        BlitzRestUntil[id] = now + Blitz::Rest;
    BlitzSquad.emplace(squad.begin(), squad.end());
    // Cleared last because the picked offer is read above; an empty list also allows the next
    // search.
    BlitzOffers.clear();
}

PlayerProgress::Ids PlayerProgress::BlitzSquadIds() const {
    Ids ids;
    if (BlitzSquad)
        for (const std::optional<std::string>& id : *BlitzSquad)
            ids.push_back(id.value_or(""));
    return ids;
}

int PlayerProgress::CompleteBlitz(const Roster& roster, bool won) {
    if (!BlitzSquad || !Rival)
        throw InvalidOperation("There is no Blitz fight to complete.");
    // Must be read before the fight ends, since both paths below clear the squad.
    const int squadPower = Blitz::SquadPower(roster, *this, BlitzSquadIds());
    if (!won) {
        ForfeitFightUnderway(*this);
        return 0;
    }

    EndFight(*this);
    // The streak goes up before the points are worked out, so a first win at full strength pays 10
    // rather than 5.
    Increase(BlitzStreak, 1);
    BlitzBest = std::max(BlitzBest, BlitzStreak);
    CountDaily(Dailies::BlitzWins, 1);
    const int points = Blitz::PointsFor(BlitzStreak, squadPower, Blitz::StrongestSquadPower(roster, *this));
    Increase(BlitzPoints, points);
    // Kept apart from the spendable points, so buying in the shop does not take milestones away.
    Increase(BlitzWeekPoints, points);
    return points;
}

int PlayerProgress::BlitzMilestonesWaiting() const {
    int reached = 0;
    // Each comparison adds 1 when true: 130 points reach the milestones at 50 and 125, and with
    // one claimed, one is waiting.
    for (const BlitzMilestone& milestone : Blitz::Milestones)
        reached += BlitzWeekPoints >= milestone.Points;
    return std::max(0, SaturatingSubtract(reached, BlitzMilestonesClaimed));
}

std::optional<DailyReward> PlayerProgress::ClaimBlitzMilestones(GameTime now) {
    Tick(now);
    if (BlitzMilestonesWaiting() == 0)
        return std::nullopt;
    DailyReward sum;
    // A count held below zero claims from the first milestone on.
    BlitzMilestonesClaimed = std::max(BlitzMilestonesClaimed, 0);
    // Raising the count also shrinks what is waiting, which ends the loop. At most as many
    // milestones can be reached as exist, so the index stays within the list.
    while (BlitzMilestonesWaiting() > 0)
        sum = Events::Sum(sum, Blitz::Milestones.at(BlitzMilestonesClaimed++).Reward);
    sum = WithGear(sum);
    Grant(sum, now);
    return sum;
}

bool PlayerProgress::BuyBlitz(std::string_view id) {
    const BlitzOffer* offer = Blitz::Find(id);
    // Points equal to the cost are enough, and a refused purchase changes nothing.
    if (!offer || BlitzPoints < offer->Cost)
        return false;
    BlitzPoints -= offer->Cost;
    Grant(offer->Reward);
    return true;
}

} // namespace Quenvarrith
