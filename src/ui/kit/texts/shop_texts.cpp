/*
 * Turns shop, store and summon values into finished English strings. The functions keep no state:
 * they take ids, counts or times, read prices and limits straight from the game's own constants,
 * such as those of `Arena`, `Raids`, `Cores` and `Summons`, and return a new string, so the
 * wording follows when those numbers change. Numbers and waits go through shared helpers such as
 * `Number`, `Gain` and `Wait`, which keeps their form alike across texts. The switches over items
 * and cosmetics end in a default, so a new kind compiles and gets that wording until it has its
 * own case.
 */
#include "ui/kit/texts/shop_texts.h"

#include "battle/content/game_content.h"
#include "battle/modes/cores.h"
#include "battle/modes/shop.h"
#include "battle/modes/store.h"
#include "battle/modes/summons.h"
#include "battle/progress/player_progress.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/local_forms.h"
#include "ui/kit/texts/material_texts.h"
#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {
namespace {

// The supplies tab has no row here: `ShopTab` hands `Supplies` to `Lookup` as the text for a key
// that is not in the table.
constexpr KeyedText Tabs[] = {{"store", "STORE"}, {"blitz", "BLITZ"}, {"raid", "RAID"}, {"arena", "ARENA"}};

// Falls back to the id both when the roster has no such fighter and when the fighter's name is
// empty, so an offer still shows something that can be traced.
std::string NameOrId(const Roster& roster, const std::string& fighterId) {
    const CharacterDefinition* fighter = roster.Find(fighterId);
    return fighter && !fighter->Name.empty() ? fighter->Name : fighterId;
}

/// "1 CORE", "1,200 CORES"
std::string Amount(int count, std::string_view unit) {
    return fmt::format("{} {}{}", Number(count), unit, count == 1 ? "" : "S");
}

// Same plural rule as `Amount`, where only exactly 1 drops the S and 0 keeps it, but the count is
// written by `Gain`, as something won.
std::string Won(int count, std::string_view unit) {
    return fmt::format("{} {}{}", Gain(count), unit, count == 1 ? "" : "S");
}

} // namespace

std::string ShopIntro() {
    return fmt::format("Spend gold won in campaign battles and daily rewards. Supplies can be bought a few times, and "
                       "the stock changes, every {} hours.",
                       PlayerProgress::RefreshHours);
}

std::string ShopTab(std::string_view tab) {
    return Lookup(Tabs, tab, Supplies);
}

std::string ArenaShopIntro() {
    return fmt::format(
        "Spend the medals won in the arena on velkor scales for any fighter you own. {} medals buy {} scales.",
        Number(Arena::ScalePackCost), Number(Arena::ScalePackSize));
}

std::string RaidShopIntro() {
    return fmt::format("Spend the marks won in raids on velkor scales for the Hollow, who are otherwise only found "
                       "late in the campaign. {} marks buy {} scales.",
                       Number(Raids::ScalePackCost), Number(Raids::ScalePackSize));
}

std::string GoldCost(int cost) {
    return Number(cost) + " GOLD";
}

std::string MarksCost(int cost) {
    return Number(cost) + " MARKS";
}

std::string MedalsCost(int cost) {
    return Number(cost) + " MEDALS";
}

std::string RefreshShop(int cost) {
    return "NEW STOCK  " + Number(cost);
}

std::string SuppliesLeft(int left, int limit) {
    return fmt::format("{} of {} left", left, limit);
}

// Only scrolls and gear are split into finer groups, by scroll kind and by grade. Two pieces of
// the same grade share a heading even when they are for different slots.
std::string StockGroup(const ShopOffer& offer) {
    switch (offer.Item) {
    case ShopItem::Scrolls: return ScrollsTitle(offer.Scroll);
    case ShopItem::Pieces: return Caps(GearKind::FromIndex(offer.Piece).Grade) + " GEAR";
    default: return "VELKOR SCALES";
    }
}

std::string Offer(const ShopOffer& offer, const Roster& roster) {
    switch (offer.Item) {
    case ShopItem::Training: return Number(offer.Amount) + " training";
    case ShopItem::Scrolls: return fmt::format("{} {}s", Number(offer.Amount), ScrollName(offer.Scroll));
    case ShopItem::Energy: return fmt::format("{} energy", offer.Amount);
    case ShopItem::Pieces: return fmt::format("{} {}", Number(offer.Amount), Name(GearKind::FromIndex(offer.Piece)));
    // `FighterId` is optional. `value_or` turns a missing one into an empty id, where `value()`
    // would throw.
    default: return ScalesOffer(offer.Amount, NameOrId(roster, offer.FighterId.value_or("")));
    }
}

std::string ScalesOffer(int amount, std::string_view name) {
    return fmt::format("{} {} scales", amount, name);
}

std::string OfferIcon(const ShopOffer& offer) {
    switch (offer.Item) {
    case ShopItem::Training: return "training";
    case ShopItem::Scrolls: return "scrolls";
    case ShopItem::Energy: return "energy";
    // The icon key of a piece is its lower-cased name, so renaming a piece in `NameOf` also
    // changes which icon is asked for.
    case ShopItem::Pieces: return Strings::Lower(NameOf(GearKind::FromIndex(offer.Piece).Piece));
    default: return "";
    }
}

