// Measures the content by letting the computer play both sides of many battles.
#pragma once

#include "balance/squad_rule.h"

namespace Quenvarrith::Balance {

using Squad = std::vector<CharacterDefinition>;

struct Odds {
    double WinPercent = 0; ///< Of the first squad.
    double Turns = 0;      ///< The mean.
};

struct NamedOdds : Odds {
    std::string Name;
};

/// A whole faction with the standard upgrades of a level.
Squad TeamAt(const Roster& roster, Faction team, int level);

/// Plays the seeds from 0 up. Both sides awaken as soon as they can.
Odds Simulate(const Squad& squad, const Squad& enemies, int battles);

/// Each faction against the two that the game says it beats, at equal upgrades.
std::vector<NamedOdds> CircleOdds(const Roster& roster, int level, int battles);

/// Every campaign, event, challenge and raid battle, hardest first. The player brings the starting team, changed only
/// as far as the battle demands and upgraded like the enemy.
std::vector<NamedOdds> BattleOdds(const GameContent& content, int battles);

} // namespace Quenvarrith::Balance
