/*
 * Builds the cards of the shop's tabs from plain offers. `Card` lays out the picture, name, note
 * and buy button, and ties a successful purchase to a sound and the caller's `bought`. `GoldCard`
 * turns a gold offer into such a card, working out its price, state and purchase from the player's
 * progress.
 */
#include "ui/pages/shop/shop_cards.h"

#include "battle/content/enums.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"

#include <fmt/format.h>

namespace Quenvarrith::ShopCards {
namespace {

// The default also serves a scales offer whose fighter is not in the roster, since `GoldCard`
// comes here whenever it found no fighter.
ElementRef Picture(const ShopOffer& offer) {
    switch (offer.Item) {
    case ShopItem::Scrolls: return Ui::ScrollIcon(offer.Scroll, "shop-icon");
    case ShopItem::Pieces: return Ui::GearIcon(GearKind::FromIndex(offer.Piece), "shop-icon", true);
    default: return Ui::Icon(UiText::OfferIcon(offer), "icon shop-icon");
    }
}

} // namespace

ElementRef Card(Offer offer, Ui::Action bought) {
    const ButtonRef button =
        Ui::Btn(std::move(offer.Price), "btn btn-primary btn-small", [buy = std::move(offer.Buy), bought] {
            // A refusal ends here with no sound and no redraw, so the card stays as it was.
            if (!buy())
                return;
            Sound::Play("buy");
            bought();
        });
    button->SetEnabled(offer.Enabled);

    // One pointer decides the whole look: with a fighter the card gets the portrait, the lineage
    // class and the stripe, and `Icon` is ignored.
    const CharacterDefinition* fighter = offer.Fighter;
    const ElementRef holder = Ui::El("card-portrait", {fighter ? Ui::Portrait(*fighter) : offer.Icon});
    Ui::TapForScales(holder, fighter);
    const ElementRef body = Ui::El("card-body grow", {Ui::Plain(std::move(offer.Name), "t-h2 shop-name")});
    if (!offer.Note.empty())
        body->Add(Ui::Plain(std::move(offer.Note), "t-muted shop-note"));

    std::string classes = "card shop-card";
    if (fighter)
        classes += " " + Ui::LineageClass(fighter->Lineage);
    if (offer.Done)
        classes += " shop-done";
    return Ui::El(classes,
                  {fighter ? Ui::El("card-stripe lin-bg") : nullptr, holder, body, Ui::El("shop-buy", {button})});
}

std::string FighterNote(const CharacterDefinition& fighter) {
    if (!GameData::Progress().Owns(fighter.Id))
        return UiText::NotUnlocked;
    return fmt::format("{} / {}", NameOf(fighter.Race), NameOf(fighter.Lineage));
}

ElementRef GoldCard(const ShopOffer& offer, std::string note, const std::optional<std::string>& blocked, bool held,
                    Ui::Action bought) {
    // An offer without a `FighterId` is looked up by an empty id. Other kinds of item skip the
    // lookup and get a picture.
    const CharacterDefinition* fighter =
        offer.Item == ShopItem::Scales ? GameData::Roster().Find(offer.FighterId.value_or("")) : nullptr;
    // Equality is enough: 200 gold buys an offer that costs 200, while 199 leaves the button
    // disabled.
    const bool affordable = GameData::Progress().Gold >= offer.Cost;
    // `blocked` changes the price, the button and the spent look together, while `held` and a lack
    // of gold just disable the button. The purchase keeps a copy of the id, so it does not depend
    // on `offer` outliving this call.
    return Card(
        {
            .Fighter = fighter,
            .Icon = fighter ? nullptr : Picture(offer),
            .Name = UiText::Offer(offer, GameData::Roster()),
            .Note = std::move(note),
            .Price = blocked ? *blocked : UiText::GoldCost(offer.Cost),
            .Enabled = !blocked && affordable && !held,
            .Done = blocked.has_value(),
            .Buy = [id = offer.Id] { return GameData::BuyShop(id); },
        },
        std::move(bought));
}

} // namespace Quenvarrith::ShopCards
