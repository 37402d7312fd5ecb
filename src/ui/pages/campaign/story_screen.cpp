/*
 * Builds the scene that tells a mission's story: a text card over the picture of the battle's
 * place, with the campaign's cover fighter and the mission's first enemy in two orbs. The ending
 * flag picks the text after the battle and marks the enemy as beaten. What follows the button is
 * left to the caller's callback.
 */
#include "ui/pages/campaign/story_screen.h"

#include "engine/core/strings.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/campaign/campaign_cover.h"
#include "ui/shell/services/game_data.h"

#include <fmt/core.h>

namespace Quenvarrith::StoryScreen {
namespace {

/// A glow in the fighter's colour, in which the fighter stands; an empty glow without one.
ElementRef Orb(std::string_view classes, const CharacterDefinition* fighter) {
    if (!fighter)
        return Ui::Decoration(classes);
    // A fighter without a picture still colours the glow: the figure is null then, but the lineage
    // class is added all the same.
    return Ui::AddClasses(Ui::Decoration(classes, {StandingFigure(*fighter, "orb-figure")}),
                          Ui::LineageClass(fighter->Lineage));
}

/// The mission's first enemy, when the roster knows it.
const CharacterDefinition* Foe(const Mission& mission) {
    return mission.Enemies.empty() ? nullptr : GameData::Roster().Find(mission.Enemies.front());
}

} // namespace

ElementRef Build(int mission, bool ending, const std::string& button, std::function<void()> onContinue) {
    const Campaign& campaign = GameData::Campaign();
    // The mission must belong to the selected campaign, as the result is used without a check.
    const Mission& told = campaign.Get(mission);
    const std::string heading =
        fmt::format("CHAPTER {}  /  {}", told.Chapter, Strings::Upper(campaign.ChapterOf(mission).Title));
    const ElementRef card = Ui::El(
        "story-card", {Ui::Text(heading, "t-eyebrow"),
                       Ui::Text(UiText::MissionNumber(campaign, mission) + "  " + told.Title, "t-h1 story-title"),
                       Ui::List("story-text", {Ui::Text(ending ? told.After : told.Before, "story-body")}),
                       Ui::Named(Ui::Btn(button, "btn btn-primary", std::move(onContinue)), "tut-story")});
    const ElementRef foe = Orb("orb orb-2", Foe(told));
    foe->SetClass("orb-beaten", ending);
    return Ui::Picture("Art/Arenas/" + MissionPlace(campaign.Tier(mission)), "screen story story-scene",
                       {Orb("orb orb-1", &CoverOf(campaign)), foe, card});
}

} // namespace Quenvarrith::StoryScreen
