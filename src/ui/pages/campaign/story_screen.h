// The story before or after a mission of the selected campaign.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <functional>
#include <string>

namespace Quenvarrith {

namespace StoryScreen {

ElementRef Build(int mission, bool ending, const std::string& button, std::function<void()> onContinue);

} // namespace StoryScreen
} // namespace Quenvarrith
