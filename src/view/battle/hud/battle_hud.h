// The interface that lies over the field, back to front. It lasts through PLAY AGAIN; each fight fills its layers.
#pragma once

#include "view/battle/hud/cards.h"
#include "view/battle/hud/top_bar.h"

namespace Quenvarrith {

struct BattleHud {
    /// Without `onPlayAgain` the result card does not offer it.
    BattleHud(std::function<void()> onPlayAgain, const std::function<void()>& onExit);

    /// Does nothing while the result shows.
    void Pause();
    /// Removes all that a fight has left, and winds the clock.
    void Reset();
    void ShowBanner(std::string text) const;

    ElementRef PlateLayer;
    ElementRef PopupLayer;
    BattleTopBar Top;
    ElementRef Bottom;
    ElementRef TargetLayer;
    ResultCard Result;
    PauseCard Paused;
    ElementRef Root;
};

} // namespace Quenvarrith
