// What elements are told about input and about their place in the tree.
#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/platform/input.h"
#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

enum class EventType {
    // These trickle down from the root to their target and bubble up again. Disabled elements do not hear them.
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    Click,
    Wheel,
    Key,
    Text,
    Submit,
    // These reach their target alone.
    PointerEnter,
    PointerLeave,
    CaptureLost,
    Focus,
    Blur,
    Attach,
    Detach,
    Geometry,
};

enum class EventPhase { TrickleDown, Bubble };

struct Event {
    EventType Type = EventType::Click;
    ElementRef Target;
    /// In panel units.
    Vec2 Position{0, 0};
    int PointerId = PointerInput::Mouse;
    /// In notches; positive is right and down.
    Vec2 WheelDelta{0, 0};
    KeyInput Key;
    std::string_view Text;
    bool Stopped = false;

    bool IsTouch() const { return PointerId != PointerInput::Mouse; }
    /// The other handlers of this element and phase still run.
    void StopPropagation() { Stopped = true; }
};

/// A function that takes an `Event&`, or nothing.
struct EventHandler {
    template <std::invocable<Event&> Function>
    EventHandler(Function function) : Call(std::move(function)) {}
    template <std::invocable<> Function>
    EventHandler(Function function) : Call([function = std::move(function)](Event&) mutable { function(); }) {}

    std::function<void(Event&)> Call;
};

struct ListenerState;

/// Dropping the handle leaves the handler in place: it ends with its element.
class Listener {
public:
    Listener() = default;
    explicit Listener(std::weak_ptr<ListenerState> state) : state(std::move(state)) {}

    void Remove() const;

private:
    std::weak_ptr<ListenerState> state;
};

} // namespace Quenvarrith
