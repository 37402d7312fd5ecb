/*
 * Finds the roster fighter who represents a campaign, and builds a decoration that shows a
 * fighter's picture.
 */
#include "ui/pages/campaign/campaign_cover.h"

#include "ui/kit/elements.h"
#include "ui/shell/services/game_data.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith {

const CharacterDefinition& CoverOf(const Campaign& campaign) {
    // An empty cover means "kaze". An id the roster lacks falls back to its first character, so
    // the roster must not be empty.
    const CharacterDefinition* cover = GameData::Roster().Find(campaign.Cover.empty() ? "kaze" : campaign.Cover);
    return cover ? *cover : GameData::Roster().Characters.front();
}

ElementRef StandingFigure(const CharacterDefinition& fighter, std::string_view classes) {
    TexturePtr picture = CharacterVisualCatalog::FigureOf(fighter.Id);
    if (!picture)
        return nullptr;
    const ElementRef figure = Ui::Decoration(classes);
    figure->Style().Picture(std::move(picture));
    return figure;
}

} // namespace Quenvarrith
