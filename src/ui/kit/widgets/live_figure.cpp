#include "ui/kit/widgets/live_figure.h"

#include "view/fighters/character_visual_catalog.h"
#include "view/fighters/turntable.h"

namespace Quenvarrith {

LiveFigure::LiveFigure(std::string fighterId, Shot shot, std::string_view classes) : Element(classes) {
    SetPickable(false);
    On(EventType::Attach, [this, id = std::move(fighterId), shot] { Film(id, shot); });
    On(EventType::Detach, [this] {
        Style().Picture(nullptr);
        moving = {};
        table.reset();
    });
}

LiveFigure::~LiveFigure() = default;

void LiveFigure::Film(const std::string& fighterId, const Shot& shot) {
    table = Turntable::Create(fighterId, shot.Width, shot.Height, shot.Turning, shot.SideTurn);
    Style().Picture(table ? table->Picture() : CharacterVisualCatalog::FigureOf(fighterId));
    // Only the figure's own box is drawn again as it moves.
    if (table)
        moving = table->PictureMoved().Connect([this] { RepaintPicture(); });
    SetClass("figure-flat", !table);
}

} // namespace Quenvarrith
