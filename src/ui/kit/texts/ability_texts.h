// Descriptions of abilities, written from their effects so that players read the numbers that the battle uses.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

inline constexpr const char* SpendsGrit = "Spends all Grit.";
inline constexpr const char* SpendsHunger = "Spends all Hunger.";
inline constexpr const char* SpendsCombo = "Spends all Combo.";
inline constexpr const char* PassiveBelowHalf = "The first time below half health: ";
inline constexpr const char* AssistInfo = "An ally picked by the battle's luck strikes the same enemy with their basic "
                                          "ability. An assist never sets off another assist or a counterattack.";
inline constexpr const char* RestoreInfo =
    "The fighter returns with empty buffs, debuffs, awakening, Grit and turn meter. Each can be brought back once a "
    "battle, and never one knocked out while Heal Blocked.";
inline constexpr const char* CleanseInfo = "The debuffs cleared are picked by the battle's luck, before the rest of "
                                           "the ability, so a cleanse can lift Heal Block before a heal.";
inline constexpr const char* SpeedBarInfo =
    "The turn meter: a fighter acts when it fills. Filling it brings their turn sooner; pushing it back delays it.";
inline constexpr const char* StealBuffsInfo = "Every buff moves from the target to the user, turns left and all.";

/// `team` is that of the ability's owner.
std::string Describe(const AbilityDefinition& ability, Faction team);
/// Whom an effect reaches; `chosen` is the word for a target that the player picks.
std::string Who(EffectTarget target, std::string_view chosen, Faction team);
/// One line for each special term of the ability and its awakened form; empty when there is none.
std::string Glossary(const AbilityDefinition& ability);

} // namespace Quenvarrith::UiText
