// Drives the engine one step at a time, and lets playback show all of a step before it takes the next.
#pragma once

#include "view/battle/hud/top_bar.h"
#include "view/battle/hud/turn_controls.h"
#include "view/battle/playback/event_playback.h"

namespace Quenvarrith {

class TurnLoop {
public:
    TurnLoop(BattleEngine& engine, EventPlayback& playback, TurnControls& controls, BattleTopBar& top);

    /// Ends when the battle has a winner and all of it has been shown.
    Routine Run();

private:
    Routine TakeTurn(const Combatant& actor);
    Routine PlayerTurn(const Combatant& actor);

    BattleEngine& engine;
    EventPlayback& playback;
    TurnControls& controls;
    BattleTopBar& top;
    /// The computer plays the player's side too, just as it plays the enemy's.
    bool playsItself;
};

} // namespace Quenvarrith
