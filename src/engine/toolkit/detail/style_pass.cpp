/*
 * Walks the tree from the root to bring styles up to date, and later copies the calculated
 * rectangles back into the elements. Visit matches the rules, resolves the values, goes on to the
 * children that need it and arranges the boxes on the way back up. ReadLayout belongs after the
 * layout calculation that works on those boxes. Both passes take their orders from flags and
 * cached pointers in ElementState, and leave lists of animating and moved elements in PanelState.
 */
#include "engine/toolkit/detail/style_pass.h"

#include "engine/core/time.h"
#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/detail/panel_state.h"

namespace Quenvarrith {
namespace {

using InheritancePtr = std::shared_ptr<Css::Inheritance>;

/// The sheet's values with the inline ones and the running transitions laid over them.
std::shared_ptr<const ComputedStyle> ShownStyle(ElementState& element,
                                                const std::shared_ptr<const Css::Cascaded>& cascaded) {
    // Stays null while nothing differs from the sheet, so that the cascaded values can be shared
    // without a copy.
    std::shared_ptr<ComputedStyle> own;
    const auto writable = [&]() -> ComputedStyle& {
        return *(own ? own : own = std::make_shared<ComputedStyle>(cascaded->Values));
    };
    for (const Css::Declaration& declaration : element.Inline)
        declaration.ApplyTo(writable());

    // What was not on the screen has nothing to move from.
    if (element.DisplayedInTree)
        element.Transitions.Retarget(*element.Style, own ? *own : cascaded->Values, Time::Real());
    else
        element.Transitions.Clear();
    // Comes after Retarget, which needs the values to move to before the values in between are
    // written over them.
    if (!element.Transitions.IsEmpty())
        element.Transitions.Apply(writable(), Time::Real());
    // The second form points at the Values member but shares ownership of the whole Cascaded, so
    // nothing is copied and an unchanged cascade gives the same address again.
    return own ? own : std::shared_ptr<const ComputedStyle>(cascaded, &cascaded->Values);
}

/// The sheet's shared inheritance, unless inline values or a transition make the element hand down something else.
InheritancePtr InheritanceOf(const ElementState& element, const InheritancePtr& shared) {
    const InheritedStyle& values = *element.Style;
    if (values == shared->Values)
        return shared;
    // Handing out the previous object keeps its address, by which Visit decides whether the
    // children need new values.
    const InheritancePtr& last = element.HandedDown;
    if (last && last->Values == values && last->Scope == shared->Scope)
        return last;
    return std::make_shared<Css::Inheritance>(values, shared->Scope);
}

void UpdateValues(ElementState& element, const InheritancePtr& inherited, PanelState& panel) {
    const auto& cascaded = inherited->Resolve(element.Matched);
    // HandedDown is null until the first pass has filled it, so this must be read before it is
    // assigned below.
    const bool first = !element.HandedDown;
    // ShownStyle runs before the exchange stores its result, so transitions still find the old
    // style in the element.
    const auto before = std::exchange(element.Style, ShownStyle(element, cascaded));
    const ComputedStyle& style = *element.Style;
    element.HandedDown = InheritanceOf(element, cascaded->HandedDown ? cascaded->HandedDown : inherited);
    // Stands before the early return, so that an element is listed even when this pass leaves its
    // values equal.
    if (!element.Transitions.IsEmpty())
        panel.Animating.emplace_back(element.Self);
    // Equal pointers spare the comparison of values. The first pass goes on even when the values
    // equal the initial ones.
    if (!first && (before == element.Style || *before == style))
        return;

    if (static_cast<const LayoutStyle&>(*before) != style)
        element.Box.Restyle(*before, style);
    if (first || static_cast<const InheritedStyle&>(*before) != style)
        element.InheritedStyleChanged(*before);
    // Arrange sorts children by whether they are in the flow. Visit arranges the parent after its
    // children, so the flag still takes effect in this pass.
    if (element.Parent && before->IsInFlow() != style.IsInFlow())
        element.Parent->NeedsArranging = true;
    element.Painted.reset();
    element.RequestDrawing();
}

void Arrange(ElementState& element) {
    std::vector<FlexBox*> boxes;
    if (element.HasContent && !element.Children.empty()) {
        if (!element.ContentAmongChildren) {
            // A Yoga node with children cannot measure content of its own, so the content gets a
            // box that stands before the children's.
            element.ContentAmongChildren = std::make_unique<FlexBox>(element);
            element.ContentAmongChildren->Restyle({}, {.FlexShrink = 1});
        }
        element.ContentAmongChildren->Arrange({}, true);
        boxes.push_back(element.ContentAmongChildren.get());
    } else if (element.ContentAmongChildren) {
        element.ContentAmongChildren->LeaveParent();
        element.ContentAmongChildren.reset();
    }
    // Those in the flow come first, because Yoga counts one gap too many when the first box is not.
    boxes.reserve(boxes.size() + element.Children.size());
    // Two rounds keep the order within each group: A in the flow, B out of it and C in it become
    // A, C, B.
    for (const bool inFlow : {true, false})
        for (const auto& child : element.Children)
            if (child->Resolved().IsInFlow() == inFlow)
                boxes.push_back(&child->Internals().Box);
    // The element's own box measures the content only when there is no other box to do it.
    element.Box.Arrange(boxes, element.HasContent && boxes.empty());
}

/// What a change further up asks of an element.
struct Demand {
    bool Match = false;
    bool Values = false;
};

void Visit(ElementState& element, Demand demand, PanelState& panel) {
    const ElementState* parent = element.Parent;
    // The exchange stands first, so that the flag is cleared even when the parent already demands
    // a match.
    Demand below{.Match = std::exchange(element.NeedsMatch, false) || demand.Match};
    if (below.Match) {
        element.EnabledInTree = element.Enabled && (!parent || parent->EnabledInTree);
        // Without a HandedDown this is the first visit, so the type is interned just once.
        if (!element.HandedDown)
            element.Type = Css::Intern(element.Self.TypeName());
        panel.Sheet.Rules().Match(element, element.Matched);
    }
    if (std::exchange(element.NeedsValues, false) || below.Match || demand.Values) {
        // A copy rather than a reference: it keeps the old object alive, so a new one cannot get
        // the same address and pass for unchanged.
        const InheritancePtr before = element.HandedDown;
        UpdateValues(element, parent ? parent->HandedDown : panel.RootInheritance, panel);
        // Updated only after UpdateValues, where ShownStyle needs to know whether the element was
        // displayed before.
        const bool displayed = element.Style->Display != DisplayMode::None && (!parent || parent->DisplayedInTree);
        const bool toggled = std::exchange(element.DisplayedInTree, displayed) != displayed;
        if (toggled)
            element.Damage(panel);
        below.Values = toggled || before != element.HandedDown;
    }
    // A child with no work below it is skipped with its whole subtree, so whoever flags an element
    // must also set WorkBelow on its ancestors.
    for (const auto& child : element.Children)
        if (below.Match || below.Values || child->Internals().WorkBelow)
            Visit(child->Internals(), below, panel);
    // Last, because the children's visits can set this flag and Arrange reads their new styles.
    if (std::exchange(element.NeedsArranging, false))
        Arrange(element);
    element.WorkBelow = false;
}

void ReadLayout(ElementState& element, PanelState& panel) {
    const Rect bounds = element.Box.Bounds();
    if (std::exchange(element.Bounds, bounds) != bounds) {
        element.RequestDrawing();
        if (element.Listens(EventType::Geometry))
            panel.Moved.emplace_back(element.Self);
    }
    // Without a new layout in this box the rectangles below it are taken as unchanged, and the
    // descent ends.
    if (!element.Box.TakeNewLayout())
        return;
    const Rect inside = element.Box.Inside();
    if (std::exchange(element.Inside, inside) != inside)
        element.Painted.reset();
    for (const auto& child : element.Children)
        ReadLayout(child->Internals(), panel);
}

} // namespace

void UpdateStyles(PanelState& panel) {
    if (ElementState& root = panel.Root->Internals(); root.WorkBelow)
        Visit(root, {}, panel);
}

void ReadLayout(PanelState& panel) {
    ReadLayout(panel.Root->Internals(), panel);
}

} // namespace Quenvarrith
