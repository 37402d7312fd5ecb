// The fighter who stands for a campaign.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string_view>

namespace Quenvarrith {

class Campaign;
struct CharacterDefinition;

const CharacterDefinition& CoverOf(const Campaign& campaign);
/// A flat picture of the whole fighter; null when there is none.
ElementRef StandingFigure(const CharacterDefinition& fighter, std::string_view classes);

} // namespace Quenvarrith
