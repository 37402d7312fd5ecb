/*
 * Turns levels, costs, enums and fighter data into finished strings, keeping no state here between
 * calls. Power and price texts pass their amounts through Number for separators, while level
 * numbers go in as they are. Percentages for upgrades come from the Progression constants, so
 * those texts follow a balance change, and only a level's gain also depends on the fighter.
 * StatUpChange works the other way round: it compares two snapshots to find out which upgrade took
 * place.
 */
#include "ui/kit/texts/fighter_texts.h"

#include "battle/growth/progression.h"
#include "battle/progress/upgrade_offer.h"
#include "ui/kit/fighter_snapshot.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/team_texts.h"
#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quenvarrith::UiText {
namespace {

/// In percent, to one decimal.
std::string GainPerLevel(const CharacterDefinition* fighter) {
    // Growth is a percentage of the standard step, so the product is in hundredths of a percent.
    // Adding 5 before dividing by 10 rounds half up: Growth 115 with a step of 3 gives 345, then
    // 35 tenths, or 3.5%. The 100LL also makes the product 64-bit.
    const long long hundredths = (fighter ? fighter->Growth : 100LL) * Progression::LevelStep;
    return Tenths((hundredths + 5) / 10, '.');
}

// Rise("LEVEL", 3, 4) gives "LEVEL 3  »  4", with two spaces on both sides of the arrow.
std::string Rise(std::string_view what, int before, int after) {
    return fmt::format("{} {}  {}  {}", what, before, StatUpArrow, after);
}

} // namespace

std::string YourPower(int power) {
    return PowerOf("YOUR POWER", power);
}

std::string EnemyPower(int power) {
    return PowerOf(EnemyPowerLabel, power);
}

std::string PowerOf(std::string_view label, int power) {
    return fmt::format("{}  {}", label, Number(power));
}

std::string PowerSplit(int statPower, int abilityPercent) {
    return fmt::format("Stats {}, abilities +{}%", Number(statPower), abilityPercent);
}

// The team wins when both filters are set; with neither, the text says "whole".
std::string RosterHeading(std::optional<Lineage> lineage, std::optional<Faction> team) {
    return fmt::format("Viewing your {} roster.", team      ? Strings::Upper(TeamName(*team))
                                                  : lineage ? Caps(*lineage)
                                                            : "whole");
}

std::string LevelShort(int level) {
    return fmt::format("LVL {}", level);
}

std::string LevelNumber(int level) {
    return fmt::format("LEVEL {}", level);
}

std::string StatsTitle(std::string_view name) {
    return Strings::Upper(name) + ": STATS";
}

// substr clamps its length, so an empty name gives an empty string instead of throwing.
std::string SlotLetter(AbilitySlot slot) {
    return std::string(NameOf(slot).substr(0, 1));
}

// The level is ignored when the ability does not grow.
std::string AbilityLine(AbilitySlot slot, int level, bool grows) {
    return grows ? fmt::format("{}  /  Level {}", NameOf(slot), level) : std::string(NameOf(slot));
}

std::string AbilityHeader(const AbilityDefinition& ability) {
    // A cost of zero or less drops the whole energy part, the starting energy included.
    if (ability.Energy <= 0)
        return fmt::format("{} ability", NameOf(ability.Slot));
    return fmt::format("{} ability  /  Costs {} energy, starts with {}", NameOf(ability.Slot), ability.Energy,
                       ability.StartingEnergy);
}

std::string WhileAwakened(std::string_view name) {
    return fmt::format("While awakened ({}):", name);
}

std::string NeedsLevelButton(int level) {
    return fmt::format("NEEDS LEVEL {}", level);
}

std::string LevelsAtOnce(int from, int to) {
    return fmt::format("Learns levels {} to {} at once.", from, to);
}

// Gear and abilities share the last wording, as would a kind added later.
std::string UpgradeAction(UpgradeKind kind) {
    return kind == UpgradeKind::Level ? "LEVEL UP" : kind == UpgradeKind::Rank ? "RANK UP" : "UPGRADE";
}

