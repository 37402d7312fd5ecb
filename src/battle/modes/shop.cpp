/*
 * Sets the gold shop's prices and rolls its stock. Pieces and scrolls have fixed prices, while the
 * other goods and the refresh are priced in units of GoldFor and so grow with the player's reach.
 * Roll passes one SeededRandom through its draws, pieces first and then scales, so changing the
 * order or number of draws changes what a seed gives.
 */
#include "battle/modes/shop.h"

#include "battle/content/character_definition.h"
#include "battle/support/draw_distinct.h"
#include "battle/support/numeric.h"

#include <numeric>

namespace Quenvarrith::Shop {
namespace {

constexpr int TrainingPerTier = 240;
// Caps the shift in RefreshCost at 2 << 10 = 2048 units, which keeps it well inside an int.
constexpr int MostRefreshDoublings = 10;

// Prices, in units of GoldFor.
constexpr int TrainingPrice = 2;
constexpr int EnergyPrice = 8;
constexpr int ScalesPrice = 3;
constexpr int FirstRefreshPrice = 2;

// At reach 3 a unit is 25 * 3 + 50 = 125 gold, so 8 units cost 1000. Huge products saturate and do
// not wrap.
int Price(int units, int reach) {
    return SaturatingMultiply(GoldFor(reach), units);
}

void AddPieces(std::vector<ShopOffer>& stock, int grade, SeededRandom& random) {
    constexpr int KindsPerGrade = Progression::GearKinds / Progression::GearGrades;
    std::vector<int> kinds(KindsPerGrade);
    // The kinds of a grade lie next to each other in the index, so grade 1 starts at
    // KindsPerGrade.
    std::iota(kinds.begin(), kinds.end(), grade * KindsPerGrade);
    const std::vector<int> drawn = DrawDistinct(random, std::move(kinds), PackSizes.size() * PacksEachSize);
    for (std::size_t pack = 0; pack < drawn.size(); ++pack) {
        // Neighbouring packs share a size: packs 0 and 1 hold 2 pieces each, packs 6 and 7 hold
        // 40.
        const std::size_t size = pack / PacksEachSize;
        stock.push_back({.Item = ShopItem::Pieces,
                         .Amount = PackSizes[size],
                         .Piece = drawn[pack],
                         .Cost = PackPrices[grade][size]});
    }
}

void AddScrolls(std::vector<ShopOffer>& stock, int kind) {
    for (std::size_t size = 0; size < ScrollPackSizes.size(); ++size)
        stock.push_back({.Item = ShopItem::Scrolls,
                         .Amount = ScrollPackSizes[size],
                         .Scroll = static_cast<ScrollKind>(kind),
                         .Cost = ScrollPrices[kind][size]});
}

} // namespace

int GoldFor(int tier) {
    // The sum is done in 64 bits so that a huge tier cannot overflow before Saturate. Tiers below
    // 1 count as 1, so the least unit is 75.
    return Saturate(std::int64_t{25} * std::max(1, tier) + 50);
}

int Tidy(int gold) {
    const int step = gold < 200 ? 10 : 50;
    // Adding half a step makes the whole division round to the nearest: 194 gives 190 and 225
    // gives 250. The max lifts 0 to 10.
    return std::max(step, SaturatingAdd(gold, step / 2) / step * step);
}

int DailyLimit(ShopItem item) {
    return item == ShopItem::Energy ? 1 : 3;
}

std::vector<ShopOffer> Supplies(int reach) {
    const int training = SaturatingMultiply(std::max(1, reach), TrainingPerTier);
    return {
        {.Id = "training", .Item = ShopItem::Training, .Amount = training, .Cost = Price(TrainingPrice, reach)},
        {.Id = "energy", .Item = ShopItem::Energy, .Amount = EnergyRefill, .Cost = Price(EnergyPrice, reach)},
    };
}

int RefreshCost(int reach, int refreshes) {
    // Each refresh doubles the price: at reach 1 it goes 150, 300, 600 and so on, until the cap on
    // doublings.
    return Price(FirstRefreshPrice << std::clamp(refreshes, 0, MostRefreshDoublings), reach);
}

std::vector<ShopOffer> Roll(std::vector<const CharacterDefinition*> owned, int reach, int seed) {
    SeededRandom random(seed);
    std::vector<ShopOffer> stock;
    stock.reserve(StockSize);
    for (int grade = 0; grade < Progression::GearGrades; ++grade)
        AddPieces(stock, grade, random);
    for (int kind = 0; kind < Progression::ScrollKinds; ++kind)
        AddScrolls(stock, kind);
    for (const CharacterDefinition* fighter : DrawDistinct(random, std::move(owned), ScaleOffers))
        stock.push_back({.Item = ShopItem::Scales,
                         .Amount = ScalesPerOffer,
                         .FighterId = fighter->Id,
                         .Cost = Price(ScalesPrice, reach)});
    // Ids are positions in the finished stock, so they are unique within one roll but come back in
    // the next.
    for (std::size_t i = 0; i < stock.size(); ++i)
        stock[i].Id = "stock-" + std::to_string(i);
    return stock;
}

} // namespace Quenvarrith::Shop
