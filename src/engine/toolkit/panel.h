// The whole interface: a tree of elements that covers the screen.
#pragma once

#include <optional>

#include "engine/toolkit/element.h"
#include "engine/toolkit/style_sheet.h"

namespace Quenvarrith {

struct PanelState;

/// From its making to its end it takes part in the frame loop: it takes the input, runs timers, styles and lays out,
/// asks for a drawing only when something has changed and for a wake-up when a timer is due, and draws.
class Panel {
public:
    /// The screen is `referenceHeight` panel units high, and as wide as its shape makes it.
    explicit Panel(StyleSheet sheet, float referenceHeight = 720);
    ~Panel();

    /// Covers the screen, is not pickable, and matches `:root`.
    ElementRef Root() const;
    const StyleSheet& Sheet() const;

    /// With none, the panel is drawn over the scene.
    void SetClearColor(std::optional<Color> color);
    void SetReferenceHeight(float height);
    Vec2 Size() const;
    float PixelsPerUnit() const;
    Vec2 FromScreen(Vec2 pixels) const { return pixels / PixelsPerUnit(); }
    Vec2 ToScreen(Vec2 point) const { return point * PixelsPerUnit(); }

    /// The topmost pickable element at a point, or null.
    ElementRef Pick(Vec2 point) const;
    ElementRef Focused() const;

    /// Brings resolved styles and rectangles up to date at once. Geometry events still wait for the frame.
    void Layout();
    /// Has the whole window drawn again, for a change that the panel cannot place.
    void DamageWhole();
    /// Whether anything that can be seen has changed since the last drawing.
    bool NeedsDrawing() const;
    /// Whether a transition is running.
    bool IsAnimating() const;
    /// Draws the tree into a canvas that has begun. The frame loop does this for the window.
    void Draw(Canvas& canvas);

    /// For the toolkit's own use.
    PanelState& Internals() const { return *state; }

private:
    std::unique_ptr<PanelState> state;
};

} // namespace Quenvarrith
