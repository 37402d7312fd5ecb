// A battle on the screen.
#pragma once

#include "engine/toolkit/element_ref.h"
#include "view/battle/battle_setup.h"

#include <memory>

namespace Quenvarrith {

class BattleView {
public:
    static std::unique_ptr<BattleView> Create(ElementRef root, BattleSetup setup);

    /// The player's choices so far, which the completion action carries.
    std::vector<int> Moves() const;
    void Pause();
    /// Stops everything and leaves the screen. It may be called from inside the view's own callbacks.
    void Close();
};

} // namespace Quenvarrith
