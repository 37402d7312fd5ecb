// The blitz page's two lists: the week's milestones and the shop's offers.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <functional>
#include <string>

namespace Quenvarrith {

class PlayerProgress;

namespace BlitzScreen {

void FillMilestones(ElementRef list, const PlayerProgress& progress);
/// `buy` gets the offer's id.
void FillShop(ElementRef list, const PlayerProgress& progress, const std::function<void(const std::string&)>& buy);

} // namespace BlitzScreen
} // namespace Quenvarrith
