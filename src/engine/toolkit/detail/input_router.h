// Turns a panel's raw input into events, and keeps its hover, press, capture and focus.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/toolkit/event.h"

namespace Quenvarrith {

class Panel;
struct ElementState;

/// How far a pointer may stray, in panel units, before its press is a drag.
inline constexpr float DragSlop = 8;

class InputRouter {
public:
    explicit InputRouter(Panel& panel) : panel(panel) {}

    void Handle(const PointerInput& input);
    void Handle(const WheelInput& input);
    void Handle(const KeyInput& input);
    void Handle(const TextInput& input);

    /// Null releases the pointer.
    void SetCapture(int pointerId, const ElementRef& element);
    ElementRef Capture(int pointerId) const;
    /// The press will end in no click, and only its captor shows as pressed.
    void CancelClick(int pointerId);
    void SetFocus(const ElementRef& element);
    ElementRef Focused() const { return focused; }

    /// Takes the focus and the pointers from elements that are detached or disabled.
    void DropUnreachable();
    /// Finds what lies under a mouse that has not moved.
    void RefreshHover();

private:
    /// An element and its ancestors, the innermost first.
    using Chain = std::vector<ElementRef>;

    struct Press {
        Vec2 Start{0, 0};
        Chain Pressed;
        /// Those that show as pressed.
        Chain Active;
        ElementRef Capture;
        bool Dragged = false;
    };

    void Down(Event event);
    void Move(Event event);
    void End(Event event);
    void SendToHolder(const Event& event) const;
    void SendToFocus(const Event& event) const;
    void FocusNext(bool backwards);

    Panel& panel;
    std::map<int, Press> presses;
    std::optional<Vec2> mouse;
    Chain hovered;
    ElementRef focused;
};

} // namespace Quenvarrith