std::string StoreBought(std::string_view product) {
    // The Rally and the cores are checked first because they are not cosmetics, and `Store::Find`
    // returns only those.
    if (product == Store::RallyId)
        return "Thank you! Your Rally is on its way to every player, and the Rallier title is yours.";
    if (product == Cores::ProductId)
        return fmt::format("Thank you! Every player, you included, gets {} Ember Cores.", Cores::PerPurchase);
    const Cosmetic* cosmetic = Store::Find(product);
    // `Find` can return null, so the name is read only after a check.
    return fmt::format("Thank you! {} is yours. Tap WEAR to put it on.", cosmetic ? cosmetic->Name : "");
}

std::string StoreShowName(bool on) {
    return on ? "NAME ME: ON" : "NAME ME: OFF";
}

std::string RallyText() {
    return fmt::format(
        "{} hours of double training and gold from campaign battles, for every player. You get the Rallier title.",
        Store::RallyHours);
}

std::string RallyRunning(TimeSpan left, std::string_view thanks) {
    // The two middle slots are filled or left empty together. Without a name the sentence runs
    // "... more. Another starts", and with one it runs "... more, thanks to NAME. Another starts".
    return fmt::format("A Rally is on for {} more{}{}. Another starts when it ends.", Wait(left),
                       thanks.empty() ? "" : ", thanks to ", thanks);
}

std::string RallyQueued(TimeSpan wait) {
    return fmt::format("Rallies are queued for the next {}. Another would start after them.", Wait(wait));
}

std::string RallyFull() {
    return fmt::format("This month's {} Rally days are all used. More next month.", Store::RallyDaysPerMonth);
}

std::string RallyBannerShort(TimeSpan left) {
    // The "x2" is typed here and in `RallyBanner`, and `RallyText` says "double". No constant
    // feeds them, so a different boost means editing all three.
    return "RALLY x2 · " + Wait(left);
}

std::string RallyBanner(TimeSpan left, std::string_view thanks) {
    return fmt::format("RALLY: x2 training & gold for {}{}{}", Wait(left), thanks.empty() ? "" : " · thanks to ",
                       thanks);
}

std::string ChestTitle(std::string_view month) {
    // `ParseDay` needs a whole day, so the first of the month is added: "yyyy-03" becomes
    // "yyyy-03-01", and only its month name is used. If parsing fails, the title shows the text
    // that came in.
    const std::optional<GameTime> firstDay = GameTime::ParseDay(fmt::format("{}-01", month));
    return "WAR CHEST: " + (firstDay ? Strings::Upper(LocalForms::MonthName(*firstDay)) : std::string(month));
}

std::string CoresOfferTitle() {
    return fmt::format("{} EMBER CORES FOR EVERYONE", Cores::PerPurchase);
}

std::string CoresOfferText() {
    return fmt::format("Every player gets {} Ember Cores, you included. Spend them on energy refills and resets.",
                       Cores::PerPurchase);
}

std::string CosmeticHeading(CosmeticKind kind) {
    switch (kind) {
    case CosmeticKind::NameColor: return "CHAT NAME COLORS";
    case CosmeticKind::Title: return "TITLES";
    default: return "PICTURE FRAMES";
    }
}

std::string CosmeticUse(CosmeticKind kind) {
    switch (kind) {
    case CosmeticKind::NameColor: return "Your name's color in chat";
    case CosmeticKind::Title: return "Shown after your name in chat";
    default: return "Around your picture on the home screen";
    }
}

std::string SummonCost() {
    return fmt::format("SUMMON  /  {} STONES", Number(Summons::Cost));
}

std::vector<std::string> SummonOdds() {
    std::vector<std::string> lines;
    // `Chances` and `Amounts` are parallel lists: entry i of one belongs to entry i of the other,
    // so they must have the same length and order. A chance is printed as it is before the percent
    // sign, so it is held as 25, not 0.25.
    for (std::size_t i = 0; i < Summons::Amounts.size(); ++i)
        lines.push_back(
            fmt::format("{}% chance of {} velkor scales", Summons::Chances[i], Number(Summons::Amounts[i])));
    return lines;
}

std::string WhereToEarnStones() {
    // The first-win stones come on top of the usual ones: with 5 for every win and 20 for a first
    // win, the first win pays 25.
    return fmt::format(
        "Summon stones come from the campaign: {} for every win, and {} more the first time you win a mission.",
        Number(Summons::StonesPerWin), Number(Summons::StonesFirstWin));
}

std::string SummonMaxed(int cores) {
    return "MAX RANK: " + Won(cores, "EMBER CORE");
}

std::string SummonAllCost(int summons) {
    // The count appears only when it says something: 0 and 1 give plain "SUMMON ALL", while 2
    // gives "SUMMON ALL  /  2×".
    return summons < 2 ? "SUMMON ALL" : fmt::format("SUMMON ALL  /  {}×", Number(summons));
}

std::string SummonAllTitle(int summons) {
    return Amount(summons, "SUMMON");
}

std::string SummonAllScales(int scales) {
    return Won(scales, "SCALE");
}

std::string SummonAllCores(int cores) {
    return Won(cores, "CORE");
}

std::string SummonAllNote(int stones) {
    return Number(stones) + " summon stones spent.";
}

std::string SummonAllMaxedTip() {
    // "Or part of that" means rounding up: at 5 scales a core, 11 scales give 3 cores.
    return fmt::format(
        "Fighters at the top rank turn their scales into Ember Cores: 1 core for every {} scales or part of that.",
        Number(Summons::ScalesPerCore));
}

std::string ScalesWon(int scales) {
    return Gain(scales) + " VELKOR SCALES";
}

std::string ScalesOwned(int scales) {
    return "Velkor scales: " + Number(scales);
}

} // namespace Quenvarrith::UiText
