// How far the tutorial has come, and the supplies that it hands out once.
#include "battle/progress/player_progress.h"

#include "battle/growth/costs.h"
#include "battle/growth/player_levels.h"
#include "battle/support/lists.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {

bool PlayerProgress::AdvanceTutorial(int step, const Roster& roster) {
    if (step <= TutorialStep || step > TutorialDone)
        return false;
    if (BringsStarterSupplies(TutorialStep, step))
        GiveStarterSupplies(roster);
    TutorialStep = step;
    return true;
}

bool PlayerProgress::BringsStarterSupplies(int from, int to) {
    return from < TutorialSuppliesStep && to >= TutorialSuppliesStep;
}

// Enough for each fighter to gain a level and put on bracers, which is what the tutorial teaches next.
void PlayerProgress::GiveStarterSupplies(const Roster& roster) {
    GainXp(std::max(0, Progression::PlayerXpFor(2) - PlayerXp));
    for (const CharacterDefinition* fighter : Owned(roster)) {
        const FighterProgress& record = For(fighter->Id);
        Increase(Training, Progression::LevelCost(record.Level));
        Increase(Gold, Progression::LevelGold(record.Level));
        if (record.GearTier < Progression::MaxGearTier)
            Increase(Pieces[Progression::KindFor(*fighter, record.GearTier, GearPiece::Bracers).Index()],
                     Progression::PieceCost(record.GearTier));
    }
}

void PlayerProgress::FinishTutorial(bool introsToo) {
    TutorialStep = TutorialDone;
    if (introsToo)
        for (const char* intro : TutorialIntros)
            SeeIntro(intro);
}

bool PlayerProgress::SeeIntro(std::string_view id) {
    if (!Contains(TutorialIntros, id) || Contains(TutorialSeen, id))
        return false;
    TutorialSeen.emplace_back(id);
    return true;
}

} // namespace Quenvarrith
