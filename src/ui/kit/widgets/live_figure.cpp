/*
 * Shows a turntable's moving picture of a fighter while the element is attached, or a flat picture
 * when there is no turntable. Attaching creates the table and listens to it, a timer then keeps
 * asking whether the model is delayed, and detaching drops both, so a figure that is attached
 * again starts afresh.
 */
#include "ui/kit/widgets/live_figure.h"

#include "engine/core/resources.h"
#include "ui/kit/elements.h"
#include "ui/kit/texts/ui_text.h"
#include "view/fighters/character_visual_catalog.h"
#include "view/fighters/turntable.h"

namespace Quenvarrith {
namespace {

constexpr int DelayCheckMs = 500;

// False also while the file is still on its way, so the table is not given up for a picture that
// cannot be shown yet.
bool FlatPictureHere(std::string_view fighterId) {
    const CharacterVisualCatalog::Entry* entry = CharacterVisualCatalog::Find(fighterId);
    if (!entry || entry->Figure.empty())
        return false;
    const std::optional<std::string> file = Resources::Find(entry->Figure, {".png", ".jpg"});
    return file && !Resources::Coming(*file);
}

} // namespace

LiveFigure::LiveFigure(std::string fighterId, Shot shot, std::string_view classes)
    : Element(classes), fighterId(std::move(fighterId)) {
    SetPickable(false);
    On(EventType::Attach, [this, shot] { Film(shot); });
    if (shot.Tells) {
        note = Add(Ui::Plain(UiText::FigureHeldUp, "figure-note"));
        note->SetDisplayed(false);
    }
    Every(DelayCheckMs, [this] { FollowDelay(); });
    On(EventType::Detach, [this] {
        // The style lets go of the picture and the subscription ends before the table that both
        // depend on is destroyed.
        Style().Picture(nullptr);
        moving = {};
        table.reset();
    });
}

// Defined here because the unique_ptr needs the complete Turntable, which the header only
// declares.
LiveFigure::~LiveFigure() = default;

void LiveFigure::Film(const Shot& shot) {
    table = Turntable::Create(fighterId, shot.Width, shot.Height, shot.Turning, shot.SideTurn);
    // Only the figure's own box is drawn again as it moves.
    if (table)
        moving = table->PictureMoved().Connect([this] { RepaintPicture(); });
    ShowPicture();
    FollowDelay();
}

void LiveFigure::ShowPicture() {
    Style().Picture(table ? table->Picture() : CharacterVisualCatalog::FigureOf(fighterId));
    SetClass("figure-flat", !table);
}

void LiveFigure::FollowDelay() {
    const Turntable::Delay delay = table ? table->Delayed() : Turntable::Delay::None;
    // As for a fighter without a model, which is better than an empty place.
    if (delay == Turntable::Delay::Gone && FlatPictureHere(fighterId)) {
        moving = {};
        table.reset();
        ShowPicture();
        // This goes one level deep at most: without a table the delay is None, which hides the
        // note.
        return FollowDelay();
    }
    if (!note)
        return;
    note->SetText(delay == Turntable::Delay::Gone ? UiText::FigureGone : UiText::FigureHeldUp);
    note->SetDisplayed(delay != Turntable::Delay::None);
}

} // namespace Quenvarrith
