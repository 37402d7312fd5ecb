/*
 * Turns amounts, refill times and rewards into the sentences and captions shown for the player's
 * currencies. Counter texts come from two tables keyed by icon name, while texts about spending
 * Ember Cores are chosen by `CoreUse`. A reward is written as one comma-separated list, which
 * `Claimed` puts into a sentence, and `RewardIcon` picks a single icon for the same data.
 */
#include "ui/kit/texts/wallet_texts.h"

#include "battle/growth/costs.h"
#include "battle/modes/cores.h"
#include "battle/support/numeric.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/local_forms.h"
#include "ui/kit/texts/material_texts.h"
#include "ui/kit/texts/wording.h"
#include "ui/shell/services/game_data.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {
namespace {

constexpr KeyedText WalletNames[] = {
    {"training", "TRAINING"},   {"cores", "EMBER CORES"},  {"stones", "SUMMON STONES"},
    {"medals", "ARENA MEDALS"}, {"scrolls", "SCROLLS"},    {"marks", "RAID MARKS"},
    {"gold", "GOLD"},           {"blitz", "BLITZ POINTS"},
};

// Uses the same eight keys as the names above; a currency needs a row in both, or its tip is
// empty. The 10 cores in the text are fixed words.
constexpr KeyedText WalletInfos[] = {
    {"training", "Raises fighters' levels. Won in campaign battles and The Sparring Ring challenge."},
    {"cores", "Refill energy and raid energy, or reset a battle's wins, challenge and event tries, arena attacks and "
              "Blitz rest. Earned from daily objectives; a store purchase gives every player 10."},
    {"stones", "Spent on summons. Won in campaign battles, daily objectives and The Crystal Circle challenge."},
    {"medals", "Won in the arena. Spent on velkor scales in the shop."},
    {"scrolls", "Raise fighters' abilities, in four kinds: Novice, Adept, Master and Grandmaster, one for each step. "
                "Won in campaign battles and The Sealed Library challenge."},
    {"marks", "Won in raids. Spent on Hollow fighters' velkor scales."},
    {"gold", "Won in campaign battles, The Gilded Hall challenge and daily objectives. Every upgrade costs some, and "
             "the shop sells for it."},
    {"blitz", "Won in Blitz. Spent in the Blitz shop."},
};

// Only exactly 1 takes the singular, so none reads "0 Ember Cores".
std::string EmberCores(int count) {
    return count == 1 ? "1 Ember Core" : Number(count) + " Ember Cores";
}

/// What a reward's `FighterScales` are of.
std::string WhoseScales(const std::optional<std::string>& fighterId) {
    // No id means that the player chooses the fighter. An id that the roster doesn't know gives a
    // null pointer, for which an empty name stands in.
    if (!fighterId)
        return "velkor scales for a fighter you pick";
    const CharacterDefinition* fighter = GameData::Roster().Find(*fighterId);
    return (fighter ? fighter->Name : "") + " scales";
}

} // namespace

// An icon without a row shows its own name in capitals.
std::string WalletName(std::string_view icon) {
    return Lookup(WalletNames, icon, Strings::Upper(icon));
}

std::string WalletInfo(std::string_view icon) {
    return Lookup(WalletInfos, icon, "");
}

// "An hour" is fixed wording, while the step and the refill time are constants: the sentence is
// true only as long as `EnergyRefill` is one hour.
std::string EnergyInfo(int energy, int cap, TimeSpan next) {
    constexpr int Step = PlayerProgress::EnergyPerRefill;
    if (energy >= cap || next.Ticks <= 0)
        return fmt::format("Full. Energy comes back {} an hour, up to {}, which rises with your player level.", Step,
                           cap);
    // Counts the refills needed after the next one. If a refill gave 5 and 12 were missing, (12 -
    // 1) / 5 = 2: the next and two more bring 15. With exactly 10 missing the result is 1, which
    // is why 1 is taken off before dividing. Energy is below the cap here, so the count can't be
    // negative.
    const int laterRefills = (SaturatingSubtract(cap, energy) - 1) / Step;
    return fmt::format("+{} in {}. Full in {}.", Step, Wait(next),
                       Wait(next + PlayerProgress::EnergyRefill * laterRefills));
}

std::string RaidEnergyInfo(int energy, TimeSpan next) {
    // Goes through whole tenths so that the local decimal mark can be used: 7.5 minutes would
    // become 75 and then "7.5" or "7,5".
    const std::string minutes = Tenths(RoundToInt(Raids::EnergyRefill.TotalMinutes() * 10), LocalForms::DecimalMark());
    const std::string rule =
        fmt::format("Each raid fight costs {}, won or lost. One comes back every {} minutes, up to {}.",
                    Raids::EnergyPerFight, minutes, Raids::MaxEnergy);
    if (energy >= Raids::MaxEnergy || next.Ticks <= 0)
        return "Full. " + rule;
    // One point comes with each refill, so with 3 missing the last arrives two refills after the
    // next.
    const int laterRefills = SaturatingSubtract(Raids::MaxEnergy, energy) - 1;
    return fmt::format("+1 in {}. Full in {}. {}", Wait(next), Wait(next + Raids::EnergyRefill * laterRefills), rule);
}

