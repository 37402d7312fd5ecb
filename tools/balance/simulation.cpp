/*
 * Estimates how often a squad wins by playing seeded battles in which the computer moves both
 * sides. A fight from the catalogue becomes a squad rule, the rule picks fighters from the roster,
 * and these are upgraded to the fight's level before Simulate sends them against the enemies. The
 * faction circle takes the same path with a whole-team rule on both sides.
 */
#include "balance/simulation.h"

#include "battle/combat/battle_ai.h"
#include "battle/combat/squad_bonuses.h"
#include "battle/growth/progression.h"
#include "battle/modes/practice.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quenvarrith::Balance {
namespace {

/// The roster lists the starting team first, so that is who fills the free places.
Squad StandardSquad(const Roster& roster, const SquadRule& rule, int level) {
    Fighters everyone;
    for (const CharacterDefinition& fighter : roster.Characters)
        everyone.push_back(&fighter);
    Squad squad;
    for (const CharacterDefinition* fighter : rule.Pick(everyone))
        squad.push_back(Progression::Apply(*fighter, Progression::AtLevel(level)));
    return squad;
}

SquadRule RuleOf(const GameContent& content, const PracticeFight& fight) {
    if (fight.Campaign)
        return SquadRule::Of(*fight.Campaign, fight.Mission);
    if (fight.Event && fight.Event->Kind == EventKind::Showcase)
        return SquadRule::Whole(fight.Event->Team);
    // The empty rule asks for 0 fighters, so Pick fills the squad with the first ones in the
    // roster.
    if (fight.Source != PracticeSource::Raid)
        return {};
    const Faction team = content.Raids.TeamFor(fight.Raid, fight.Lane, fight.Stage);
    // Without a team the count must be 0 as well, or Pick would look for that many fighters of
    // Faction::None and return nothing on finding too few.
    return {team, team == Faction::None ? 0 : Raids::LaneTeamCount};
}

std::string NameOf(const PracticeFight& fight) {
    if (fight.Campaign)
        return fmt::format("{} {} {}", fight.Campaign->Name, fight.Campaign->Label(fight.Mission),
                           fight.Campaign->Get(fight.Mission).Title);
    // Lane and Stage count from 0 but are printed from 1: lane 0, stage 4 reads "lane 1, fight 5".
    if (fight.Source == PracticeSource::Raid)
        return fmt::format("{}, lane {}, fight {}", fight.RaidName, fight.Lane + 1, fight.Stage + 1);
    return fmt::format("{}, tier {}", fight.Event ? fight.Event->Name : fight.Challenge->Name, fight.Tier);
}

std::string_view NameOf(Faction team) {
    return EnumNames(team)[static_cast<std::size_t>(team)];
}

} // namespace

Squad TeamAt(const Roster& roster, Faction team, int level) {
    return StandardSquad(roster, SquadRule::Whole(team), level);
}

Odds Simulate(const Squad& squad, const Squad& enemies, int battles) {
    int wins = 0;
    int turns = 0;
    for (int seed = 0; seed < battles; ++seed) {
        BattleEngine engine(squad, enemies, seed);
        engine.Start();
        // Turns of both sides are counted, and the battle is over when the engine returns null.
        for (; const Combatant* fighter = engine.AdvanceToNextTurn(); ++turns)
            BattleAI::TakeTurn(engine, *fighter, true);
        wins += engine.Winner() == 0;
    }
    // Starting with 100.0 keeps the division out of integers: 37 wins in 50 battles give 74. The
    // number of battles must be above 0.
    return {100.0 * wins / battles, static_cast<double>(turns) / battles};
}

std::vector<NamedOdds> CircleOdds(const Roster& roster, int level, int battles) {
    std::vector<NamedOdds> odds;
    for (Faction team : TeamCircle::Order)
        for (Faction prey : TeamCircle::Beats(team))
            odds.push_back({Simulate(TeamAt(roster, team, level), TeamAt(roster, prey, level), battles),
                            fmt::format("{} against {}", NameOf(team), NameOf(prey))});
    return odds;
}

std::vector<NamedOdds> BattleOdds(const GameContent& content, int battles) {
    std::vector<NamedOdds> odds;
    for (const PracticeFight& fight :
         Practice::Catalog(AllCampaigns(content), content.Events, content.Challenges, content.Raids)) {
        const Squad squad = StandardSquad(content.Roster, RuleOf(content, fight), fight.Level());
        odds.push_back({Simulate(squad, fight.Enemies(), battles), NameOf(fight)});
    }
    // Battles with equal percentages keep their catalogue order.
    std::stable_sort(odds.begin(), odds.end(),
                     [](const NamedOdds& a, const NamedOdds& b) { return a.WinPercent < b.WinPercent; });
    return odds;
}

} // namespace Quenvarrith::Balance
