/*
 * Builds the sentences that tell a player what scales, scrolls and gear are for and where to find
 * them. Amounts owned and flags such as whether the shop has an item come in as arguments, while
 * prices, rank costs and reward rules are read from the battle rules at each call. Functions that
 * name tiers or levels first test a range of numbers with NumbersWhere, then put the matches into
 * words. ScrollsLibrarySource also goes through the challenge list of GameData, so that list has
 * to be there before the call. Nothing is kept from one call to the next.
 */
#include "ui/kit/texts/material_texts.h"

#include "battle/growth/costs.h"
#include "battle/modes/summons.h"
#include "ui/kit/texts/campaign_texts.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/wording.h"
#include "ui/shell/services/game_data.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quenvarrith::UiText {
namespace {

/// The numbers from 1 to `last` that pass the test.
template <class Test>
std::vector<int> NumbersWhere(int last, Test test) {
    // Matches are added in rising order, so callers can take front() as the lowest and back() as
    // the highest. A `last` below 1 gives an empty list.
    std::vector<int> numbers;
    for (int number = 1; number <= last; ++number)
        if (test(number))
            numbers.push_back(number);
    return numbers;
}

/// " at tiers 1 to 3"; empty for no tiers.
std::string AtTiers(const std::vector<int>& tiers) {
    if (tiers.empty())
        return "";
    if (tiers.size() == 1)
        return fmt::format(" at tier {}", tiers.front());
    // Two tiers are both named, but three or more are named by their ends: {1, 2, 3} reads "1 to
    // 3". The wording therefore suits a list without gaps.
    return fmt::format(" at tiers {} {} {}", tiers.front(), tiers.size() == 2 ? "and" : "to", tiers.back());
}

// Looks at the first challenge that pays scrolls and returns from inside the loop, so a second one
// would be ignored. The result is empty both when no challenge pays scrolls and when that one has
// no tier for this kind.
std::vector<int> LibraryTiersPaying(ScrollKind kind) {
    for (const DailyChallenge& challenge : GameData::Challenges().List)
        if (challenge.Pays == ChallengeMaterial::Scrolls)
            return NumbersWhere(challenge.TierCount(),
                                [&](int tier) { return Challenges::ScrollForTier(challenge, tier) == kind; });
    return {};
}

// Lets a challenge's name follow the sentence's own "The". Every capitalised "The " goes, not just
// a leading one: "The Trial of The Deep" becomes "Trial of Deep".
std::string WithoutThe(std::string name) {
    constexpr std::string_view The = "The ";
    // The search resumes at the same index, because erasing moves the rest of the text down to it.
    for (std::size_t at = name.find(The); at != std::string::npos; at = name.find(The, at))
        name.erase(at, The.size());
    return name;
}

std::string PackSource(std::string_view currency, int held, int cost, int scales) {
    return fmt::format("{} (you have {}): {} buy {} scales", currency, Number(held), cost, scales);
}

// The pronoun has to agree with the item: "them" for scrolls, "it" for a piece of gear. It is not
// used when the item is in stock.
std::string StockSource(bool inStock, std::string_view pronoun) {
    return inStock ? "In the shop now!" : fmt::format("The shop's stock sometimes has {}", pronoun);
}

} // namespace

std::string ScalesTitle(std::string_view name) {
    return Strings::Upper(name) + "'S VELKOR SCALES";
}

// A need of 0 stands for "no further rank", and is tested first so that the line never reads "120
// / 0".
std::string ScalesStatus(int scales, int needed) {
    return needed == 0 ? "MAX RANK" : fmt::format("{} / {}", Number(scales), Number(needed));
}

std::string UnlockProgress(const CharacterDefinition& fighter, int scales) {
    return fmt::format("Velkor scales: {} / {}", Number(scales), Number(Progression::UnlockCost(fighter)));
}

// The locked case comes first, so a locked fighter is told the unlock cost whatever its rank says.
std::string ScalesUse(const CharacterDefinition& fighter, const FighterProgress& progress) {
    if (!progress.Unlocked)
        return UnlockProgress(fighter, progress.Scales) + " to unlock this fighter.";
    if (progress.Rank >= Progression::MaxRank)
        return "This fighter is at the top velkor rank.";
    // RankCost takes the rank held, while the text names the rank it leads to: at rank 2 the
    // player reads "Rank 3 takes" followed by RankCost(2). The check above keeps the top rank from
    // reaching this call.
    return fmt::format("Velkor scales raise velkor rank. Rank {} takes {}.", progress.Rank + 1,
                       Number(Progression::RankCost(progress.Rank)));
}

std::string MedalSource(int medals) {
    return PackSource("Arena medals", medals, Arena::ScalePackCost, Arena::ScalePackSize);
}

std::string MarkSource(int marks) {
    return PackSource("Raid marks", marks, Raids::ScalePackCost, Raids::ScalePackSize);
}

// The main campaign is called just "Campaign"; any other is given by its own name, so that equal
// battle labels can be told apart.
std::string ScalesBattleSource(const Campaign& campaign, std::string_view battle, std::string_view name) {
    return fmt::format("{} battle {} pays {}'s scales", campaign.IsMain() ? "Campaign" : CampaignName(campaign), battle,
                       name);
}

std::string MoreBattles(int count) {
    return "and " + Counted(count, "more campaign battle", "more campaign battles");
}

