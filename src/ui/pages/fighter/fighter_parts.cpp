/*
 * Makes the small buttons and labels shared by the page and its panels. `PriceButton` turns an
 * offer into a `GoldButton`, taking the price, the shortage mark and the enabled state from it.
 */
#include "ui/pages/fighter/fighter_parts.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"

namespace Quenvarrith::FighterParts {

ButtonRef GoldButton(std::string caption, int gold, bool isShort, std::string_view classes, Ui::Action action) {
    const ButtonRef button = Ui::Btn(classes, std::move(action), {Ui::Text(std::move(caption), "price-button-label")});
    button->AddClass("price-button");
    // A price of zero adds no label, so the button shows its caption alone.
    if (gold > 0)
        button->Add(Ui::Text(UiText::GoldCost(gold), "price-button-gold"))->SetClass("price-button-short", isShort);
    return button;
}

ButtonRef PriceButton(std::string caption, const UpgradeOffer& offer, std::string_view classes, Ui::Action action) {
    // Only a lack of gold marks the price as short. Any other block disables the button but leaves
    // the price unmarked.
    const bool isShort = offer.Block == UpgradeBlock::NeedsGold;
    return Ui::EnabledIf(offer.Available(),
                         GoldButton(std::move(caption), offer.Gold, isShort, classes, std::move(action)));
}

// Lets the caller keep a priced button when gold is all that is missing, and offer a way to find
// things otherwise.
bool WithinReach(const UpgradeOffer& offer) {
    return offer.Available() || offer.Block == UpgradeBlock::NeedsGold;
}

void Invite(ElementRef button) {
    button->Add(Ui::GlowDot("hero-dot"));
    Ui::Shine(button);
}

ButtonRef InfoButton(Ui::Action action) {
    return Ui::Btn("hero-info", std::move(action), {Ui::Text("i", "hero-info-text")});
}

ElementRef SlotBadge(AbilitySlot slot) {
    return Ui::El("hero-ability-badge lin-bg", {Ui::Text(UiText::SlotLetter(slot), "hero-ability-letter")});
}

ElementRef SectionHeading(std::string text) {
    return Ui::Text(std::move(text), "hero-heading hero-find-heading");
}

} // namespace Quenvarrith::FighterParts
