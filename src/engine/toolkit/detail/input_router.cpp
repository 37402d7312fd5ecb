/*
 * Routes pointer, wheel, key and text input to elements as events, and keeps the Hovered, Active
 * and Focused flags in step with it. A pointer event first refreshes the hover; Down then opens a
 * press, Move follows it and End closes it, perhaps with a click. While a press lasts, its events
 * go to the captor or to what was pressed, not to what lies under the pointer. Listeners run in
 * the midst of these steps and may move focus or capture, so state is mostly updated before the
 * event that tells of it is sent.
 */
#include "engine/toolkit/detail/input_router.h"

#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/panel.h"

namespace Quenvarrith {
namespace {

// A null element gives an empty chain, which callers use to clear a state from everything.
std::vector<ElementRef> ChainOf(ElementRef element) {
    std::vector<ElementRef> chain;
    for (; element; element = element->Parent())
        chain.push_back(element);
    return chain;
}

/// Moves a state from the elements of one chain to those of another, and gives those that it changed.
std::vector<ElementRef> MoveState(bool ElementState::*flag, std::vector<ElementRef>& held,
                                  const std::vector<ElementRef>& wanted) {
    std::vector<ElementRef> changed;
    // Null entries are passed over, and only real flips are recorded. Going from {a, row, root} to
    // {b, row, root} turns a off and b on, and returns {a, b}; the shared ancestors see no change.
    const auto set = [&](const ElementRef& element, bool on) {
        if (element && element->Internals().*flag != on) {
            element->Internals().SetState(flag, on);
            changed.push_back(element);
        }
    };
    for (const ElementRef& element : held)
        set(element, std::find(wanted.begin(), wanted.end(), element) != wanted.end());
    for (const ElementRef& element : wanted)
        set(element, true);
    held = wanted;
    return changed;
}

bool IsReachable(const ElementRef& element) {
    return element && element->IsAttached() && element->IsEnabled();
}

// Stricter than IsReachable, which accepts hidden elements and those that are not focusable.
bool TakesFocus(const Element& element) {
    return element.Internals().Focusable && element.IsEnabled() && element.IsShown();
}

// Chains run from the inside out, so this finds the innermost match, or null if there is none.
template <class Predicate>
ElementRef FirstOf(const std::vector<ElementRef>& chain, Predicate wanted) {
    const auto found =
        std::find_if(chain.begin(), chain.end(), [&](const ElementRef& one) { return one && wanted(*one); });
    return found == chain.end() ? nullptr : *found;
}

} // namespace

void InputRouter::Handle(const PointerInput& input) {
    Event event{.Position = panel.FromScreen(input.Position), .PointerId = input.Id};
    // Touches leave the remembered mouse position alone. A mouse that leaves has none, and the
    // refresh below then clears its hover.
    if (!input.IsTouch())
        mouse = input.Type == PointerInput::Action::Leave ? std::nullopt : std::optional(event.Position);
    RefreshHover();

    using Action = PointerInput::Action;
    if (input.Type == Action::Down) {
        Down(event);
    } else if (input.Type == Action::Move) {
        Move(event);
    } else if (input.Type != Action::Leave) {
        event.Type = input.Type == Action::Up ? EventType::PointerUp : EventType::PointerCancel;
        End(event);
    }
}

void InputRouter::Down(Event event) {
    event.Type = EventType::PointerCancel;
    End(event); // In case the release of the last press never arrived.

    const Chain chain = ChainOf(panel.Pick(event.Position));
    // The press must exist before any event goes out: SendToHolder looks it up, and a PointerDown
    // listener can capture only a pointer that has a press.
    Press& press = presses[event.PointerId] = {event.Position, chain};
    MoveState(&ElementState::Active, press.Active, chain);
    // Pressing where nothing takes focus yields null, which clears the present focus.
    SetFocus(FirstOf(chain, TakesFocus));
    event.Type = EventType::PointerDown;
    SendToHolder(event);
}

void InputRouter::Move(Event event) {
    event.Type = EventType::PointerMove;
    const auto found = presses.find(event.PointerId);
    if (found == presses.end()) {
        if (const ElementRef target = panel.Pick(event.Position))
            target->Send(event);
        return;
    }
    SendToHolder(event);
    // Capture is read after the event is sent, so a listener that captures during this move counts
    // at once.
    const Press& press = found->second;
    const Vec2 travel = event.Position - press.Start;
    // Only a captured press can become a drag. Travel of (6, 6) is about 8.5 and passes the slop
    // of 8; (0, 8) does not.
    if (press.Capture && std::hypot(travel.x, travel.y) > DragSlop)
        CancelClick(event.PointerId);
}

void InputRouter::CancelClick(int pointerId) {
    const auto found = presses.find(pointerId);
    // The exchange lets this happen once per press. Without a captor the new chain is empty, and
    // nothing shows as pressed any more.
    if (found != presses.end() && !std::exchange(found->second.Dragged, true))
        MoveState(&ElementState::Active, found->second.Active, ChainOf(found->second.Capture));
}

void InputRouter::End(Event event) {
    if (!presses.contains(event.PointerId))
        return;
    // Picked before listeners run, since they may change what lies under the pointer.
    const ElementRef released = panel.Pick(event.Position);
    SendToHolder(event);
    // Needs the press still in the map, and so comes before the extraction. The captor gets its up
    // or cancel first, then CaptureLost.
    SetCapture(event.PointerId, nullptr);
    Press press = std::move(presses.extract(event.PointerId).mapped());
    MoveState(&ElementState::Active, press.Active, {});

    // Pressed[0] is the innermost element pressed; if it was detached or disabled meanwhile, its
    // ancestors get no click either.
    if (event.Type != EventType::PointerUp || press.Dragged || press.Pressed.empty() || !IsReachable(press.Pressed[0]))
        return;
    event.Type = EventType::Click;
    // The click goes to the innermost pressed element that also holds the release point: pressing
    // a button's label and releasing on its icon clicks the button.
    if (const ElementRef target = FirstOf(press.Pressed, [&](const Element& one) { return one.Contains(released); }))
        target->Send(event);
}

/// A held pointer's events go to its captor, or else to as much of what it pressed as is still there.
void InputRouter::SendToHolder(const Event& event) const {
    // Throws if the pointer has no press, so callers make sure of one first.
    const Press& press = presses.at(event.PointerId);
    const ElementRef target =
        press.Capture ? press.Capture : FirstOf(press.Pressed, [](const Element& one) { return one.IsAttached(); });
    if (target)
        target->Send(event);
}

void InputRouter::Handle(const WheelInput& input) {
    const Vec2 position = panel.FromScreen(input.Position);
    if (const ElementRef target = panel.Pick(position))
        target->Send({.Type = EventType::Wheel, .Position = position, .WheelDelta = input.Delta});
}

void InputRouter::Handle(const KeyInput& input) {
    // Remembered because a Key listener may move the focus. Submit goes to the element that had it
    // when Enter arrived, if that is still reachable.
    const ElementRef receiver = focused;
    SendToFocus({.Type = EventType::Key, .Key = input});
    if (input.Key == Key::Tab)
        FocusNext(input.Shift);
    else if (input.Key == Key::Enter && IsReachable(receiver))
        receiver->Send(EventType::Submit);
}

void InputRouter::Handle(const TextInput& input) {
    SendToFocus({.Type = EventType::Text, .Text = input.Text});
}

// The root stands in when nothing has focus or the focused element is hidden.
void InputRouter::SendToFocus(const Event& event) const {
    (focused && focused->IsShown() ? focused : panel.Root())->Send(event);
}

void InputRouter::FocusNext(bool backwards) {
    // What an overlay covers is out of the keyboard's reach as well.
    Chain order = panel.Root()->FindAll([&](const Element& element) {
        // The pick at the centre may find a descendant, which counts as well.
        return TakesFocus(element) && element.Contains(panel.Pick(element.WorldBounds().Center()));
    });
    if (backwards)
        std::reverse(order.begin(), order.end());
    // Wraps around: with {a, b, c} and c focused the next is a. A focus outside the list starts at
    // the front, and an empty list leaves it as it is.
    const auto current = std::find(order.begin(), order.end(), focused);
    if (!order.empty())
        SetFocus(current == order.end() || current + 1 == order.end() ? order.front() : *(current + 1));
}

void InputRouter::SetCapture(int pointerId, const ElementRef& element) {
    const auto found = presses.find(pointerId);
    if (found == presses.end() || found->second.Capture == element)
        return;
    // The new captor is in place before the old one hears of its loss, so its listener already
    // sees the new state.
    if (const ElementRef loser = std::exchange(found->second.Capture, element))
        loser->Send({.Type = EventType::CaptureLost, .PointerId = pointerId});
}

ElementRef InputRouter::Capture(int pointerId) const {
    const auto found = presses.find(pointerId);
    return found == presses.end() ? nullptr : found->second.Capture;
}

void InputRouter::SetFocus(const ElementRef& element) {
    if (element == focused)
        return;
    // Nothing has focus while Blur is sent, so its listener may focus another element.
    if (const ElementRef loser = std::exchange(focused, nullptr)) {
        loser->Internals().SetState(&ElementState::Focused, false);
        loser->Send(EventType::Blur);
    }
    // If the Blur listener chose a focus, that one stays. Reachability is tested only now, as the
    // listener may also have detached or disabled `element`.
    if (!focused && IsReachable(element)) {
        focused = element;
        element->Internals().SetState(&ElementState::Focused, true);
        element->Send(EventType::Focus);
    }
}

void InputRouter::DropUnreachable() {
    if (!IsReachable(focused))
        SetFocus(nullptr);
    // Only the capture goes; the press stays, and its events fall back to the pressed elements
    // that are still attached.
    for (const auto& [id, press] : presses)
        if (!IsReachable(press.Capture))
            SetCapture(id, nullptr);
}

void InputRouter::RefreshHover() {
    const ElementRef capture = Capture(PointerInput::Mouse);
    // A captured mouse hovers only its captor's chain, wherever it is. With neither capture nor
    // mouse position the chain is empty, and all hover ends.
    const Chain chain = ChainOf(capture || !mouse ? capture : panel.Pick(*mouse));
    // All flags have changed before the first event goes out, and elements that were left hear of
    // it before those newly entered.
    for (const ElementRef& element : MoveState(&ElementState::Hovered, hovered, chain))
        element->Send(element->Internals().Hovered ? EventType::PointerEnter : EventType::PointerLeave);
}

} // namespace Quenvarrith
