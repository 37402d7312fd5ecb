// Practice: any battle of the game, or any team, fought again without cost or reward.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/growth/fighter_progress.h"
#include "battle/support/game_time.h"

#include <functional>
#include <string>
#include <vector>

namespace Quenvarrith {

class Campaign;
class Challenges;
class Events;
class Raids;
struct Roster;
struct DailyChallenge;
struct GameEvent;

enum class PracticeSource { Team, Campaign, Event, Challenge, Raid };

/// How the player's fighters are levelled.
enum class PracticeSquad { AsNow, MatchEnemy, AtLevel };

/// Refers to the loaded content. The fields of other sources stay empty.
struct PracticeFight {
    PracticeSource Source = PracticeSource::Team;
    const Quenvarrith::Campaign* Campaign = nullptr;
    int Mission = 0;
    const GameEvent* Event = nullptr;
    const DailyChallenge* Challenge = nullptr;
    int Tier = 0;
    int Raid = 0;
    int Lane = 0;
    int Stage = 0;
    std::string RaidName;
    bool Boss = false;
    Faction Team = Faction::None;
    FighterProgress Progress; ///< The enemies'.
    std::vector<std::string> Ids;
    std::function<std::vector<CharacterDefinition>()> Enemies;
    int Place = 0; ///< The battle scenery; 0 for raids and teams.

    int Level() const { return Progress.Level; }
};

namespace Practice {

/// Campaign battles along their tracks, then event tiers, challenge tiers and raid stages.
std::vector<PracticeFight> Catalog(const std::vector<const Campaign*>& campaigns, const Events& events,
                                   const Challenges& challenges, const Raids& raids);
PracticeFight RaidFight(const Raids& raids, int raid, int lane, int stage);
/// The factions that have a full squad released.
std::vector<Faction> Teams(const Roster& roster, GameTime now);
PracticeFight TeamFight(const Roster& roster, Faction team, int level, GameTime now);
int Power(const PracticeFight& fight, const Roster& roster);
/// The progress of each of the player's fighters by id; empty when they fight as they are.
std::function<FighterProgress(const std::string& id)> SquadUpgrades(const PracticeFight& fight, PracticeSquad squad,
                                                                    int level);

} // namespace Practice
} // namespace Quenvarrith
