/*
 * Lays out a fight as one list: intro, enemies with their power at the given level, and prizes. It
 * keeps no state, and the prizes arrive as finished elements, so the caller decides how they look.
 */
#include "ui/pages/challenges/challenge_info.h"

#include "battle/content/arena.h"
#include "battle/content/roster.h"
#include "battle/growth/progression.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::ChallengeScreen {
namespace {

ElementRef Enemies(const std::vector<std::string>& ids, int level) {
    // One strength, derived from the level, serves the whole group, so differences in the powers
    // shown come from the fighters themselves.
    const FighterProgress strength = Arena::ProgressAtLevel(level);
    const ElementRef faces = Ui::El("challenge-enemies");
    for (const std::string& id : ids) {
        const CharacterDefinition* enemy = GameData::Roster().Find(id);
        // If no id is known, the row is still returned, empty under its heading.
        if (!enemy)
            continue;
        faces->Add(Ui::El("challenge-enemy " + Ui::LineageClass(enemy->Lineage),
                          {Ui::Portrait(*enemy),
                           Ui::Text(UiText::Number(Progression::Power(*enemy, strength)), "challenge-enemy-power")}));
    }
    return faces;
}

} // namespace

ElementRef Info(const std::string& intro, const std::vector<std::string>& enemies, int level,
                const std::vector<ElementRef>& prizes, const std::string& prizeNote) {
    // With no prizes the grid stays empty, but its heading is shown all the same.
    const ElementRef grid = Ui::El("reward-grid challenge-prizes");
    for (const ElementRef& prize : prizes)
        grid->Add(prize);
    return Ui::List("grow challenge-info-list",
                    {
                        intro.empty() ? nullptr : Ui::Text(intro, "challenge-info-intro"),
                        Ui::Text(UiText::EnemiesHeading, "t-eyebrow challenge-info-heading"),
                        Enemies(enemies, level),
                        Ui::Text(UiText::PossibleRewards, "t-eyebrow challenge-info-heading"),
                        prizeNote.empty() ? nullptr : Ui::Text(prizeNote, "t-muted challenge-info-note"),
                        grid,
                    });
}

} // namespace Quenvarrith::ChallengeScreen
