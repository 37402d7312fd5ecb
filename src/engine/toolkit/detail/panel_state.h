// Everything that the toolkit keeps about a panel.
#pragma once

#include "engine/toolkit/detail/input_router.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/style/cascade.h"

namespace Quenvarrith {

struct PanelState {
    PanelState(Panel& panel, StyleSheet sheet, float referenceHeight)
        : Sheet(std::move(sheet)), ReferenceHeight(referenceHeight), Input(panel) {}

    StyleSheet Sheet;
    float ReferenceHeight;
    InputRouter Input;
    std::unique_ptr<Element> Root = std::make_unique<Element>();
    std::shared_ptr<Css::Inheritance> RootInheritance =
        std::make_shared<Css::Inheritance>(InheritedStyle{}, std::make_shared<const Css::Variables>());

    /// Elements whose transitions need another frame.
    std::vector<ElementRef> Animating;
    /// Elements that are owed a geometry event.
    std::vector<ElementRef> Moved;
    bool NeedsDrawing = true;
    /// In window pixels, what must be drawn again in this frame: where the changed elements were, and where the
    /// elements in `Changed` are once the frame's work is done.
    std::vector<Rect> Damaged;
    std::vector<ElementRef> Changed;
    /// For what the panel cannot place.
    bool WholeDamaged = true;
    /// In pixels, as last laid out.
    Vec2 ScreenSize{0, 0};

    std::optional<Color> ClearColor;
    std::shared_ptr<Canvas> WindowCanvas;
    std::vector<Subscription> Subscriptions;
};

/// Gives an element and all under it their panel, or none, and tells them.
void SetHost(ElementState& element, Panel* host);

} // namespace Quenvarrith
