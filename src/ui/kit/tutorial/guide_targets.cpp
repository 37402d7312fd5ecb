// Finds what the guide may point at: an element that is shown, on the screen and under no open overlay.
#include "ui/kit/tutorial/guide.h"

#include "engine/toolkit/computed_style.h"
#include "engine/toolkit/element.h"
#include "engine/toolkit/panel.h"
#include "ui/shell/app/game_app.h"

#include <algorithm>
#include <cmath>

namespace Quenvarrith::Tutorial {
namespace {

constexpr float LeastShownSize = 4;
constexpr float ScreenMargin = 8;

/// Whether an open overlay that does not hold the element lies over its middle, drawn after it.
bool IsCovered(const ElementRef& element, std::size_t at, const std::vector<ElementRef>& found,
               const std::vector<ElementRef>& overlays) {
    const Vec2 middle = BoundsOf(element).Center();
    for (const ElementRef& overlay : overlays) {
        const auto place = std::find(found.begin(), found.end(), overlay) - found.begin();
        if (static_cast<std::size_t>(place) > at && !overlay->Contains(element) && !element->Contains(overlay) &&
            BoundsOf(overlay).Contains(middle))
            return true;
    }
    return false;
}

bool IsOpenOverlay(const Element& element) {
    return element.HasClass("overlay") && element.IsDisplayed() && element.Resolved().Display != DisplayMode::None;
}

} // namespace

ElementRef Find(std::string_view name) {
    if (!Attached())
        return nullptr;
    // One walk, in tree order, so that what comes later in it is drawn over what came before.
    const std::vector<ElementRef> found = Root()->GetPanel()->Root()->FindAll(
        [name](const Element& element) { return element.Name() == name || IsOpenOverlay(element); });
    std::vector<ElementRef> overlays;
    for (const ElementRef& element : found)
        if (IsOpenOverlay(*element) && Shown(element))
            overlays.push_back(element);

    ElementRef uncovered;
    for (std::size_t at = 0; at < found.size(); ++at) {
        const ElementRef& element = found[at];
        if (element->Name() != name || !Shown(element))
            continue;
        const bool inOverlay = std::any_of(overlays.begin(), overlays.end(),
                                           [&](const ElementRef& overlay) { return overlay->Contains(element); });
        if (inOverlay)
            return element;
        if (!uncovered && !IsCovered(element, at, found, overlays))
            uncovered = element;
    }
    return uncovered;
}

bool Shown(const ElementRef& element) {
    if (!element || !element->IsAttached())
        return false;
    const Rect bounds = element->WorldBounds();
    if (std::isnan(bounds.Width) || bounds.Width < LeastShownSize || bounds.Height < LeastShownSize)
        return false;
    for (const Element* outer = element.Get(); outer; outer = outer->Parent().Get()) {
        const ComputedStyle& style = outer->Resolved();
        if (!outer->IsDisplayed() || style.Display == DisplayMode::None || !style.Visible)
            return false;
    }
    return OnScreen(element);
}

bool OnScreen(const ElementRef& element) {
    const Rect bounds = BoundsOf(element);
    const Vec2 size = PanelSize();
    return bounds.Right() > ScreenMargin && bounds.X < size.x - ScreenMargin && bounds.Bottom() > ScreenMargin &&
           bounds.Y < size.y - ScreenMargin;
}

bool Calm(bool homeOnly) {
    if (App().InBattle())
        return false;
    const ElementRef page = App().CurrentScreen();
    if (!page)
        return false;
    // A window over the page, whether the page's own or one laid on the root, holds the player's attention.
    if (!Root()->FindAll(IsOpenOverlay).empty())
        return false;
    return !homeOnly || page->HasClass("home");
}

} // namespace Quenvarrith::Tutorial
