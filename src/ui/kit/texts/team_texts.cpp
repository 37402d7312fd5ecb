/*
 * Writes the texts about teams, races, lineages and squad bonuses. The small functions return
 * fragments that larger ones put together: `TeamName` feeds the team sentences, while `Bond` and
 * `Kinship` feed `Bonus` and `BondsFor`, and `SquadBonuses` joins the results into one line.
 * Because of this, fragments carry no capital or full stop, and rewording one changes each
 * sentence built on it. Percentages come from the same constants and `Bonds::Strength` values that
 * the rules are named after, so they are not typed here. Nothing is stored between calls.
 */
#include "ui/kit/texts/team_texts.h"

#include "battle/combat/squad_bonuses.h"
#include "battle/growth/costs.h"
#include "battle/support/lists.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {
namespace {

/// What a lineage's bond raises; empty for an unknown lineage.
std::string_view BondSubject(Lineage lineage) {
    // There is no default, so a compiler that warns about switches can point out a lineage without
    // a case. The return below the switch serves values outside the list, and `Bond` turns that
    // empty text into an empty bond.
    switch (lineage) {
    case Lineage::Ember: return "damage";
    case Lineage::Stone: return "health";
    case Lineage::Tide: return "healing given";
    case Lineage::Storm: return "damage with attacks on every enemy";
    case Lineage::Void: return "damage to enemies carrying a debuff";
    }
    return "";
}

} // namespace

std::string TeamName(Faction team) {
    switch (team) {
    case Faction::Quenvarrith: return "Quenvarrith";
    case Faction::Champions: return "Crucible Champions";
    case Faction::Hollow: return "Hollow";
    case Faction::AnvilCompany: return "Anvil Company";
    case Faction::Wayfarers: return "Wayfarers";
    case Faction::Curators: return "Curators";
    default: return "";
    }
}

std::string TeamAllies(Faction team) {
    return TeamName(team) + " allies";
}

std::string TeamShort(Faction team) {
    // Only the Champions have a shorter name, since "CRUCIBLE CHAMPIONS" is long for a label.
    // `TeamCircleRule` uses the full name in capitals instead.
    return team == Faction::Champions ? "CHAMPIONS" : Strings::Upper(TeamName(team));
}

std::string ATeam(Faction team) {
    return WithArticle(TeamName(team));
}

std::string TheTeams(const std::vector<Faction>& teams) {
    std::vector<std::string> names;
    for (const Faction team : teams)
        names.push_back("the " + TeamName(team));
    // Reads well for two teams, which is what the team circle texts speak of. Three would give
    // "the A and the B and the C".
    return Join(names, " and ");
}

std::string TeamRule(Faction team, int count) {
    return fmt::format("NEEDS {} {} FIGHTERS", count, TeamShort(team));
}

std::string TeamCircleRule(Faction team) {
    // No team has no place in the circle, so the text is empty instead of a sentence without a
    // subject. `EnemyTeamNote` makes no such check and expects a real team.
    if (team == Faction::None)
        return "";
    return fmt::format("{} beat {}, and lose to {} (about 2 battles in 3 at equal upgrades).",
                       Strings::Upper(TeamName(team)), TheTeams(TeamCircle::Beats(team)),
                       TheTeams(TeamCircle::LosesTo(team)));
}

std::string EnemyTeamNote(Faction team) {
    return fmt::format("VS {}: beaten by {}", TeamShort(team), TheTeams(TeamCircle::LosesTo(team)));
}

std::string Identity(const CharacterDefinition& fighter) {
    // The role is worked out from the lineage, not stored on the fighter, so the two can't
    // disagree.
    return fmt::format("{}  /  {} lineage  /  {}  /  {}", NameOf(fighter.Race), NameOf(fighter.Lineage),
                       NameOf(Progression::RoleOf(fighter.Lineage)), TeamName(fighter.Faction));
}

std::string Traits(const CharacterDefinition& fighter) {
    return Strings::Upper(fmt::format("{}, {}, {}, {}", NameOf(fighter.Race), NameOf(fighter.Lineage),
                                      NameOf(Progression::RoleOf(fighter.Lineage)), TeamName(fighter.Faction)));
}

std::string Trait(Race race) {
    using namespace RaceTraits;
    // Most of these constants are multipliers, and the text needs the distance from 1. A gain of
    // 1.2 gives 1.2 - 1, or 20%, and damage taken of 0.95 gives 1 - 0.95, or 5% less.
    // `HollowLifesteal` is already a share of the damage, so it is passed as it is.
    switch (race) {
    case Race::Human: return fmt::format("Awakening meter fills {} faster.", Percent(HumanAwakeningGain - 1));
    case Race::Vharn: return fmt::format("Takes {} less damage from attacks.", Percent(1 - VharnDamageTaken));
    case Race::Sylari: return fmt::format("Receives {} more healing.", Percent(SylariHealingReceived - 1));
    case Race::Kethri: return fmt::format("{} faster than other races.", Percent(KethriSpeed - 1));
    case Race::Forged: return "Immune to Bleed.";
    case Race::Hollow: return fmt::format("Heals for {} of the damage its attacks deal.", Percent(HollowLifesteal));
    }
    return "";
}

