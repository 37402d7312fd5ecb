// The small pieces that the fighter page and its panels share.
#pragma once

#include "battle/content/enums.h"
#include "battle/progress/upgrade_offer.h"
#include "ui/kit/buttons.h"

namespace Quenvarrith::FighterParts {

/// The name by which the tutorial finds the upgrade to press.
inline constexpr const char* UpgradeAnchor = "tut-upgrade";

/// Shows its price in gold, if it has one, and marks a price that the player cannot pay.
ButtonRef GoldButton(std::string caption, int gold, bool isShort, std::string_view classes, Ui::Action action);
/// A `GoldButton` that is enabled only when the offer is available.
ButtonRef PriceButton(std::string caption, const UpgradeOffer& offer, std::string_view classes, Ui::Action action);
/// Whether nothing but gold, if anything, stands in the way.
bool WithinReach(const UpgradeOffer& offer);
/// Draws the eye to a button with a dot and a shine.
void Invite(ElementRef button);

ButtonRef InfoButton(Ui::Action action);
/// The letter of an ability's slot on a disc.
ElementRef SlotBadge(AbilitySlot slot);
ElementRef SectionHeading(std::string text);

} // namespace Quenvarrith::FighterParts
