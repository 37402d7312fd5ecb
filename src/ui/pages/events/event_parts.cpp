/*
 * Turns an event run and its featured fighter into the pieces that event cards share. A null
 * fighter is allowed throughout: the picture then has no figure and the name is empty.
 */
#include "ui/pages/events/event_parts.h"

#include "battle/content/events.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/elements.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith::EventParts {
namespace {

ElementRef Figure(const CharacterDefinition* featured) {
    TexturePtr picture = featured ? CharacterVisualCatalog::FigureOf(featured->Id) : nullptr;
    // Reached for a missing fighter and for one without a picture; Art then puts a null in its
    // child list.
    if (!picture)
        return nullptr;
    const ElementRef figure = Ui::Decoration("event-figure");
    figure->Style().Picture(std::move(picture));
    return figure;
}

} // namespace

ElementRef Art(const EventRun& run, const CharacterDefinition* featured, ElementList children) {
    const ElementRef art = Ui::Picture("Art/Arenas/" + MissionPlace(run.Place()), "challenge-art event-art",
                                       {Ui::Decoration("map-fill challenge-shade"), Figure(featured)});
    // Added last, so the caller's elements come after the shade and the figure.
    art->Add(children);
    return art;
}

std::string FeaturedName(const CharacterDefinition* featured) {
    return featured ? featured->Name : std::string();
}

} // namespace Quenvarrith::EventParts