std::string Kinship(Race race) {
    using namespace RaceTraits;
    switch (race) {
    case Race::Human: return fmt::format("awakening fills {} faster", Percent(HumanAwakeningGainKin - 1));
    case Race::Vharn: return fmt::format("take {} less damage", Percent(1 - VharnDamageTakenKin));
    case Race::Sylari: return fmt::format("receive {} more healing", Percent(SylariHealingReceivedKin - 1));
    case Race::Kethri: return fmt::format("{} faster", Percent(KethriSpeedKin - 1));
    case Race::Forged:
        // A chance, not a multiplier, so nothing is taken from it.
        return fmt::format("{} chance to shrug off Slow, as well as immune to Bleed", Percent(ForgedSlowShrugKin));
    case Race::Hollow: return fmt::format("heal for {} of damage dealt", Percent(HollowLifestealKin));
    }
    return "";
}

std::string Bond(Lineage lineage, int count) {
    const std::string_view subject = BondSubject(lineage);
    return subject.empty() ? "" : fmt::format("+{} {}", Percent(Bonds::Strength(lineage, count)), subject);
}

std::string Bonus(const SquadBonus& bonus) {
    // `Kinship` decides which members count: a kinship reads `Race`, a bond reads `Lineage` and
    // `Count`.
    if (bonus.Kinship)
        return fmt::format("{} KINSHIP: {}", Caps(bonus.Race), Kinship(bonus.Race));
    return fmt::format("{} BOND x{}: {}", Caps(bonus.Lineage), bonus.Count, Bond(bonus.Lineage, bonus.Count));
}

std::string BondsFor(const CharacterDefinition& fighter) {
    // The first strength is for `Bonds::Pair` and the second for `Bonds::Full`. With 20% and 25%
    // for Ember it reads "+20% damage, or 25% with three". The word "three" is typed, so it has to
    // be edited if `Full` changes.
    return fmt::format("With another {} fighter: {}, or {} with three. With another {}: {}.", NameOf(fighter.Lineage),
                       Bond(fighter.Lineage, Bonds::Pair), Percent(Bonds::Strength(fighter.Lineage, Bonds::Full)),
                       NameOf(fighter.Race), Kinship(fighter.Race));
}

std::string SquadBonuses(const std::vector<SquadBonus>& bonuses, const std::vector<const CharacterDefinition*>& squad) {
    std::vector<std::string> items;
    for (const SquadBonus& bonus : bonuses)
        items.push_back(Bonus(bonus));
    // Starts at 1 to leave out the value for no team. The cast needs the teams to be numbered from
    // 1 to `FactionCount` - 1 without gaps.
    for (int number = 1; number < FactionCount; ++number) {
        const auto team = static_cast<Faction>(number);
        // Empty spots in the squad are null, so each pointer is tested before its team is read.
        const int members = CountIf(squad, [team](const auto* fighter) { return fighter && fighter->Faction == team; });
        // Two teams can both pass in one squad: three Hollow and two Wayfarers give two items,
        // after the bonds and kinships.
        if (members >= Bonds::Pair)
            items.push_back(fmt::format("{} x{}: team abilities", Strings::Upper(TeamName(team)), members));
    }
    return items.empty() ? NoBonuses : "Squad bonuses   /   " + Join(items, "   /   ");
}

std::string SquadPlate(int level, int gear, int rank) {
    // No-break spaces keep each number with its label when the plate wraps.
    return fmt::format("LVL\u00A0{}  /  GEAR\u00A0{}  /  RANK\u00A0{}", level, gear, rank);
}

std::string SomeCantFight(int count) {
    return Counted(count, "fighter", "fighters") + " in that team can't fight here, so they were left out.";
}

std::string DeleteTeamQuestion(int number) {
    // The number is printed as it is passed, here and in the saved-team texts below, so callers
    // have to give them all the same number for one team. A list index from 0 would show as "team
    // 0".
    return fmt::format("Delete team {}? This can't be undone.", number);
}

std::string SavedTeamName(int number) {
    return fmt::format("TEAM {}", number);
}

std::string SavedAs(int number) {
    return fmt::format("Saved as team {}", number);
}

std::string AlreadySaved(int number) {
    return fmt::format("This squad is already saved as team {}", number);
}

std::string SavedTeamsFull(int max) {
    return fmt::format("All {} saved teams are in use. Delete one to save another.", max);
}

} // namespace Quenvarrith::UiText
