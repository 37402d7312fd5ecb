/*
 * Marks what an element needs done and which pixels must be redrawn, and maps its box to the
 * panel. `Request` leaves a mark on each ancestor, so that work deep in the tree can be found from
 * the root. Damage gathers in the host's panel, as rectangles in pixels and as a list of changed
 * elements. The mapping reads `Style` and `Bounds`, so it is as current as they are.
 */
#include "engine/toolkit/detail/element_state.h"

#include "engine/toolkit/detail/panel_state.h"

namespace Quenvarrith {
namespace {

/// Pixels that a smoothed edge may reach past its box.
constexpr float EdgeFringe = 2;

// One immutable style shared by all new elements, so that `Style` can be read before any rules are
// matched.
const std::shared_ptr<const ComputedStyle>& InitialStyle() {
    static const auto style = std::make_shared<const ComputedStyle>();
    return style;
}

} // namespace

ElementState::ElementState(Element& self) : Self(self), Style(InitialStyle()), Box(*this) {}

bool ElementState::Listens(EventType type) const {
    // A removed listener may still be in the list, so it must be passed over.
    return std::any_of(Listeners.begin(), Listeners.end(),
                       [type](const auto& listener) { return listener->Type == type && !listener->Removed; });
}

const Css::Value* ElementState::InlineValue(const Css::Property& property) const {
    // The result points into `Inline` and must not be kept across a change to it.
    for (const Css::Declaration& declaration : Inline)
        if (declaration.Target == &property)
            return &declaration.Given;
    return nullptr;
}

void ElementState::Request(bool ElementState::*work) {
    this->*work = true;
    for (ElementState* element = this; element; element = element->Parent)
        element->WorkBelow = true;
}

void ElementState::SetState(bool ElementState::*flag, bool on) {
    // The flag is stored in any case; matching is requested when it has really changed and
    // `StateMatters`.
    if (std::exchange(this->*flag, on) != on && StateMatters)
        Request(&ElementState::NeedsMatch);
}

void ElementState::RequestDrawing() {
    // The ancestors' extents go too, even without a host, or they would be out of date once the
    // tree is shown.
    for (ElementState* element = this; element; element = element->Parent)
        element->Extent.reset();
    if (Host && DisplayedInTree)
        Damage(Host->Internals());
}

void ElementState::DamageBox() {
    if (!Host || !DisplayedInTree)
        return;
    PanelState& panel = Host->Internals();
    if (Style->BackgroundSkew != 0)
        return Damage(panel); // The picture leans out of the box.
    const float scale = Host->PixelsPerUnit();
    // At 2 pixels per unit, a panel box at (10, 10) of 50 by 20 becomes one at (20, 20) of 100 by
    // 40, before the fringe is added.
    const Rect box = ToPanel().Bounds({0, 0, Bounds.Width, Bounds.Height});
    panel.NeedsDrawing = true;
    panel.Damaged.push_back(
        Rect{box.X * scale, box.Y * scale, box.Width * scale, box.Height * scale}.Inflated(EdgeFringe));
}

void ElementState::Damage(PanelState& panel) {
    panel.NeedsDrawing = true;
    if (DrawnPixels)
        panel.Damaged.push_back(*DrawnPixels);
    // Queues the element once for a panel, however often it is damaged, and again if it has moved
    // to another panel.
    if (std::exchange(DamageQueuedIn, &panel) != &panel)
        panel.Changed.emplace_back(Self);
}

Affine ElementState::ToParent() const {
    const LookStyle& look = *Style;
    const Vec2 place = Bounds.Position() + Vec2(look.TranslateX.Of(Bounds.Width), look.TranslateY.Of(Bounds.Height));
    if (look.Rotate == 0 && look.Skew == 0 && look.ScaleX == 1 && look.ScaleY == 1)
        return Affine::Translation(place);
    const Vec2 origin(look.OriginX.Of(Bounds.Width), look.OriginY.Of(Bounds.Height));
    // Works from right to left. A box of 200 by 100 at (10, 20), with a centred origin, `ScaleX` 2
    // and no translation, takes its corner (0, 0) to (-100, -50), then (-200, -50), then (-90,
    // 20).
    return Affine::Translation(place + origin) * Affine::Rotation(look.Rotate) * Affine::Skew(look.Skew, 0) *
           Affine::Scaling({look.ScaleX, look.ScaleY}) * Affine::Translation(-origin);
}

Affine ElementState::ToPanel() const {
    return Parent ? Parent->ToPanel() * ToParent() : ToParent();
}

Rect ElementState::ContentBox() const {
    const auto takesRoom = [](const auto& child) { return child->Resolved().IsInFlow(); };
    // Children out of the flow do not count: beside them alone, the content keeps the whole of
    // `Inside`.
    const bool sharesRoom = ContentAmongChildren && std::any_of(Children.begin(), Children.end(), takesRoom);
    return sharesRoom ? ContentAmongChildren->Bounds() : Inside;
}

} // namespace Quenvarrith
