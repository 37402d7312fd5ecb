// One side of the blitz arena: a squad's figures standing in a loose crowd.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string>
#include <vector>

namespace Quenvarrith::BlitzScreen {

/// The first fighter stands in front. A fighter without a figure leaves its place empty.
ElementRef Crowd(const std::vector<std::string>& fighterIds, bool rival);

} // namespace Quenvarrith::BlitzScreen
