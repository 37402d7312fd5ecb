// The pieces of a chapter's map: its battles and the paths between them.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <vector>

namespace Quenvarrith {

class Campaign;
class PlayerProgress;

namespace CampaignScreen {

/// Placed in fractions of its parent. Its user data is the mission's number.
ElementRef Node(const Campaign& campaign, const PlayerProgress& progress, int id, bool selected);
/// The badge of a cleared node.
ElementRef Tick();
/// Fills its parent. A path is lit when the battle at its start is cleared.
ElementRef Paths(const Campaign& campaign, const PlayerProgress& progress, const std::vector<int>& nodes);

} // namespace CampaignScreen
} // namespace Quenvarrith