std::string CoreTitle(CoreUse use) {
    switch (use) {
    case CoreUse::Energy: return "REFILL ENERGY";
    case CoreUse::Mission: return "RESET THIS BATTLE";
    case CoreUse::Challenge: return "RESET THIS CHALLENGE";
    case CoreUse::Event: return "RESET THIS EVENT";
    case CoreUse::ArenaAttacks: return "RESET ARENA ATTACKS";
    case CoreUse::ArenaWait: return "SKIP THE WAIT";
    case CoreUse::BlitzRest: return "WAKE YOUR FIGHTERS";
    // Reached by `RaidEnergy`. A new `CoreUse` without a case of its own would get this title too.
    default: return "REFILL RAID ENERGY";
    }
}

std::string CoreButton(CoreUse use) {
    if (use == CoreUse::Energy || use == CoreUse::RaidEnergy)
        return "REFILL";
    return use == CoreUse::ArenaWait ? "SKIP" : "RESET";
}

std::string CoreGives(CoreUse use, const PlayerProgress& progress) {
    switch (use) {
    case CoreUse::Energy: return fmt::format("+{} energy now.", progress.EnergyCap());
    case CoreUse::Mission: return fmt::format("{} more wins here today.", PlayerProgress::WinsPerBattlePerDay);
    case CoreUse::Challenge: return fmt::format("{} more tries today.", Challenges::TriesPerDay);
    case CoreUse::Event: return fmt::format("{} more tries now.", Events::TriesPerRefresh);
    case CoreUse::ArenaAttacks: return fmt::format("{} more attacks today, ready now.", Arena::AttacksPerDay);
    case CoreUse::ArenaWait: return "Attack again right now.";
    case CoreUse::BlitzRest: return "Every fighter rested and ready for Blitz.";
    default: return fmt::format("Raid energy full: {}.", Raids::MaxEnergy);
    }
}

std::string CoreSpend(int cost) {
    return fmt::format("SPEND {}", cost);
}

std::string CoresHeld(int cores) {
    return "You have " + EmberCores(cores);
}

// The order of the calls is the order in the sentence. An amount of zero or less is left out, so a
// reward with nothing in it gives an empty string.
std::string Reward(const DailyReward& reward) {
    std::vector<std::string> items;
    const auto add = [&items](int count, std::string_view what) {
        if (count > 0)
            items.push_back(fmt::format("{} {}", Number(count), what));
    };
    add(reward.Gold, "gold");
    add(reward.Energy, "energy");
    add(reward.Training, "training");
    // The position in the array is taken as the `ScrollKind` value, so both must keep the same
    // order. Without scrolls the loop doesn't start.
    for (std::size_t kind = 0; reward.Scrolls && kind < reward.Scrolls->size(); ++kind)
        add((*reward.Scrolls)[kind], ScrollName(static_cast<ScrollKind>(kind)) + "s");
    add(reward.SummonStones, "summon stones");
    add(reward.ArenaMedals, "arena medals");
    add(reward.RaidMarks, "raid marks");
    // Bypasses `add`, because the noun changes with the number.
    if (reward.EmberCores > 0)
        items.push_back(EmberCores(reward.EmberCores));
    if (reward.PiecesEach > 0)
        items.push_back(GearBundle(reward));
    add(reward.ScalesEach, "velkor scales for each fighter");
    add(reward.FighterScales, WhoseScales(reward.FighterId));
    add(reward.Xp, "player XP");
    return Join(items, ", ");
}

std::string GearBundle(const DailyReward& reward) {
    return fmt::format("{} of each {} {} gear piece", Number(reward.PiecesEach), NameOf(reward.GearGrade),
                       NameOf(reward.GearRole));
}

std::string Claimed(const DailyReward& reward) {
    return "Received " + Reward(reward);
}

// The first match wins, in an order of its own: 250 gold with 10 training shows "training", though
// `Reward` names the gold first. A reward of only energy, cores, gear, scales or XP falls through
// to "belt".
std::string RewardIcon(const DailyReward& reward) {
    if (reward.Training > 0)
        return "training";
    if (reward.Gold > 0)
        return "gold";
    if (Progression::ScrollCount(reward.Scrolls) > 0)
        return "scrolls";
    if (reward.SummonStones > 0)
        return "stones";
    if (reward.ArenaMedals > 0)
        return "medals";
    return reward.RaidMarks > 0 ? "marks" : "belt";
}

std::string PrizeName(const GearKind& kind) {
    return Strings::Upper(Name(kind));
}

std::string PrizeScrolls(ScrollKind kind) {
    return ScrollsTitle(kind);
}

std::string PrizeScales(std::string_view name) {
    return Strings::Upper(name) + " SCALES";
}

std::string XpAmount(int xp) {
    return Number(xp) + " XP";
}

std::string PerFighter(int scales) {
    return Number(scales) + " EACH";
}

std::string Featured(std::string_view name, int scales) {
    return fmt::format("{}'s velkor scales +{}", name, Number(scales));
}

} // namespace Quenvarrith::UiText
