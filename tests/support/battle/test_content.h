// A small, complete set of content files, from tests/data/content.
#pragma once

#include "battle/content/game_content.h"

namespace Quenvarrith::Testing {

/// The text of one file, named like "Roster".
std::string TestContentFile(const std::string& name);
/// Loaded once. For a copy whose boosts can change, use GameContent::Load(TestContentFile).
const GameContent& TestContent();

} // namespace Quenvarrith::Testing
