// A fight as the squad picker needs to know it.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/growth/fighter_progress.h"
#include "battle/support/game_time.h"
#include "ui/shell/services/lineup.h"

#include <functional>
#include <optional>

namespace Quenvarrith {

struct Challenge {
    std::string Label; ///< May hold a player's name.
    int EnemyPower = 0;

    // Who may enter, and whom the squad must hold.
    std::optional<Lineage> Barred;
    std::optional<Lineage> Needs;
    std::optional<Faction> OnlyTeam;
    Faction NeedsTeam = Faction::None;
    int NeedsCount = 0;
    /// Set in a raid: the share of health that a fighter has left.
    std::function<float(const CharacterDefinition&)> Health;
    /// Set in blitz: how long a fighter must still rest.
    std::function<TimeSpan(const CharacterDefinition&)> Rest;

    std::string Place;
    std::string_view TeamKey; ///< One of those in LastSquads.
    std::string ReadyLabel = "READY";
    bool NoEnemy = false;
    std::vector<CharacterDefinition> Enemies;
    bool EnemiesNotUpgraded = false;

    // In practice the pool may be every released fighter, grown otherwise than the player has grown them.
    bool AnyFighter = false;
    std::function<FighterProgress(const std::string& id)> Upgrades;

    std::function<void()> Back;
    std::function<void(const Lineup&)> Start;
};

} // namespace Quenvarrith
