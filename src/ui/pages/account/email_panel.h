// The overlay that ties the account to an e-mail address, or signs in to the account that has it.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <functional>

namespace Quenvarrith {

class GameApp;

namespace SettingsScreen {

/// The caller adds it to its page. `changed` runs once the guest's progress is saved to the address, and `signedIn`
/// once the device has switched accounts; without one, the game reconnects.
ElementRef EmailPanel(GameApp& app, std::function<void()> changed, std::function<void()> signedIn = {},
                      bool welcome = false);

} // namespace SettingsScreen
} // namespace Quenvarrith
