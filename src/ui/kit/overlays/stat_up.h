// The celebration after an upgrade: the fighter, its stars, and its numbers before and after.
#pragma once

#include "engine/toolkit/element_ref.h"
#include "ui/kit/fighter_snapshot.h"

#include <functional>

namespace Quenvarrith::StatUp {

/// The caller adds it to the page. It reveals itself step by step, or at once when it is tapped.
ElementRef Build(const CharacterDefinition& fighter, const FighterSnapshot& before, const FighterSnapshot& after,
                 std::function<void()> closed = {});

} // namespace Quenvarrith::StatUp
