/*
 * Turns fight values into display text. The functions read their arguments and constants of the
 * battle classes, keep no state and return a new string, so they can be called in any order.
 * Longer texts are built from shorter ones: StatusInfo wraps Meaning, which for Challenged goes
 * through ChallengedInfo to VictoryInfo, and the rule functions put a heading before the same info
 * text. A change of wording in an info function therefore shows up wherever that text is nested.
 */
#include "ui/kit/texts/battle_texts.h"

#include "battle/combat/battle_engine.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {
namespace {

// The 50% figures are typed into the sentences, so they do not follow a change in the engine and
// must be kept in step by hand. Regen, Bleed and Thorns take theirs from BattleEngine; Regen and
// Bleed share TickFraction, so changing it changes both texts.
std::string Meaning(StatusType status) {
    switch (status) {
    case StatusType::OffenseUp: return "Deals 50% more damage.";
    case StatusType::DefenseUp: return "50% more armor, so takes less damage.";
    case StatusType::SpeedUp: return "Turn meter fills 50% faster.";
    case StatusType::Regen:
        return fmt::format("Heals {} of max health at the start of each turn.", Percent(BattleEngine::TickFraction));
    case StatusType::Taunt: return "Enemies must target this fighter.";
    case StatusType::Thorns:
        return fmt::format("Attackers take back {} of the damage they deal.", Percent(BattleEngine::ThornsReflect));
    case StatusType::Counter: return "Strikes back with their basic ability when an enemy's ability hits them.";
    case StatusType::OffenseDown: return "Deals 50% less damage.";
    case StatusType::DefenseDown: return "50% less armor, so takes more damage.";
    case StatusType::Slow: return "Turn meter fills 50% slower.";
    case StatusType::Bleed:
        return fmt::format("Loses {} of max health at the start of each turn.", Percent(BattleEngine::TickFraction));
    case StatusType::Stun: return "Skips their next turn.";
    case StatusType::HealBlock:
        return "Cannot be healed: no heals, Regen, leech or Hollow feeding. Shields still work.";
    case StatusType::AbilityBlock: return "Can only use their basic ability.";
    case StatusType::Challenged: return ChallengedInfo();
    }
    // There is no default above, so that a compiler's switch warning can point out a status
    // without a case. Such a value ends here with an empty text.
    return "";
}

// The order of the checks is the order of importance: a stun hides whatever is ready, since the
// turn is skipped anyway, and a ready ultimate is named before a special.
std::string_view Readiness(bool special, bool ultimate, bool stunned) {
    if (stunned)
        return "Stunned: this turn will be skipped.";
    if (ultimate)
        return special ? "Ultimate and special ready." : "Ultimate ready.";
    return special ? "Special ready." : "Basic ability only.";
}

} // namespace

// Cases are needed for names of two words, which get a space between them. A status without a case
// goes to NameOrNumber.
std::string Name(StatusType status) {
    switch (status) {
    case StatusType::OffenseUp: return "Offense Up";
    case StatusType::DefenseUp: return "Defense Up";
    case StatusType::SpeedUp: return "Speed Up";
    case StatusType::OffenseDown: return "Offense Down";
    case StatusType::DefenseDown: return "Defense Down";
    case StatusType::HealBlock: return "Heal Block";
    case StatusType::AbilityBlock: return "Ability Block";
    default: return NameOrNumber(status);
    }
}

std::string StatusName(StatusType status) {
    return Strings::Upper(Name(status));
}

// With turns at 0 or below the count is left out, which suits a general explanation that isn't
// tied to one fighter. Stun with 2 turns gives "Skips their next turn.", then the counted turns
// and "left."
std::string StatusInfo(StatusType status, int turns) {
    return turns > 0 ? fmt::format("{} {} left.", Meaning(status), Counted(turns, "turn", "turns")) : Meaning(status);
}

// Ends with the whole VictoryInfo text, so a caller that shows this should not add VictoryInfo
// again.
std::string ChallengedInfo() {
    return fmt::format("Crucible Champions deal {} more damage to a Challenged enemy, can strike it past Taunt, and "
                       "gain +{} ability energy each time they hit it. Only one enemy can be Challenged at a time. {}",
                       Percent(BattleEngine::ChallengeDamage), BattleEngine::ChallengeEnergy, VictoryInfo());
}

