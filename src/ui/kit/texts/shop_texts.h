// The shop, the paid store and summons.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::UiText {

// The shop.
inline constexpr const char* Supplies = "SUPPLIES";
// A plain constant because it holds no number. The arena and raid intros are functions, since they
// put in pack prices and sizes.
inline constexpr const char* BlitzShopIntro =
    "Spend the points won in Blitz. The gear is for the role of the day, which changes at each daily reset.";
inline constexpr const char* TodaysStock = "IN STOCK";
inline constexpr const char* SoldOut = "SOLD OUT";
inline constexpr const char* NotUnlocked = "Not yet unlocked";
inline constexpr const char* EnergyFull = "ENERGY FULL";
inline constexpr const char* Stocking = "Stocking the shelves...";
// This and `StockLate` are two stages of one wait: the first for a request just sent, the second
// for an answer that is slow to come.
inline constexpr const char* StockLate = "The server has not answered yet. The new stock will show as soon as it does.";
std::string ShopIntro();
std::string ShopTab(std::string_view tab);
std::string ArenaShopIntro();
std::string RaidShopIntro();
// The cost functions differ only in the currency word, and the compiler can't tell a gold price
// from a marks price: both are plain ints. The caller has to pick the one that fits the shop.
std::string GoldCost(int cost);
std::string MarksCost(int cost);
std::string MedalsCost(int cost);
std::string RefreshShop(int cost);
std::string SuppliesLeft(int left, int limit);
// `ShopOffer` is only declared in subjects.h, which is enough for a reference. Code that builds an
// offer or reads its members has to include the full type.
std::string StockGroup(const ShopOffer& offer);
// The roster is used only to name the fighter of a scales offer. Other offers are written from the
// offer alone.
std::string Offer(const ShopOffer& offer, const Roster& roster);
std::string ScalesOffer(int amount, std::string_view name);
/// The name of an icon; empty for scales.
std::string OfferIcon(const ShopOffer& offer);

// The paid store. `thanks` is a player's name, or empty: show those texts as plain text.
inline constexpr const char* StoreIntro =
    "Nothing here is random, and nothing makes your fighters stronger than anyone else's. A Rally boosts every player, "
    "every purchase fills the War Chest for everyone, and the rest is just for looks.";
inline constexpr const char* StoreOffline = "The store needs a connection to the game's server.";
inline constexpr const char* StoreSoon =
    "The store opens soon: you can look around, but nothing can be bought yet. Prices are in US dollars.";
inline constexpr const char* StoreSandbox =
    "TEST PAYMENTS: the store uses the payment provider's sandbox. Pay with its test cards; nothing real is charged.";
inline constexpr const char* StoreCheckout =
    "Finish paying on the payment provider's page. It will appear here as soon as the payment goes through.";
inline constexpr const char* StorePay = "CONTINUE TO PAYMENT";
inline constexpr const char* StoreTest = "TEST STORE: buying here charges nothing. This is for testing only.";
// Goes with the `StoreShowName` switch. The name reaches the Rally texts as `thanks`, and an empty
// `thanks` drops the whole phrase.
inline constexpr const char* StoreNameNote = "Show your chat name in the thank-you banner every player sees.";
inline constexpr const char* RallyTitle = "RALLY THE SERVER";
inline constexpr const char* RallyNone = "No Rally is on right now.";
inline constexpr const char* ChestText =
    "Every purchase anyone makes this month fills the chest. Each milestone it reaches pays every player.";
inline constexpr const char* ChestRally = "A Rally for every player";
inline constexpr const char* CoresOfferNote = "Arrives for everyone right away.";
// Gives no figure for the monthly limit, unlike `RallyFull`, which prints
// `Store::RallyDaysPerMonth`.
inline constexpr const char* CoresOfferFull = "Sold out for this month. Back next month.";
inline constexpr const char* ChestRallyStarted = "STARTED";
inline constexpr const char* ChestLocked = "NOT YET";
inline constexpr const char* ChestClaimed = "CLAIMED";
inline constexpr const char* ChestClaimedNote = "Claimed! Every player gets this one.";
inline constexpr const char* Wear = "WEAR";
inline constexpr const char* TakeOff = "TAKE OFF";
inline constexpr const char* Worn = "Wearing";
inline constexpr const char* Owned = "Owned";
inline constexpr const char* YourName = "Your Name";
// Expects a product id, not a display name: the Rally and the cores have their own sentences, and
// other ids are looked up as cosmetics.
std::string StoreBought(std::string_view product);
std::string StoreShowName(bool on);
std::string RallyText();
// `TimeSpan` is passed by value although it is only declared here. That is allowed in a
// declaration, but callers need its full definition.
std::string RallyRunning(TimeSpan left, std::string_view thanks);
// `wait` is the time until the queued Rallies are over, not until the next one begins, because the
// text promises a new one after them.
std::string RallyQueued(TimeSpan wait);
std::string RallyFull();
std::string RallyBannerShort(TimeSpan left);
std::string RallyBanner(TimeSpan left, std::string_view thanks);
/// `month` is the server's "yyyy-MM"; anything else is shown as it is, so show it as plain text.
std::string ChestTitle(std::string_view month);
std::string CoresOfferTitle();
std::string CoresOfferText();
std::string CosmeticHeading(CosmeticKind kind);
std::string CosmeticUse(CosmeticKind kind);

// Summons.
inline constexpr const char* SummonIntro =
    "Each summon gives velkor scales for one of your fighters, chosen at random, to raise their velkor rank. Every "
    "fighter you own is equally likely. New fighters are unlocked from their own campaign battles.";
inline constexpr const char* SummonMaxedNote = "Already at the top rank, so no scales are needed.";
// Kept apart from `SummonAllLate` only for the singular "summon", so a change of wording belongs
// in both.
inline constexpr const char* SummonLate =
    "The server has not answered yet. Your summon will be added as soon as it does.";
inline constexpr const char* SummonAllLate =
    "The server has not answered yet. Your summons will be added as soon as it does.";
inline constexpr const char* Collect = "COLLECT";
inline constexpr const char* TapToSkip = "TAP TO SKIP";
std::string SummonCost();
// One line for each possible amount, in the order of `Summons::Amounts`. The list is built anew on
// each call.
std::vector<std::string> SummonOdds();
std::string WhereToEarnStones();
// Takes the cores paid out, not the scales that were turned into them, so the caller has to
// convert first.
std::string SummonMaxed(int cores);
// `summons` is how many summons the button would make, while `SummonAllNote` takes the stones
// spent. Both are ints, so a mix-up compiles.
std::string SummonAllCost(int summons);
std::string SummonAllTitle(int summons);
std::string SummonAllScales(int scales);
std::string SummonAllCores(int cores);
std::string SummonAllNote(int stones);
std::string SummonAllMaxedTip();
std::string ScalesWon(int scales);
std::string ScalesOwned(int scales);

} // namespace Quenvarrith::UiText
