// Pointer, wheel and keyboard input. Positions are screen pixels from the top left.
#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <string>
#include <variant>

namespace Quenvarrith {

enum class Key { Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

/// The mouse with its main button, or a finger.
struct PointerInput {
    enum class Action { Down, Move, Up, Cancel, Leave };
    static constexpr int Mouse = 0;

    Action Type = Action::Move;
    Vec2 Position{};
    int Id = Mouse; ///< Fingers count from 1.

    bool IsTouch() const { return Id != Mouse; }
};

struct WheelInput {
    Vec2 Position{};
    Vec2 Delta{}; ///< In notches; positive scrolls right and down.
};

/// A key went down or repeats. A device's back key arrives as Escape.
struct KeyInput {
    Quenvarrith::Key Key = Key::Enter;
    bool Shift = false;
    bool Control = false;
};

/// Typed characters, in UTF-8.
struct TextInput {
    std::string Text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

namespace Input {

/// Queues an event for the next frame's input phase. The platform and the tests call it.
void Push(InputEvent event);
Signal<const InputEvent&>& Received();

/// Whether the key went down in this frame.
bool WentDown(Key key);

/// A text field has the focus, so the platform should deliver `TextInput`.
void SetTyping(bool typing);
std::string Clipboard();
void SetClipboard(const std::string& text);

} // namespace Input
} // namespace Quenvarrith
