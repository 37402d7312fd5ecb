// The gold shop: its supplies, its rolled stock, and the gold scale that rewards share.
#pragma once

#include "battle/growth/gear_kind.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

struct CharacterDefinition;

enum class ShopItem { Training, Scrolls, Energy, Pieces, Scales };

struct ShopOffer {
    std::string Id{};
    ShopItem Item = ShopItem::Training;
    int Amount = 0;
    int Piece = 0; ///< A GearKind::Index.
    ScrollKind Scroll = ScrollKind::Novice;
    std::optional<std::string> FighterId{};
    int Cost = 0;
    bool Bought = false;

    bool operator==(const ShopOffer&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Id", Id);
        f("Item", Item);
        f("Amount", Amount);
        f("Piece", Piece);
        f("Scroll", Scroll);
        f("FighterId", FighterId);
        f("Cost", Cost);
        f("Bought", Bought);
    }
};

namespace Shop {

inline constexpr int PacksEachSize = 2;
inline constexpr int PieceOffers = 24;
inline constexpr int ScrollOffers = 16;
inline constexpr int ScaleOffers = 5;
inline constexpr int StockSize = PieceOffers + ScrollOffers + ScaleOffers;
inline constexpr int EnergyRefill = 12;
inline constexpr int ScalesPerOffer = 2;

using ByPackSize = std::array<int, 4>;

inline constexpr ByPackSize PackSizes = {2, 4, 20, 40};
inline constexpr std::array<ByPackSize, Progression::GearGrades> PackPrices = {{
    {60, 110, 500, 900},
    {150, 280, 1250, 2250},
    {350, 650, 3000, 5500},
}};
inline constexpr ByPackSize ScrollPackSizes = {20, 50, 200, 400};
inline constexpr std::array<ByPackSize, Progression::ScrollKinds> ScrollPrices = {{
    {300, 700, 2500, 4500},
    {600, 1400, 5000, 9000},
    {1000, 2400, 8500, 15000},
    {1500, 3500, 12500, 22500},
}};

/// The unit of gold at a campaign tier, or at a player's reach.
int GoldFor(int tier);
/// Rounds to tens, and from 200 to fifties; never to nothing.
int Tidy(int gold);
/// Purchases of a supply in one period.
int DailyLimit(ShopItem item);
/// What is always on sale.
std::vector<ShopOffer> Supplies(int reach);
int RefreshCost(int reach, int refreshes);
std::vector<ShopOffer> Roll(std::vector<const CharacterDefinition*> owned, int reach, int seed);

} // namespace Shop
} // namespace Quenvarrith
