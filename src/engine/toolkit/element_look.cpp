// The part of Element that deals with classes, state, geometry and painting.
#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/detail/panel_state.h"

namespace Quenvarrith {

std::vector<std::string> Element::Classes() const {
    std::vector<std::string> names;
    for (Css::Atom name : state->Classes)
        names.push_back(Css::NameOf(name));
    return names;
}

bool Element::HasClass(std::string_view name) const {
    return state->HasClass(Css::Intern(name));
}

void Element::AddClass(std::string_view classes) {
    SetClass(classes, true);
}

void Element::RemoveClass(std::string_view classes) {
    SetClass(classes, false);
}

// Handles each space-separated name by itself. In " big  red" the first search stops at 1 and
// takes "big", the next stops at 6 and takes "red"; an empty or blank string changes nothing.
void Element::SetClass(std::string_view classes, bool on) {
    for (std::size_t start = 0; (start = classes.find_first_not_of(' ', start)) != classes.npos;) {
        const std::string_view word = classes.substr(start, classes.find(' ', start) - start);
        start += word.size();
        const Css::Atom name = Css::Intern(word);
        // Skipping a class that is already as wanted keeps duplicates out of the list and asks for
        // no needless matching.
        if (state->HasClass(name) == on)
            continue;
        if (on)
            state->Classes.push_back(name);
        else
            std::erase(state->Classes, name);
        state->Request(&ElementState::NeedsMatch);
    }
}

void Element::SetEnabled(bool enabled) {
    if (std::exchange(state->Enabled, enabled) == enabled)
        return;
    state->Request(&ElementState::NeedsMatch);
    // An element outside a panel has no host, so there is no input state to tell.
    if (state->Host)
        state->Host->Internals().Input.DropUnreachable();
}

bool Element::IsEnabled() const {
    // One disabled ancestor makes this false, but the element's own flag keeps its value and
    // counts again once the ancestor is enabled.
    return state->Enabled && (!state->Parent || state->Parent->Self.IsEnabled());
}

void Element::SetPickable(bool pickable) {
    state->Pickable = pickable;
}

bool Element::IsPickable() const {
    return state->Pickable;
}

void Element::SetDisplayed(bool displayed) {
    Style().Set("display", displayed ? "flex" : "none");
}

bool Element::IsDisplayed() const {
    // The inline value is read first because setting it only asks for new computed values, so
    // Resolved() may still hold the old display.
    const Css::Value* given = state->InlineValue(Css::PropertyNamed("display"));
    return (given ? static_cast<DisplayMode>(std::get<int>(*given)) : Resolved().Display) != DisplayMode::None;
}

void Element::SetVisible(bool visible) {
    Style().Set("visibility", visible ? "visible" : "hidden");
}

// Display is asked of the element and its ancestors, visibility of the element's own resolved
// style alone.
bool Element::IsShown() const {
    for (const ElementState* element = state.get(); element; element = element->Parent)
        if (!element->Self.IsDisplayed())
            return false;
    return IsAttached() && Resolved().Visible;
}

const ComputedStyle& Element::Resolved() const {
    return *state->Style;
}

const Rect& Element::Layout() const {
    return state->Bounds;
}

Rect Element::ContentRect() const {
    return state->Inside;
}

Rect Element::WorldBounds() const {
    // The box starts at 0, 0 because ToPanel maps from the element's own space, not from its
    // parent's.
    return state->ToPanel().Bounds({0, 0, state->Bounds.Width, state->Bounds.Height});
}

Rect Element::BoundsIn(const Element& other) const {
    return (other.state->ToPanel().Inverse() * state->ToPanel())
        .Bounds({0, 0, state->Bounds.Width, state->Bounds.Height});
}

Vec2 Element::ToLocal(Vec2 panelPoint) const {
    return state->ToPanel().Inverse().Apply(panelPoint);
}

void Element::OnPaint(std::function<void(PaintContext&)> paint) {
    state->Painters.push_back(std::move(paint));
    Repaint();
}

void Element::Repaint() {
    state->Painted.reset();
    state->RequestDrawing();
}

// Unlike Repaint, this keeps Painted and only damages the box.
void Element::RepaintPicture() {
    state->DamageBox();
}

// Arranging is asked for besides drawing because other content may need another size.
void Element::InvalidateContent(bool hasContent) {
    state->HasContent = hasContent;
    state->Request(&ElementState::NeedsArranging);
    state->RequestDrawing();
}

} // namespace Quenvarrith
