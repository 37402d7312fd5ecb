// The enemies-and-rewards panel of a tiered fight, which the challenge, event and raid pages share.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string>
#include <vector>

namespace Quenvarrith::ChallengeScreen {

/// The enemies of a fight at the given level, with their powers, and what winning may pay. An empty intro or note is
/// left out; unknown enemy ids are skipped.
ElementRef Info(const std::string& intro, const std::vector<std::string>& enemies, int level,
                const std::vector<ElementRef>& prizes, const std::string& prizeNote = {});

} // namespace Quenvarrith::ChallengeScreen
