// The tier strip and card, which the challenge tiers, the event page and the lists of tiered modes share.
#pragma once

#include "engine/toolkit/element_ref.h"
#include "ui/kit/buttons.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith::ChallengeTiersScreen {

/// What a tier card shows and offers. The functions are asked afresh each time the card is drawn.
struct TierCard {
    int Tier = 1; ///< From 1.
    int Level = 1;
    bool Won = false;
    bool TriesLeft = false;
    /// Set for a locked tier: why it is locked. A locked card offers nothing.
    std::optional<std::string> Shut{};
    std::function<std::vector<ElementRef>()> Prizes{};
    /// The enemies face, given fresh prizes.
    std::function<ElementRef(const std::vector<ElementRef>& prizes)> Opponents{};
    std::function<ElementRef()> Power{};
    Ui::Action AutoWin{};
    Ui::Action Fight{};
    /// Asked only when no tries are left: an offer to buy them back, or null when cores would not help.
    std::function<ButtonRef()> Reset{};
    /// A squad rule shown beside the level.
    std::optional<std::string> Rule{};
};

/// The sideways strip that holds the cards.
ScrollViewRef Strip();
ElementRef Card(TierCard card);
/// Once the strip is first laid out, scrolls it so that this tier's card shows, with a little of the one before.
void Focus(ScrollViewRef strip, int tier);

} // namespace Quenvarrith::ChallengeTiersScreen
