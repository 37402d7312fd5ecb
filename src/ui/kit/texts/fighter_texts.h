// The roster and the fighter page: power, abilities and each kind of upgrade.
#pragma once

#include "ui/kit/texts/subjects.h"
#include "ui/kit/train_stop.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

// Has the same words as Unlock under its own name, so either can be reworded alone.
inline constexpr const char* UnlockReady = "UNLOCK";
inline constexpr const char* AbilitiesHeading = "ABILITIES";
inline constexpr const char* LevelHeading = "LEVEL";
inline constexpr const char* PowerHeading = "POWER";
inline constexpr const char* Train = "TRAIN";
inline constexpr const char* Find = "FIND";
inline constexpr const char* Equip = "EQUIP";
inline constexpr const char* Unlock = "UNLOCK";
inline constexpr const char* Buy = "BUY";
inline constexpr const char* MaxRankShort = "MAX RANK";
inline constexpr const char* EquippedTag = "EQUIPPED";
inline constexpr const char* Learned = "LEARNED";
inline constexpr const char* WhereToFind = "WHERE TO FIND";
inline constexpr const char* AbilityLocked = "Locked";
// Fixed text for an ability without growth, the case in which AbilityLine leaves out the level.
inline constexpr const char* NoGrowth = "This ability does not change with levels.";
inline constexpr const char* ScrollsBlitzSource = "The Blitz shop sells them for Blitz points";
inline constexpr const char* ScrollsLoginSource = "Some days of the login calendar pay them";
// States a reward rule in words, so it has to be changed together with that rule.
inline constexpr const char* SquadScalesSource =
    "The first win of each campaign battle gives scales to each fighter in the squad";
inline constexpr const char* GearUsersTip = "Tap a fighter to see their name. Faded fighters are not unlocked yet.";
inline constexpr const char* GearNeeded = "NEEDED";
inline constexpr const char* GearNoUsers = "No fighter wears this piece yet.";
inline constexpr const char* GlossaryTitle = "WHAT THE WORDS MEAN";

// Power and headings.
std::string YourPower(int power);
std::string EnemyPower(int power);
// The label goes in unchanged, so the caller chooses its case. YourPower and EnemyPower are this
// with a fixed label.
std::string PowerOf(std::string_view label, int power);
// The percentage is a whole number such as 35 for "+35%", not a fraction.
std::string PowerSplit(int statPower, int abilityPercent);
// Both filters may be empty. When both are set, the lineage is ignored.
std::string RosterHeading(std::optional<Lineage> lineage, std::optional<Faction> team);
std::string LevelShort(int level);
std::string LevelNumber(int level);
std::string StatsTitle(std::string_view name);

// Abilities.
std::string SlotLetter(AbilitySlot slot);
// Pass `grows` as false to leave the level out.
std::string AbilityLine(AbilitySlot slot, int level, bool grows);
// Mentions energy only for an ability that costs more than 0.
std::string AbilityHeader(const AbilityDefinition& ability);
std::string WhileAwakened(std::string_view name);
// TrainStatus uses this too, for the NeedsLevel block, so a rewording shows in both places.
std::string NeedsLevelButton(int level);
std::string LevelsAtOnce(int from, int to);

// Upgrades and training.
std::string UpgradeAction(UpgradeKind kind);
/// Without a fighter, a level is worth the standard step.
std::string UpgradeEffect(UpgradeKind kind, const CharacterDefinition* fighter = nullptr);
// `training` is what the player owns; it is shown only when no level or maximum blocks the offer.
std::string TrainStatus(const UpgradeOffer& offer, int training);
std::string TrainTitle(std::string_view name);
std::string TrainLevels(int from, int to);
// The cost comes first here, while OwnedOfCost takes the owned amount first. Both are plain ints,
// so swapping them still compiles.
std::string TrainCostOf(int cost, int owned);
// `limit` is the highest level that can be reached, whatever the reason for stopping.
std::string TrainLimitReason(TrainStop stop, int limit);
std::string GearTierName(int tier);
std::string TierUp(int tier);

// The stat-up overlay.
inline constexpr const char* PowerLevel = "POWER LEVEL";
inline constexpr const char* StatHealth = "Health";
inline constexpr const char* StatDamage = "Damage";
inline constexpr const char* StatArmor = "Armor";
inline constexpr const char* StatSpeed = "Speed";
inline constexpr const char* StatCritChance = "Crit chance";
inline constexpr const char* StatCritDamage = "Crit damage";
inline constexpr const char* StatFocus = "Focus";
inline constexpr const char* StatResist = "Resist";
// Not an ASCII character, so the source encoding and the font in use both have to support it. Rise
// puts it between the old and new values.
inline constexpr const char* StatUpArrow = "»";
/// In the place of a fighter's figure whose model is still to come.
inline constexpr const char* FigureHeldUp = "Waiting for the connection. The figure shows once it has come.";
// Unlike FigureHeldUp, this promises nothing further to wait for.
inline constexpr const char* FigureGone = "This fighter's figure is not available.";
// Both snapshots must be of the same fighter, the older one first. Only rises in rank, gear tier
// and level are looked for, so swapped arguments would hide them.
std::string StatUpChange(const FighterSnapshot& before, const FighterSnapshot& after);

} // namespace Quenvarrith::UiText
