// All that a battle on the screen is started with.
#pragma once

#include "battle/combat/battle_engine.h"
#include "ui/kit/battle_result.h"

#include <functional>

namespace Quenvarrith {

struct BattleSetup {
    std::vector<CharacterDefinition> PlayerTeam;
    std::vector<CharacterDefinition> EnemyTeam;
    std::string Place;
    /// What the player's fighters bring from the raid's last battle.
    CarriedState Starting;
    /// The result card offers PLAY AGAIN.
    bool Replayable = false;

    /// Runs when the battle has a winner, and gives what the result card shows. A retreat skips it.
    std::function<BattleResult(bool won)> OnFinished;
    /// Runs when the player leaves the result card or retreats.
    std::function<void()> OnExit;
    /// Runs in place of `OnFinished` when the rules cannot take the battle on, which counts as a loss. Without it
    /// nothing is completed, as on a retreat.
    std::function<BattleResult()> OnBroken;

    /// Below 1, the field is drawn smaller and enlarged, to spare a weak device.
    float RenderScale = 1;
};

} // namespace Quenvarrith
