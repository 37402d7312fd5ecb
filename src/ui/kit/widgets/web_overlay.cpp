/*
 * Creates a page element when its owner is attached, moves it to the owner's place on the screen
 * in every frame, and removes it on detach or destruction. The following task is paused while
 * there is no page element, so `follow` never hears `WebPage::None`.
 */
#include "ui/kit/widgets/web_overlay.h"

#include "engine/platform/web_page.h"
#include "engine/toolkit/panel.h"

#include <utility>

namespace Quenvarrith {

WebOverlay::WebOverlay(ElementRef element, std::function<int()> create, std::function<void(int)> follow)
    : element(element), id(WebPage::None) {
    following = element->Every(0, [this, follow = std::move(follow)] {
        WebPage::Place(id, ShownPixels());
        if (follow)
            follow(id);
    });
    following.Pause();
    element->On(EventType::Attach, [this, create = std::move(create)] {
        id = create();
        if (id != WebPage::None)
            following.Resume();
    });
    element->On(EventType::Detach, [this] { Remove(); });
}

WebOverlay::~WebOverlay() {
    Remove();
}

// Empty when the owner is hidden, has no size, or something outside it is picked at its centre;
// cover is tested at that one point only.
Rect WebOverlay::ShownPixels() const {
    const Panel& panel = *element->GetPanel();
    const Rect bounds = element->WorldBounds();
    if (!element->IsShown() || bounds.IsEmpty() || !element->Contains(panel.Pick(bounds.Center())))
        return {};
    const Vec2 corner = panel.ToScreen(bounds.Position()), size = panel.ToScreen(bounds.Size());
    return {corner.x, corner.y, size.x, size.y};
}

void WebOverlay::Remove() {
    following.Pause();
    // The exchange clears the id, so a destructor that runs after a detach does not remove the
    // element twice.
    if (id != WebPage::None)
        WebPage::Remove(std::exchange(id, WebPage::None));
}

} // namespace Quenvarrith
