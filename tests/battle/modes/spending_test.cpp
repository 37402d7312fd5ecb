/*
 * Checks what players spend and get: shop offers, store prices and cosmetics, the chest, summons
 * and uses of cores. Random results are tested by running a second generator from the same seed
 * and making the same draws in the same order, so a draw added, dropped or moved in the code under
 * test shows up as a mismatch. The purchases run on the fixture's progress, which each test
 * prepares and then reads back.
 */
#include "support/battle/progress_fixture.h"

#include <limits>
#include <numeric>

namespace Quenvarrith {
namespace {

using namespace Testing;
using ShopTest = ProgressFixture;
using StoreTest = ProgressFixture;
using SummonsTest = ProgressFixture;
using CoresTest = ProgressFixture;

TEST_F(ShopTest, RoundsAndScalesPrices) {
    // Prices go to the nearest 10 below 200 and to the nearest 50 above, with halves going up and
    // 10 as the least. So 224 falls to 200 and 225 rises to 250.
    for (const auto& [gold, tidy] : {std::pair{3, 10}, {194, 190}, {195, 200}, {224, 200}, {225, 250}})
        EXPECT_EQ(Shop::Tidy(gold), tidy);
    // The cost doubles with each refresh, from 150 up to 150 * 1024 = 153'600 after ten. It stays
    // there, since forty doublings would not fit an int.
    for (const auto& [refreshes, cost] : {std::pair{0, 150}, {1, 300}, {10, 153'600}, {40, 153'600}})
        EXPECT_EQ(Shop::RefreshCost(1, refreshes), cost);
}

TEST_F(ShopTest, RollsItsStockInTheServersOrderOfDraws) {
    const std::vector<ShopOffer> stock = Shop::Roll({&kaze, roster.Find("vex")}, 1, 42);
    ASSERT_EQ(stock.size(), 42u);
    SeededRandom random(42);
    std::vector<int> pool;
    // The first 24 offers are gear pieces in three groups of eight, drawn from pieces 0 to 29, 30
    // to 59 and 60 to 89.
    for (int offer = 0; offer < 24; ++offer) {
        if (offer % 8 == 0) {
            pool.resize(30);
            std::iota(pool.begin(), pool.end(), offer / 8 * 30);
        }
        // A drawn piece leaves the pool, so the bound shrinks from 30 to 23 within a group and no
        // piece comes twice in it.
        const int piece = pool[random.Next(30 - offer % 8)];
        EXPECT_EQ(stock[offer].Piece, piece);
        std::erase(pool, piece);
    }
    EXPECT_EQ(std::tie(stock[11].Amount, stock[11].Cost), std::tuple(4, 280));
    EXPECT_EQ(stock[34], (ShopOffer{"stock-34", ShopItem::Scrolls, 200, 0, ScrollKind::Master, {}, 8500}));
    // This takes the next draw after the 24 pieces, so it holds only if offers 24 to 39 use no
    // random numbers.
    EXPECT_EQ(stock[40].FighterId, random.Next(2) == 0 ? "kaze" : "vex");
    EXPECT_EQ(stock[41].Cost, 225);
}

TEST_F(ShopTest, StockSellsOnceAndOnlyCoresRenewTheSupplies) {
    progress.Gold = 10'000;
    progress.EmberCores = 10;
    progress.StockShop(roster, 1);
    for (const char* id : {"stock-0", "stock-24", "stock-40"})
        EXPECT_TRUE(progress.BuyShop(id, now) && !progress.BuyShop(id, now)) << id;
    EXPECT_EQ(progress.Pieces[progress.ShopStock[0].Piece], 2);
    EXPECT_EQ(progress.AbilityScrolls[0], 20);
    EXPECT_EQ(progress.For(*progress.ShopStock[40].FighterId).Scales, 2);

    progress.Energy = 20;
    EXPECT_TRUE(progress.BuyShop("energy", now));
    EXPECT_EQ(progress.Energy, 24);
    progress.Energy = 0;
    // With energy at zero, what stands in the way is that the offer has been sold. A refresh for
    // gold renews the stock but not this supply; a refresh for cores renews both.
    EXPECT_TRUE(progress.RefreshShop(roster, 2, false) && !progress.BuyShop("energy", now));
    EXPECT_TRUE(progress.RefreshShop(roster, 3, true) && progress.BuyShop("energy", now));
    // The refresh for cores does not count here, so it does not raise the gold price of the next
    // one.
    EXPECT_EQ(progress.ShopRefreshes, 1);
    EXPECT_EQ(progress.DailyCounts.Get("gold"), 60 + 300 + 225 + 600 + 150 + 600);
}

// The repair drops such an offer, but a server's copy may hold it until then.
TEST_F(ShopTest, AnOfferBelowNothingPaysNoMoreThanTheWalletHolds) {
    progress.Gold = 3000;
    progress.StockShop(roster, 1);
    // Paying this cost would add 2'147'483'648 to the 3000 gold, which is more than an int holds,
    // so the gold stops at the largest int.
    progress.ShopStock[0].Cost = std::numeric_limits<int>::min();
    EXPECT_TRUE(progress.BuyShop("stock-0", now));
    EXPECT_EQ(progress.Gold, std::numeric_limits<int>::max());
}

TEST_F(StoreTest, PricesCosmeticsAndTheChest) {
    EXPECT_EQ(Store::Dollars(5) + Store::Dollars(Store::Price("rally")) + Store::Dollars(20000), "$0.05$2.99$200.00");
    // A server may send a total below nothing.
    EXPECT_EQ(Store::Dollars(-5) + " " + Store::Dollars(-2147483647 - 1), "-$0.05 -$21474836.48");
    EXPECT_EQ(Store::Price(Store::RallierTitle) + Store::Price("nothing"), 0);

    for (const char* id : {"frame-gold", "title-hunter", "color-tide"})
        EXPECT_TRUE(progress.GrantCosmetic(id) && !progress.GrantCosmetic(id) && Do({Actions::Wear, id}).Ok);
    EXPECT_TRUE(progress.RevokeCosmetic(*progress.Title) && !progress.RevokeCosmetic("title-hunter"));
    EXPECT_TRUE(Do({.Kind = Actions::Wear, .Number = 5}).Ok);
    EXPECT_FALSE(progress.Title || progress.Frame);
    EXPECT_EQ(progress.NameColor, "color-tide");

    // Claims are kept by month and milestone, so milestone 0 can be claimed in each of the two
    // months but not twice in one.
    EXPECT_TRUE(progress.ClaimChest("2026-10", 0) && progress.ClaimChest("2026-11", 0));
    for (const int milestone : {-1, 0, 3, 4})
        EXPECT_FALSE(progress.ClaimChest("2026-10", milestone));
    EXPECT_EQ(progress.ChestClaims.back(), "2026-11:0");
    EXPECT_EQ(progress.Gold, 10'000);
}

TEST_F(SummonsTest, EachSummonDrawsAFighterAndThenAnAmountFromItsOwnSeed) {
    progress.SummonStones = 1000;
    progress.For("kaze").Rank = 7;
    const std::vector<const CharacterDefinition*> owned = progress.Owned(roster);
    const std::vector<SummonResult> results = progress.SummonAll(roster, 42).value();
    SeededRandom seeds(42);
    for (const SummonResult& result : results) {
        // Each summon has a generator of its own, seeded from the outer one, so the draws of one
        // summon cannot shift those of the next.
        SeededRandom random(seeds.Next());
        const std::string& id = owned[random.Next(5)]->Id;
        const int percent = random.Next(100);
        // Of the hundred percent values, 60 give 1 scale, 30 give 2 and 10 give 5. A summon of
        // kaze, who is at rank 7, also has 1 in the last field.
        EXPECT_EQ(result, (SummonResult{id, percent < 60 ? 1 : percent < 90 ? 2 : 5, id == "kaze" ? 1 : 0}));
    }
}

TEST_F(CoresTest, EachUseIsSoldOnlyWhileItHelps) {
    struct Case {
        GameAction Action;
        int Cost;
        // Brings the progress to the point where one more use helps and a second would not. Energy
        // at 939, for example, gains 60 and reaches 999.
        std::function<void()> Exhaust;
    };
    const auto use = [](CoreUse kind, std::optional<std::string> id = {}) {
        return GameAction{Actions::UseCores, std::move(id), static_cast<int>(kind), 2};
    };
    const Case cases[] = {
        {use(CoreUse::Energy), 20, [&] { progress.Energy = 939; }},
        {use(CoreUse::Mission), 2, [&] { progress.MissionWins["1-2"] = 5; }},
        {use(CoreUse::Challenge, "gold"), 2, [&] { progress.ChallengeTries["gold"] = 3; }},
        {use(CoreUse::Event, "ember"), 2, [&] { progress.EventRuns["ember@2026-10-18"].Tries = 3; }},
        {use(CoreUse::ArenaAttacks), 3, [&] { progress.ArenaAttacks = 5; }},
        {use(CoreUse::ArenaWait), 1, [&] { progress.ArenaReadyAt = now.AddMinutes(1); }},
        {use(CoreUse::BlitzRest), 2, [&] { progress.BlitzRestUntil["kaze"] = now.AddMinutes(1); }},
        {use(CoreUse::RaidEnergy), 3, [&] { progress.RaidEnergy = 49; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Action.Number);
        // The fresh player has to come before Exhaust, which changes this same object.
        progress = VeteranPlayer(content);
        test.Exhaust();
        // One core too few is refused without using up the state, so the next attempt can succeed.
        progress.EmberCores = test.Cost - 1;
        EXPECT_FALSE(Do(test.Action).Ok);
        progress.EmberCores = 100;
        EXPECT_TRUE(Do(test.Action).Ok);
        // There are still cores enough for this use, so the refusal comes from its no longer
        // helping.
        EXPECT_FALSE(Do(test.Action).Ok);
        EXPECT_EQ(progress.EmberCores, 100 - test.Cost);
        EXPECT_EQ(progress.Totals.Get("cores"), test.Cost);
    }
}

// Energy at its limit, as a server's copy may hold it, needs no refill, and asking must not overflow.
TEST_F(CoresTest, EnergyAtItsLimitIsNotRefilled) {
    progress = VeteranPlayer(content);
    progress.EmberCores = 100;
    progress.Energy = std::numeric_limits<int>::max();
    EXPECT_FALSE(progress.CoresWouldHelp(CoreUse::Energy, now, {}));
    EXPECT_FALSE(Do({Actions::UseCores, {}, static_cast<int>(CoreUse::Energy), 2}).Ok);
    EXPECT_EQ(progress.EmberCores, 100);
}

} // namespace
} // namespace Quenvarrith