// Only the Level case reads the fighter, so the other kinds give the same text with or without
// one.
std::string UpgradeEffect(UpgradeKind kind, const CharacterDefinition* fighter) {
    switch (kind) {
    case UpgradeKind::Level: return fmt::format("Each level adds {}% health and damage.", GainPerLevel(fighter));
    case UpgradeKind::Rank: return fmt::format("Each rank adds {}% health and damage.", Progression::RankStep);
    case UpgradeKind::Gear:
        return fmt::format("Each piece adds {}% health and damage. A full set raises the tier, which adds {}% armor.",
                           Progression::GearPieceStep, Progression::GearArmorStep);
    // Takes ability upgrades and every kind without its own case. Only the percentage comes from
    // Progression: the turn counts and the levels 3 and 5 are fixed words that must be edited
    // along with the rules they describe.
    default:
        return fmt::format("Each ability level adds {}% to its damage and healing. Its effects last 1 turn at level 1 "
                           "and a turn longer at levels 3 and 5 (a Slow or Speed Up stays at 1 turn), and every level "
                           "adds something you can see: better odds or a new effect.",
                           Progression::AbilityStep);
    }
}

std::string TrainStatus(const UpgradeOffer& offer, int training) {
    switch (offer.Block) {
    case UpgradeBlock::Maxed: return "MAX LEVEL";
    case UpgradeBlock::NeedsLevel: return NeedsLevelButton(offer.RequiredLevel);
    case UpgradeBlock::NeedsPlayerLevel: return fmt::format("NEEDS PLAYER LEVEL {}", offer.RequiredLevel);
    // The amount owned is capped at the cost, so 500 training against a cost of 300 reads "300 /
    // 300 TRAINING".
    default: return fmt::format("{} / {} TRAINING", Number(std::min(training, offer.Cost)), Number(offer.Cost));
    }
}

std::string TrainTitle(std::string_view name) {
    return "TRAIN " + Strings::Upper(name);
}

std::string TrainLevels(int from, int to) {
    return fmt::format("LEVEL {} TO {}", from, to);
}

// Unlike TrainStatus, this shows the full amount owned: a cost of 300 out of 1,200 reads "300 of
// 1,200".
std::string TrainCostOf(int cost, int owned) {
    return fmt::format("{} of {}", Number(cost), Number(owned));
}

// In each case the limit is a level, never an amount of training or gold; the stop only picks the
// reason given for it.
std::string TrainLimitReason(TrainStop stop, int limit) {
    switch (stop) {
    case TrainStop::LevelCap: return fmt::format("Level {} is the highest level.", limit);
    case TrainStop::PlayerLevel: return fmt::format("Fighters can be trained up to your player level, {}.", limit);
    case TrainStop::Training: return fmt::format("Your training pays for up to level {}.", limit);
    default: return fmt::format("Your gold pays for up to level {}.", limit);
    }
}

std::string GearTierName(int tier) {
    return fmt::format("GEAR TIER {}", tier);
}

std::string TierUp(int tier) {
    return fmt::format("UPGRADE TO TIER {}", tier);
}

std::string StatUpChange(const FighterSnapshot& before, const FighterSnapshot& after) {
    // The checks run from rank to gear tier to level, and the first rise found names the change,
    // so a later one goes unmentioned. A rank of 0 before the change means the fighter was not
    // unlocked yet.
    if (after.Rank > before.Rank)
        return before.Rank == 0 ? "UNLOCKED" : Rise("VELKOR RANK", before.Rank, after.Rank);
    if (after.GearTier > before.GearTier)
        return Rise("GEAR TIER", before.GearTier, after.GearTier);
    if (after.Level > before.Level)
        return Rise("LEVEL", before.Level, after.Level);
    // With rank, tier and level ruled out, a difference in stats can only be told as gear, and
    // equal stats as an ability upgrade.
    return after.Stats == before.Stats ? "ABILITY UPGRADED" : "GEAR EQUIPPED";
}

} // namespace Quenvarrith::UiText
