/*
 * Prices each use of ember cores, decides whether a use would gain the player anything, and
 * carries it out. UseCores brings the progress up to date, asks CanUseCores, takes the price and
 * only then changes the counter or clock concerned. CoresWouldHelp and UseCores each switch over
 * the uses, so a new use needs a case in both, and a price if the default does not suit.
 */
#include "battle/modes/cores.h"

#include "battle/content/challenges.h"
#include "battle/content/events.h"
#include "battle/content/raids.h"
#include "battle/progress/player_progress.h"
#include "battle/support/lists.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {

int Cores::Cost(CoreUse use) {
    switch (use) {
    case CoreUse::Energy: return 20;
    case CoreUse::ArenaAttacks:
    case CoreUse::RaidEnergy: return 3;
    case CoreUse::ArenaWait: return 1;
    default: return 2;
    }
}

bool PlayerProgress::CoresWouldHelp(CoreUse use, GameTime now, const CoreSubject& subject) const {
    // Binds by position, so the names here must follow the field order of CoreSubject.
    const auto& [campaign, mission, challenge, run] = subject;
    switch (use) {
    // The whole refill has to fit under the ceiling. With a cap of 60 and a ceiling of 200, it is
    // allowed at 140 energy and refused at 141.
    case CoreUse::Energy: return SaturatingAdd(Energy, EnergyCap()) <= EnergyCeiling;
    case CoreUse::Mission:
        return campaign && CanAttempt(*campaign, mission) && IsCleared(*campaign, mission) &&
               WinsLeftToday(*campaign, mission) <= 0;
    case CoreUse::Challenge: return challenge && ChallengesOpen() && ChallengeTriesLeft(challenge->Id) <= 0;
    case CoreUse::Event: return run && EventsOpen() && EventTriesLeft(*run) <= 0;
    case CoreUse::ArenaAttacks: return ArenaAttacksLeft() <= 0;
    // Skipping the wait is offered only while attacks remain, since without one there is nothing
    // to wait for.
    case CoreUse::ArenaWait: return ArenaAttacksLeft() > 0 && now < ArenaReadyAt;
    case CoreUse::BlitzRest:
        return BlitzOpen() && !BlitzSquad &&
               AnyOf(BlitzRestUntil, [now](const auto& rest) { return rest.second > now; });
    case CoreUse::RaidEnergy: return RaidsOpen() && RaidEnergy < Raids::MaxEnergy;
    }
    return false;
}

bool PlayerProgress::CanUseCores(CoreUse use, GameTime now, const CoreSubject& subject) const {
    return EmberCores >= Cores::Cost(use) && CoresWouldHelp(use, now, subject);
}

bool PlayerProgress::UseCores(CoreUse use, GameTime now, const CoreSubject& subject) {
    Tick(now);
    if (!CanUseCores(use, now, subject))
        return false;
    SpendCores(Cores::Cost(use));
    // The pointers in the subject need no check here, because CoresWouldHelp refuses these uses
    // when theirs is null.
    switch (use) {
    case CoreUse::Energy:
        GainEnergy(EnergyCap());
        EnergyCounted = now;
        break;
    case CoreUse::Mission: MissionWins.Erase(WinsKey(*subject.Campaign, subject.Mission)); break;
    case CoreUse::Challenge: ChallengeTries.Erase(subject.Challenge->Id); break;
    // Only the tries are reset; the points and best tier of the run stay.
    case CoreUse::Event: Join(*subject.Run).Tries = 0; break;
    // New attacks also end the wait, which could otherwise still hold back the first of them.
    case CoreUse::ArenaAttacks: ArenaAttacks = 0; [[fallthrough]];
    case CoreUse::ArenaWait: ArenaReadyAt = {}; break;
    case CoreUse::BlitzRest: BlitzRestUntil.clear(); break;
    case CoreUse::RaidEnergy:
        RaidEnergy = Raids::MaxEnergy;
        RaidEnergyCounted = now;
        break;
    }
    return true;
}

} // namespace Quenvarrith
