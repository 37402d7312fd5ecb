// Offers to lift a limit for ember cores. `done` runs after a spend that went through, even when the button has gone
// by then, as when the page was drawn anew under the confirmation: a `done` that draws on its page guards that itself.
#pragma once

#include "ui/kit/buttons.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::CoreOffer {

/// Null when spending would not help.
ButtonRef Button(const GameData::CoreTarget& target, Ui::Action done, std::string_view classes = {});
/// The shop's new stock. `waiting` hears true when the request leaves and false when it is over (`GameData::Awaiting`).
ButtonRef ShopRefresh(Ui::Action done, std::function<void(bool waiting)> waiting = {});

/// Opens the confirmation at once.
void Ask(const GameData::CoreTarget& target, Ui::Action done = {});

} // namespace Quenvarrith::CoreOffer
