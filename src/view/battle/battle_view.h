// A battle on the screen.
#pragma once

#include "engine/core/signal.h"
#include "engine/toolkit/element_ref.h"
#include "view/battle/battle_setup.h"

#include <memory>

namespace Quenvarrith {

class BattleStage;
class Fight;
struct BattleHud;

class BattleView {
public:
    /// Adds its interface to the root and begins the battle, from the progress's battle seed.
    BattleView(const ElementRef& root, BattleSetup setup);
    ~BattleView();

    /// The player's choices so far, which the completion action carries.
    std::vector<int> Moves() const;
    /// The battle being shown, which PLAY AGAIN replaces.
    const Fight& Current() const { return *fight; }
    /// Opens the pause card, unless the result shows.
    void Pause();
    /// Stops everything and leaves the screen. It may be called from inside the view's own callbacks.
    void Close();

private:
    void Begin();

    BattleSetup setup;
    std::unique_ptr<BattleStage> stage;
    std::unique_ptr<BattleHud> hud;
    std::unique_ptr<Fight> fight;
    Subscription updating;
};

} // namespace Quenvarrith
