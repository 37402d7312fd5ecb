// The time limit of a battle. It counts real seconds at either speed, and stands while the battle is paused.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class BattleClock {
public:
    static constexpr int TimeLimit = 300;

    BattleClock();

    ElementRef Root() const;
    void Reset();
    /// Counts this frame.
    void Tick();
    bool HasRunOut() const { return timeLeft <= 0; }

private:
    void Show();

    LabelRef label;
    float timeLeft = TimeLimit;
    int shownSeconds = -1;
};

} // namespace Quenvarrith
