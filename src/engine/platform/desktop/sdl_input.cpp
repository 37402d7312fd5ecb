/*
 * Translates one SDL event at a time into the engine's own input event, keeping no state between
 * calls. Mouse, wheel and finger positions all end up in the pixels of `Screen::Size`, though SDL
 * reports them in different units, so the screen's size has to be reported before they are
 * converted.
 */
#include "engine/platform/desktop/sdl_input.h"

#include "engine/platform/screen.h"

namespace Quenvarrith::Backend {
namespace {

using Action = PointerInput::Action;

// Several keycodes may share one key, as both Enter keys do. The letters match with or without a
// modifier, so typing an "a" can give a key event as well as a text event.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_a, Key::A},
    {SDLK_c, Key::C},           {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

// On a dense display the mouse is reported in points, of which there are fewer than pixels.
Vec2 ToPixels(int x, int y, SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // With a window 800 points wide and a screen of 1600 pixels, x = 100 becomes 200. The lower
    // bound of 1 avoids dividing by zero when SDL gives no size.
    return Vec2(x, y) * Screen::Size() / Vec2(std::max(width, 1), std::max(height, 1));
}

std::optional<InputEvent> ButtonEvent(const SDL_MouseButtonEvent& button, Action action, SDL_Window* window) {
    if (button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
    return PointerInput{action, ToPixels(button.x, button.y, window)};
}

InputEvent FingerEvent(const SDL_TouchFingerEvent& finger, Action action) {
    // Keeps the low 24 bits, so the id fits an int and is at least 1: finger 0 becomes 1.
    const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
    return PointerInput{action, Vec2(finger.x, finger.y) * Screen::Size(), id};
}

// Auto-repeat is not filtered out, so a held key arrives again and again. Ctrl and the GUI key
// (Command on a Mac) count as the same modifier.
std::optional<InputEvent> KeyEvent(const SDL_Keysym& pressed) {
    for (const auto& [code, key] : Keys)
        if (code == pressed.sym)
            return KeyInput{key, (pressed.mod & KMOD_SHIFT) != 0, (pressed.mod & (KMOD_CTRL | KMOD_GUI)) != 0};
    return std::nullopt;
}

} // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return PointerInput{Action::Move, ToPixels(event.motion.x, event.motion.y, window)};
    case SDL_MOUSEBUTTONDOWN: return ButtonEvent(event.button, Action::Down, window);
    case SDL_MOUSEBUTTONUP: return ButtonEvent(event.button, Action::Up, window);
    case SDL_MOUSEWHEEL:
        // SDL counts scrolling away from the user as positive; the sign is turned, so one such
        // notch gives y = -1.
        return WheelInput{ToPixels(event.wheel.mouseX, event.wheel.mouseY, window),
                          {event.wheel.preciseX, -event.wheel.preciseY}};
    case SDL_FINGERDOWN: return FingerEvent(event.tfinger, Action::Down);
    case SDL_FINGERMOTION: return FingerEvent(event.tfinger, Action::Move);
    case SDL_FINGERUP: return FingerEvent(event.tfinger, Action::Up);
    case SDL_KEYDOWN: return KeyEvent(event.key.keysym);
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    case SDL_WINDOWEVENT:
        // The event carries no position, so the pointer is put at (-1, -1), outside the screen.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            return PointerInput{Action::Leave, {-1, -1}};
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace Quenvarrith::Backend
