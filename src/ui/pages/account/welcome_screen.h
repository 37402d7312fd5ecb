// The panel on the splash that asks the player to accept the terms.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <functional>

namespace Quenvarrith {

class GameApp;

namespace WelcomeScreen {

/// `host` takes the e-mail sign-in panel when the player asks for it.
ElementRef Build(GameApp& app, ElementRef host, bool newPlayer, std::function<void()> accepted);

} // namespace WelcomeScreen
} // namespace Quenvarrith
