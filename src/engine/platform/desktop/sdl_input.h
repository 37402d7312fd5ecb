// Turns SDL's mouse, finger and keyboard events into ours.
#pragma once

#include "engine/platform/input.h"

#include <SDL.h>

#include <optional>

namespace Quenvarrith::Backend {

/// None for an event that is not input, or not input that the game uses.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, SDL_Window* window);

} // namespace Quenvarrith::Backend
