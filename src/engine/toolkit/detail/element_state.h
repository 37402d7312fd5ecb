// Everything that the toolkit keeps about an element.
#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "engine/gfx/affine.h"
#include "engine/gfx/painter.h"
#include "engine/toolkit/detail/flex_box.h"
#include "engine/toolkit/element.h"
#include "engine/toolkit/style/cascade.h"
#include "engine/toolkit/style/transitions.h"

namespace Quenvarrith {

struct PanelState;

struct ListenerState {
    EventType Type;
    EventPhase Phase;
    std::function<void(Event&)> Call;
    bool Removed = false;
};

struct ElementState {
    explicit ElementState(Element& self);

    bool HasClass(Css::Atom name) const { return std::find(Classes.begin(), Classes.end(), name) != Classes.end(); }
    bool Listens(EventType type) const;
    const Css::Value* InlineValue(const Css::Property& property) const;
    /// Calls `visit` for this element and all under it, depth first. It must not change the tree.
    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (const auto& child : Children)
            child->Internals().ForEach(visit);
    }

    /// Raises one of the flags of pending work, and has the next style pass come by.
    void Request(bool ElementState::*work);
    /// Sets `Hovered`, `Active` or `Focused`.
    void SetState(bool ElementState::*flag, bool on);
    /// Has the panel drawn again, if this element can be seen: where it was, and where it is when the frame ends.
    void RequestDrawing();
    /// The same, whether or not it can be seen now.
    void Damage(PanelState& panel);
    /// Has only its box drawn again, if it can be seen, for a change that stays inside the box.
    void DamageBox();

    bool ClipsChildren() const { return Style->Overflow != OverflowMode::Visible; }
    /// From this element's coordinates to its parent's.
    Affine ToParent() const;
    Affine ToPanel() const;
    /// Where the element's own content goes, from its top left.
    Rect ContentBox() const;

    // The element's protected hooks.
    Vec2 MeasureContent(float maxWidth) const { return Self.MeasureContent(maxWidth); }
    void DrawContent(Canvas& canvas, const Rect& box) const { Self.DrawContent(canvas, box); }
    void InheritedStyleChanged(const ComputedStyle& before) const { Self.InheritedStyleChanged(before); }

    Element& Self;
    /// Holds all that this element and those under it draw, in the parent's coordinates. None when out of date.
    std::optional<Rect> Extent;
    /// Where this element and those under it were last drawn on the window, in pixels. None while never drawn there.
    std::optional<Rect> DrawnPixels;
    /// The panel that will look for where the element is when the frame ends.
    const PanelState* DamageQueuedIn = nullptr;
    ElementState* Parent = nullptr;
    /// Where added children go.
    ElementState* Holder = this;
    Panel* Host = nullptr;
    std::vector<std::unique_ptr<Element>> Children;
    std::weak_ptr<void> KeepToken;

    std::string Name;
    std::any UserData;
    std::vector<std::shared_ptr<void>> Owned;
    std::vector<std::shared_ptr<ListenerState>> Listeners;
    std::vector<std::shared_ptr<TaskState>> Tasks;

    bool Enabled = true;
    bool Pickable = true;
    bool Focusable = false;
    bool HasContent = false;
    bool Hovered = false;
    bool Active = false;
    bool Focused = false;

    // Pending work.
    bool NeedsMatch = true;
    bool NeedsValues = false;
    bool NeedsArranging = false;
    bool WorkBelow = false;

    // As of the last style pass.
    bool EnabledInTree = true;
    bool DisplayedInTree = false;
    bool StateMatters = false;
    bool PlaceMatters = false;

    Css::Atom Type = 0;
    std::vector<Css::Atom> Classes;
    std::vector<Css::Declaration> Inline;
    Css::Match Matched;
    Css::RunningTransitions Transitions;
    /// Never null, and shared among elements that look alike.
    std::shared_ptr<const ComputedStyle> Style;
    /// Null until the element is first styled.
    std::shared_ptr<Css::Inheritance> HandedDown;

    FlexBox Box;
    /// Stands for the element's own content among its children, when it has both.
    std::unique_ptr<FlexBox> ContentAmongChildren;
    Rect Bounds{NAN, NAN, NAN, NAN};
    Rect Inside{NAN, NAN, NAN, NAN};

    std::vector<std::function<void(PaintContext&)>> Painters;
    /// None when the painters must run again.
    std::optional<Drawing> Painted;
};

} // namespace Quenvarrith