std::string VictoryInfo() {
    return fmt::format("VICTORY: the Champion who knocks out the Challenged enemy fills {} of their speed bar and "
                       "heals {} of max health, and the enemy with the least health is Challenged next.",
                       Percent(BattleEngine::VictoryMeter), Percent(BattleEngine::VictoryHeal));
}

// Holds three layers of text: its own opening, ChallengedInfo, and VictoryInfo inside that.
std::string DuelRule() {
    return "CHALLENGE: some Crucible Champion abilities Challenge an enemy. " + ChallengedInfo();
}

// The cap and the damage for each Hunger come from Combatant, but "half" for a Hollow's Thorns is
// typed in and has to be changed by hand.
std::string HungerInfo() {
    return fmt::format("+1 for an ability that leeches, steals buffs or drains awakening, and +1 whenever an enemy "
                       "falls, up to {}. Each Hunger adds {} damage, and some abilities spend it. A Hollow's Thorns "
                       "heal them for half of what they send back. It is not a buff, so nothing can remove it.",
                       Combatant::HungerMax, Percent(Combatant::HungerDamage));
}

std::string HungerRule() {
    return "HUNGER: " + HungerInfo();
}

// The cap comes from BattleEngine, where those of Hunger and Grit come from Combatant, in line
// with Combo being shared by the team.
std::string ComboInfo() {
    return fmt::format("Shared by the Quenvarrith: +1 each time one of them assists or counterattacks, up to {}. Some "
                       "abilities grow with it; an ultimate that does spends it all.",
                       BattleEngine::ComboMax);
}

std::string ComboRule() {
    return "COMBO: " + ComboInfo();
}

std::string GritInfo() {
    return fmt::format("+1 each time an enemy's ability hits, up to {}. Some abilities spend it to hit harder. It is "
                       "not a buff, so nothing can remove it.",
                       Combatant::GritMax);
}

std::string GritRule() {
    return "GRIT: " + GritInfo();
}

std::string EnergyOf(int energy, int cost) {
    return fmt::format("ENERGY {}/{}", energy, cost);
}

std::string EnergyPopup(int amount) {
    return fmt::format("+{} ENERGY", amount);
}

std::string ShieldPopup(int amount) {
    return fmt::format("+{} SHIELD", Number(amount));
}

std::string ThornsPopup(int amount) {
    return fmt::format("{} THORNS", amount);
}

std::string BuffRemovedPopup(StatusType status) {
    return StatusName(status) + " REMOVED";
}

// The + in the format prints a sign for gains as well as losses: 25 gives "SPEED BAR +25%" and -25
// gives "SPEED BAR -25%".
std::string TurnMeterPopup(int percent) {
    return fmt::format("SPEED BAR {:+}%", percent);
}

// The amount is a change, not the new total. Zero or a negative amount means spending and hides
// how much went: 2 gives "+2 HUNGER", while -3 gives "HUNGER SPENT".
std::string HungerPopup(int amount) {
    return amount <= 0 ? "HUNGER SPENT" : fmt::format("+{} HUNGER", amount);
}

std::string GritPopup(int amount) {
    return amount <= 0 ? "GRIT SPENT" : fmt::format("+{} GRIT", amount);
}

// Unlike the Hunger and Grit pop-ups, this takes the total after the change, so 4 reads "COMBO 4"
// without a plus, and a total of 0 reads as spent.
std::string ComboPopup(int total) {
    return total <= 0 ? "COMBO SPENT" : fmt::format("COMBO {}", total);
}

std::string TurnOrderTitle(std::string_view name, bool ally) {
    return Strings::Upper(name) + (ally ? "" : " (ENEMY)");
}

// turnsAway counts from the fighter who is acting, who has 0. So 1 reads "Acts next." and 3 reads
// "Acts in 3 turns." The readiness sentence follows, then the reminder that the order may shift.
std::string TurnOrderInfo(int turnsAway, bool special, bool ultimate, bool stunned) {
    const std::string when = turnsAway == 0   ? "Acting now."
                             : turnsAway == 1 ? "Acts next."
                                              : fmt::format("Acts in {} turns.", turnsAway);
    return fmt::format("{} {} The order can change as speeds and turn meters change.", when,
                       Readiness(special, ultimate, stunned));
}

} // namespace Quenvarrith::UiText
