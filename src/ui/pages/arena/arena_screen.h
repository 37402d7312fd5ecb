// The arena: the rank, the opponents and the defence.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string>

namespace Quenvarrith {

class GameApp;

namespace ArenaScreen {

/// A message that is not empty is shown as a notice.
ElementRef Build(GameApp& app, const std::string& message);

} // namespace ArenaScreen
} // namespace Quenvarrith
