#include "ui/pages/blitz/blitz_crowd.h"

#include "ui/kit/elements.h"
#include "view/fighters/character_visual_catalog.h"

#include <algorithm>
#include <array>

namespace Quenvarrith::BlitzScreen {
namespace {

struct Place {
    float Offset; ///< From the crowd's outer edge, in percent.
    float Height; ///< In percent of the crowd.
};

// The leader stands tall at the front; the others fall back and shrink behind.
constexpr std::array<Place, 5> Places = {{{12, 98}, {0, 82}, {28, 86}, {40, 72}, {50, 68}}};

} // namespace

ElementRef Crowd(const std::vector<std::string>& fighterIds, bool rival) {
    const ElementRef crowd = Ui::Decoration(rival ? "blitz-crowd blitz-crowd-rival" : "blitz-crowd blitz-crowd-own");
    const int count = std::min(static_cast<int>(fighterIds.size()), static_cast<int>(Places.size()));
    // Later siblings lie on top, so the leader goes in last.
    for (int index = count - 1; index >= 0; --index) {
        TexturePtr picture = CharacterVisualCatalog::FigureOf(fighterIds[index]);
        if (!picture)
            continue;
        const ElementRef figure = Ui::Decoration("blitz-figure");
        figure->Style().Picture(std::move(picture)).Height(Percent(Places[index].Height));
        if (rival)
            figure->Style().Left(Percent(Places[index].Offset)).Scale(-1, 1);
        else
            figure->Style().Right(Percent(Places[index].Offset));
        crowd->Add(figure);
    }
    return crowd;
}

} // namespace Quenvarrith::BlitzScreen
