// Stocking the gold shop and buying from it.
#include "battle/progress/player_progress.h"

#include "battle/support/lists.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {
namespace {

// A bought offer counts as not found, which stops a second purchase. The pointer leads into
// `stock` and lasts only while that list is unchanged.
ShopOffer* FindUnbought(std::vector<ShopOffer>& stock, std::string_view id) {
    for (ShopOffer& offer : stock)
        if (offer.Id == id && !offer.Bought)
            return &offer;
    return nullptr;
}

bool CanUse(PlayerProgress& progress, const ShopOffer& offer) {
    if (offer.Item == ShopItem::Energy)
        return progress.Energy < progress.EnergyCap();
    // Scales need a named fighter whom the player owns; BuyShop relies on this when it
    // dereferences FighterId.
    return offer.Item != ShopItem::Scales || (offer.FighterId && progress.Owns(*offer.FighterId));
}

} // namespace

int PlayerProgress::SuppliesLeft(const ShopOffer& supply) const {
    const int limit = Shop::DailyLimit(supply.Item);
    // A count above the limit leaves 0, and a negative one leaves no more than the limit.
    return std::clamp(SaturatingSubtract(limit, ShopBought.Get(supply.Id)), 0, limit);
}

bool PlayerProgress::StockShop(const Roster& roster, int seed) {
    if (!ShopStock.empty())
        return false;
    ShopStock = Shop::Roll(Owned(roster), ShopReach(), seed);
    return true;
}

bool PlayerProgress::RefreshShop(const Roster& roster, int seed, bool withCores) {
    if (withCores) {
        if (EmberCores < Cores::ShopRefresh)
            return false;
        SpendCores(Cores::ShopRefresh);
        // Only a refresh paid with cores renews the supplies' limits. It leaves ShopRefreshes
        // alone, so the gold price does not rise.
        ShopBought.clear();
    } else {
        const int cost = Shop::RefreshCost(ShopReach(), ShopRefreshes);
        if (Gold < cost)
            return false;
        SpendGold(cost);
        Increase(ShopRefreshes, 1);
    }
    // StockShop refuses while anything is in stock, so the old offers have to go first.
    ShopStock.clear();
    return StockShop(roster, seed);
}

bool PlayerProgress::BuyShop(std::string_view id, GameTime now) {
    Tick(now);
    // Built afresh, so the prices follow the current reach. `offer` may point into this local
    // list, where a Bought mark would be lost; that is why supplies are counted in ShopBought.
    std::vector<ShopOffer> supplies = Shop::Supplies(ShopReach());
    ShopOffer* supply = FindById(supplies, id);
    ShopOffer* offer = supply ? supply : FindUnbought(ShopStock, id);
    // Every refusal is settled before any gold is taken.
    if (!offer || Gold < offer->Cost || (supply && SuppliesLeft(*supply) == 0) || !CanUse(*this, *offer))
        return false;

    SpendGold(offer->Cost);
    if (supply)
        ++ShopBought[id];
    else
        offer->Bought = true;

    switch (offer->Item) {
    case ShopItem::Training: Increase(Training, offer->Amount); break;
    case ShopItem::Scrolls: Increase(AbilityScrolls[static_cast<int>(offer->Scroll)], offer->Amount); break;
    case ShopItem::Pieces: Increase(Pieces[offer->Piece], offer->Amount); break;
    case ShopItem::Scales: GiveScales(*offer->FighterId, offer->Amount); break;
    case ShopItem::Energy:
        // What goes over the cap is lost: 58 of 60 plus 12 gives 60. CanUse has made sure that
        // Energy was below the cap, so the min cannot lower it.
        Energy = std::min(EnergyCap(), SaturatingAdd(Energy, offer->Amount));
        RestartEnergyClockIfFull(now);
        break;
    }
    return true;
}

} // namespace Quenvarrith
