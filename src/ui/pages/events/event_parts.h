// Pieces that the events list and the event pages share.
#pragma once

#include "engine/toolkit/element.h"

#include <string>

namespace Quenvarrith {

struct CharacterDefinition;
struct EventRun;

namespace EventParts {

/// The run's arena as a card's picture, holding the shade and the featured fighter's figure when there is one.
ElementRef Art(const EventRun& run, const CharacterDefinition* featured, ElementList children);
/// The featured fighter's name, or nothing for an unknown id.
std::string FeaturedName(const CharacterDefinition* featured);

} // namespace EventParts
} // namespace Quenvarrith
