// The part of Element that deals with events, capture, focus and timers.
#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/detail/panel_state.h"
#include "engine/toolkit/detail/scheduler.h"

namespace Quenvarrith {
namespace {

/// Works on a copy of the list, so that handlers may come and go meanwhile.
void Notify(const Element& element, Event& event, EventPhase phase) {
    if (!element.Internals().Listens(event.Type))
        return;
    const auto listeners = element.Internals().Listeners;
    // Removed is read just before each call, so a handler taken off by an earlier one no longer
    // runs, though the copy still holds it. One added meanwhile is not in the copy and waits for
    // the next event.
    for (const auto& listener : listeners)
        if (listener->Type == event.Type && listener->Phase == phase && !listener->Removed)
            listener->Call(event);
}

// Relies on the order of the enum: types up to and including Submit take the route through the
// ancestors, later ones go to the target alone.
bool Travels(EventType type) {
    return type <= EventType::Submit;
}

double Seconds(int milliseconds) {
    return milliseconds / 1000.0;
}

} // namespace

void Listener::Remove() const {
    // Only marks the entry, which the next On sweeps out. Once the element has let go of it, the
    // lock fails and nothing happens.
    if (const auto listener = state.lock())
        listener->Removed = true;
}

Listener Element::On(EventType type, EventHandler handler, EventPhase phase) {
    std::erase_if(state->Listeners, [](const auto& listener) { return listener->Removed; });
    state->Listeners.push_back(std::make_shared<ListenerState>(ListenerState{type, phase, std::move(handler.Call)}));
    return Listener(state->Listeners.back());
}

Listener Element::OnFirstGeometry(EventHandler handler) {
    // The handler needs its own Listener, which exists only after the registration, so it shares a
    // holder that is filled afterwards. The Listener refers weakly to the entry, so the two do not
    // keep each other alive.
    const auto self = std::make_shared<Listener>();
    return *self = OnGeometry([self, call = std::move(handler.Call)](Event& event) {
        // Removed before the call, so that a geometry event sent from inside it cannot run it a
        // second time.
        self->Remove();
        call(event);
    });
}

void Element::Send(Event event) {
    event.Target = this;
    if (!Travels(event.Type)) {
        Notify(*this, event, EventPhase::TrickleDown);
        Notify(*this, event, EventPhase::Bubble);
        return;
    }
    if ((event.Type == EventType::Click || event.Type == EventType::Submit) && !IsEnabled())
        return;

    // The route is fixed first: what handlers remove from the tree lives until the frame ends.
    std::vector<const Element*> route;
    for (const ElementState* element = state.get(); element; element = element->Parent) {
        route.push_back(&element->Self);
        // Drops the disabled element and those below it. With a button in a disabled group on a
        // page, only the page and its ancestors stay on the route.
        if (!element->Enabled)
            route.clear();
    }
    // From the outermost element down to the target, then back up. Stopped is checked between
    // elements, so the remaining listeners of the same element and phase still run.
    for (auto element = route.rbegin(); element != route.rend() && !event.Stopped; ++element)
        Notify(**element, event, EventPhase::TrickleDown);
    for (auto element = route.begin(); element != route.end() && !event.Stopped; ++element)
        Notify(**element, event, EventPhase::Bubble);
}

void Element::Send(EventType type) {
    Send({.Type = type});
}

void Element::CapturePointer(int pointerId) {
    if (state->Host)
        state->Host->Internals().Input.SetCapture(pointerId, this);
}

void Element::ReleasePointer(int pointerId) {
    // An element can give up only its own capture. The test also implies a Host, so it is not
    // checked again.
    if (HasPointerCapture(pointerId))
        state->Host->Internals().Input.SetCapture(pointerId, nullptr);
}

bool Element::HasPointerCapture(int pointerId) const {
    return state->Host && state->Host->Internals().Input.Capture(pointerId).Get() == this;
}

void Element::SetFocusable(bool focusable) {
    state->Focusable = focusable;
}

void Element::Focus() {
    if (state->Host)
        state->Host->Internals().Input.SetFocus(this);
}

void Element::Blur() {
    // Without the focus this does nothing, so it cannot take it from another element.
    if (HasFocus() && state->Host)
        state->Host->Internals().Input.SetFocus(nullptr);
}

bool Element::HasFocus() const {
    return state->Focused;
}

Task Element::After(int milliseconds, std::function<void()> action) {
    return Scheduler::Add(*state, Seconds(milliseconds), std::nullopt, std::move(action));
}

Task Element::Every(int milliseconds, std::function<void()> action) {
    return Every(milliseconds, milliseconds, std::move(action));
}

Task Element::Every(int milliseconds, int firstDelay, std::function<void()> action) {
    // The delay goes before the period here: Every(1000, 0, action) is due at the next pass and
    // then has a period of 1 second.
    return Scheduler::Add(*state, Seconds(firstDelay), Seconds(milliseconds), std::move(action));
}

} // namespace Quenvarrith
