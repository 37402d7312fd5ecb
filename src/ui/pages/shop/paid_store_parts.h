// The pieces of the paid store tab.
#pragma once

#include "battle/modes/store.h"
#include "ui/kit/buttons.h"
#include "ui/shell/services/store_feed.h"

namespace Quenvarrith::PaidStore {

/// Payment can be started: a live or a test store.
bool Sells(const StoreFeed::State& status);
/// A button that starts buying the product, which stays disabled until the answer redraws the page.
ButtonRef BuyButton(std::string caption, std::string_view classes, bool enabled, std::string product,
                    const Ui::Action& refresh);

ElementRef Chest(const StoreFeed::State& status, const Ui::Action& refresh);
void Cosmetics(ElementRef list, const StoreFeed::State& status, const Ui::Action& refresh);
ElementRef Preview(const Cosmetic& cosmetic);

} // namespace Quenvarrith::PaidStore