// Worded apart from StockSource because the fighter's name belongs in both answers.
std::string ShopScalesSource(std::string_view name, bool inStock) {
    return inStock ? fmt::format("{}'s scales are in the shop now!", name)
                   : fmt::format("The shop's stock sometimes has {}'s scales", name);
}

std::string SummonSource() {
    return fmt::format("Summons: {} summon stones for scales of one of your fighters, at random", Summons::Cost);
}

std::string ScrollName(ScrollKind kind) {
    return fmt::format("{} Scroll", NameOf(kind));
}

std::string ScrollsTitle(ScrollKind kind) {
    return Caps(kind) + " SCROLLS";
}

std::string ScrollsUse(ScrollKind kind, int owned) {
    // The enumerator's number is used as the ability level, so the order of ScrollKind matters:
    // the kind with value 0 raises level 1 to 2, and value 1 raises 2 to 3.
    const int from = static_cast<int>(kind) + 1;
    return fmt::format("{}s raise an ability from level {} to {}. You have {}.", ScrollName(kind), from, from + 1,
                       Number(owned));
}

std::string ScrollsCampaignSource(ScrollKind kind) {
    std::vector<int> levels =
        NumbersWhere(Progression::MaxLevel, [kind](int level) { return Progression::ScrollAtLevel(level) == kind; });
    // With no matching level the whole range stands in, which also keeps front() and back() below
    // off an empty vector.
    if (levels.empty())
        levels = {1, Progression::MaxLevel};
    if (levels.size() == 1)
        return fmt::format("Campaign battles against level {} opponents pay them", levels.front());
    return fmt::format("Campaign battles against opponents of level {} to {} pay them", levels.front(), levels.back());
}

// `open` changes just the ending: while the challenge is shut, the number of missions that opens
// it is added. A kind that no tier pays gets its own sentence, as AtTiers would leave the tiers
// out without a word.
std::string ScrollsLibrarySource(ScrollKind kind, bool open) {
    const std::vector<int> tiers = LibraryTiersPaying(kind);
    if (tiers.empty())
        return "The Sealed Library challenge does not pay them";
    return fmt::format("The Sealed Library challenge pays them{}{}", AtTiers(tiers),
                       open ? "" : fmt::format(" (opens after mission {})", Challenges::UnlockAfterMissions));
}

std::string ScrollsShopSource(bool inStock) {
    return StockSource(inStock, "them");
}

std::string Name(const GearKind& kind) {
    return fmt::format("{} {} {}", NameOf(kind.Grade), NameOf(kind.Role), NameOf(kind.Piece));
}

std::string GearSetName(const GearKind& kind) {
    return fmt::format("{} {} GEAR", Caps(kind.Grade), Caps(kind.Role));
}

// `wholeSet` swaps the opening between the six pieces of the grade and a single piece. The six is
// part of the text, not read from a rule.
std::string GearUsersNote(const GearKind& kind, Lineage lineage, int firstTier, int lastTier, bool wholeSet) {
    return fmt::format("{} by every {} ({} lineage) to reach gear tiers {} to {}.",
                       wholeSet ? fmt::format("All six {} pieces worn", NameOf(kind.Grade)) : "Worn", NameOf(kind.Role),
                       NameOf(lineage), firstTier, lastTier);
}

// Zero has its own sentence, and the verb follows the count: "1 of your fighters needs", "2 of
// your fighters need".
std::string GearNeeding(int fighters) {
    if (fighters == 0)
        return "None of your fighters need it for their next gear tier.";
    return fmt::format("{} of your fighters {} it now, marked NEEDED.", fighters, fighters == 1 ? "needs" : "need");
}

std::string PieceOwned(int owned, int cost) {
    return fmt::format("You have {} / {}", Number(owned), Number(cost));
}

std::string PieceUse(const GearKind& kind, int tier) {
    return fmt::format("Needed for gear tier {}. Every {} wears the same {} {}, so one stock serves them all.", tier,
                       NameOf(kind.Role), NameOf(kind.Grade), NameOf(kind.Piece));
}

std::string GearBattleSource(std::string_view battle, int amount) {
    return fmt::format("Campaign battle {}: {} for each win", battle, Number(amount));
}

// The tiers are those whose grade matches, up to this challenge's own tier count. With no match
// AtTiers adds nothing and the sentence still reads whole.
std::string GearChallengeSource(const DailyChallenge& challenge, GearGrade grade, int daysAway) {
    const std::vector<int> tiers =
        NumbersWhere(challenge.TierCount(), [grade](int tier) { return Challenges::GradeForTier(tier) == grade; });
    const std::string when = daysAway == 0   ? "today!"
                             : daysAway == 1 ? "tomorrow"
                                             : fmt::format("in {} days", daysAway);
    return fmt::format("The {} challenge pays {} {} pieces{} ({})", WithoutThe(challenge.Name), NameOf(grade),
                       NameOrNumber(challenge.Role), AtTiers(tiers), when);
}

// The numbered placeholders let one role name fill two places; {1} is empty on other days.
std::string BlitzShopSource(Role role, bool today) {
    return fmt::format("The Blitz shop sells {0} pieces on {0} days{1}", NameOf(role), today ? " (today!)" : "");
}

std::string ShopGearSource(bool inStock) {
    return StockSource(inStock, "it");
}

std::string LoginSource(const GearKind& kind) {
    return fmt::format("{} gear days on the login calendar, when they fall on a {} day", NameOf(kind.Grade),
                       NameOf(kind.Role));
}

} // namespace Quenvarrith::UiText
