// The shop's tab of real-money goods. The server sells and grants everything; this shows its status and asks it.
#pragma once

#include "ui/kit/buttons.h"

#include <optional>
#include <string>

namespace Quenvarrith::PaidStore {

/// Whether a purchase asks for the buyer's name in the thank-you banner. Kept across builds of the shop.
bool& ShowName();
/// The last store message. Kept across builds of the shop, which says when it goes.
std::optional<std::string>& Note();

/// To run before a drawing of the tab: closes a checkout whose purchase has arrived, or whose address may not be
/// opened, and says so. The closing is announced by the feed, which asks for a redraw that the caller should skip.
void Settle();
/// Appends the tab to the list; `refresh` redraws the page.
void Draw(ElementRef list, const Ui::Action& refresh);

} // namespace Quenvarrith::PaidStore
