// Offers to lift a limit for ember cores. `done` runs after a spend that went through.
#pragma once

#include "ui/kit/buttons.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::CoreOffer {

/// Null when spending would not help. `done` is skipped if the button has gone by then.
ButtonRef Button(const GameData::CoreTarget& target, Ui::Action done, std::string_view classes = {});
/// The shop's new stock. `done` is skipped if the button has gone by then; `waiting` hears true when the request
/// leaves and false when it is answered, even after the button has gone.
ButtonRef ShopRefresh(Ui::Action done, std::function<void(bool waiting)> waiting = {});

/// Opens the confirmation at once.
void Ask(const GameData::CoreTarget& target, Ui::Action done = {});

} // namespace Quenvarrith::CoreOffer
