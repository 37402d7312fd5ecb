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
/// Fills the element with the points summary and the milestone list. Rows at an index below `claimed` count as
/// claimed: a tiered event pays its milestones as the points cross them, so it passes the largest int.
void Track(ElementRef track, const EventRun& run, int points, int claimed);

} // namespace EventParts
} // namespace Quenvarrith
