/*
 * Floats boxes over the page by adding them to the root element, and takes them off when their
 * backdrop is tapped. The overlays, layers and backdrop closers here share one handler,
 * ShutOnBackdrop, and differ in the gesture it waits for and the action it runs. A tip is a box
 * inside a layer named "tip-layer", which is how CloseTip finds the open one again. Without a
 * root, showing or closing anything does nothing.
 */
#include "ui/kit/overlays/overlays.h"

#include "ui/kit/animations.h"
#include "ui/kit/elements.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith::Ui {
namespace {

constexpr float TipWidth = 280;
constexpr float TipGap = 6;
/// Between a tip and the edges of the screen.
constexpr float TipMargin = 8;

void ShutOnBackdrop(const ElementRef& layer, EventType gesture, Action shut) {
    layer->On(gesture, [layer, shut = std::move(shut)](Event& event) {
        // A press on a panel inside the layer has that panel or one of its parts as target, so it
        // does not shut the layer.
        if (event.Target != layer)
            return;
        Sound::Play("close");
        shut();
    });
}

void PlaceTip(const ElementRef& box, const Rect& anchor) {
    const Vec2 room = Root()->Layout().Size();
    // The max keeps the clamp's upper bound from dropping under its lower one on a root narrower
    // than 8 + 280 + 8 = 296. On a root 400 wide the last left is 112, so an anchor centred at 380
    // gets 112 and not 240.
    const float lastLeft = std::max(TipMargin, room.x - TipWidth - TipMargin);
    const float below = anchor.Bottom() + TipGap;
    box->Style().Width(TipWidth).Left(std::clamp(anchor.Center().x - TipWidth / 2, TipMargin, lastLeft)).Top(below);
    // Its height is known only once its text is laid out, which is before it has faded in.
    box->OnFirstGeometry([box, anchor, below, room] {
        const float height = box->Layout().Height;
        // On a root 600 high, a tip that starts at 520 and is 100 high would end at 620, past 592,
        // so it moves above the anchor.
        if (below + height > room.y - TipMargin)
            box->Style().Top(std::max(TipMargin, anchor.Y - TipGap - height));
    });
}

void OpenTip(const ElementRef& anchor, ElementList contents) {
    if (!Root())
        return;
    CloseTip();
    const ElementRef box = El("tip", contents);
    ShowLayer(El("tip-layer", {box}));
    PlaceTip(box, anchor->BoundsIn(*Root()));
    Enter(box, "fade");
}

} // namespace

void ShowOverlay(ElementRef overlay, Action shut) {
    if (!Root())
        return;
    // A given `shut` replaces the removal, so it has to take the overlay off itself.
    ShutOnBackdrop(overlay, EventType::Click, shut ? std::move(shut) : Remover(overlay));
    Enter(Root()->Add(overlay), "fade");
}

void ShowLayer(ElementRef layer) {
    if (Root())
        ShutOnBackdrop(Root()->Add(layer), EventType::PointerDown, Remover(layer));
}

void CloseOnBackdrop(ElementRef overlay) {
    ShutOnBackdrop(overlay, EventType::Click, Remover(overlay));
}

Action Remover(ElementRef element) {
    return element->Guard([element] { element->Remove(); });
}

void Tip(ElementRef anchor, std::string title, std::string text, ElementRef action) {
    OpenTip(anchor, {Text(std::move(title), "tip-title"), Text(std::move(text), "tip-text"), action});
}

void CloseTip() {
    if (const ElementRef layer = Root() ? Root()->Find("tip-layer") : nullptr)
        layer->Remove();
}

} // namespace Quenvarrith::Ui
