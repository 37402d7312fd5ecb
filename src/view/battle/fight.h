// One battle from its banner to its result card. PLAY AGAIN makes a new one, so nothing is left over from the last.
#pragma once

#include "view/battle/battle_setup.h"
#include "view/battle/hud/battle_hud.h"
#include "view/battle/turn_loop.h"

namespace Quenvarrith {

class Fight {
public:
    Fight(const BattleSetup& setup, int seed, BattleStage& stage, BattleHud& hud);

    const BattleEngine& Engine() const { return engine; }
    const BattleField& Field() const { return field; }

    void Start();
    /// The work of each frame, after the motions have had theirs.
    void Update();
    /// Breaks it off where it is.
    void Stop();

private:
    /// The turn loop, which ends the fight when the rules cannot take it on.
    Routine Play();
    void TickClock();
    void RefreshOrder();
    void ShowResult(bool won, std::string title);
    void Break(std::string_view why);
    void OpenResult(bool won, std::string title, const std::function<BattleResult()>& result);

    const BattleSetup& setup;
    BattleHud& hud;
    BattleEngine engine;
    BattleField field;
    Popups popups;
    EventPlayback playback;
    TurnControls controls;
    TurnLoop loop;
    RoutineRunner running;
};

} // namespace Quenvarrith
