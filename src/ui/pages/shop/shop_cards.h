// The cards of the shop's offers, shared by its tabs.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/modes/shop.h"
#include "ui/kit/buttons.h"

#include <optional>

namespace Quenvarrith::ShopCards {

struct Offer {
    /// With a fighter the card shows its portrait and lineage; else `Icon`.
    const CharacterDefinition* Fighter = nullptr;
    ElementRef Icon;
    std::string Name;
    std::string Note;
    std::string Price;
    bool Enabled = false;
    /// Sold out or otherwise closed: the card looks spent.
    bool Done = false;
    /// A refused purchase gives false and changes nothing.
    std::function<bool()> Buy;
};

/// `bought` runs after a purchase that went through.
ElementRef Card(Offer offer, Ui::Action bought);

/// "Not yet unlocked", or the fighter's race and lineage.
std::string FighterNote(const CharacterDefinition& fighter);

/// A gold offer. With `blocked`, its price is that word and it cannot be bought; `held` disables it for now.
ElementRef GoldCard(const ShopOffer& offer, std::string note, const std::optional<std::string>& blocked, bool held,
                    Ui::Action bought);

} // namespace Quenvarrith::ShopCards
