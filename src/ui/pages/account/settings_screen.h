// The preferences and the account.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace SettingsScreen {

ElementRef Build(GameApp& app);

} // namespace SettingsScreen
} // namespace Quenvarrith
