// The top of the battle's screen: pause, AUTO and speed, the enemies left, the clock and the turn order.
#pragma once

#include "view/battle/hud/battle_clock.h"
#include "view/battle/hud/turn_order.h"

#include <functional>

namespace Quenvarrith {

class BattleTopBar {
public:
    explicit BattleTopBar(std::function<void()> onMenu);
    BattleTopBar(const BattleTopBar&) = delete;

    ElementRef Root() const { return bar; }
    bool AutoIsOn() const { return autoOn; }
    void SetAuto(bool on);
    void ShowEnemiesLeft(int left, int total);

    BattleClock Clock;
    TurnOrder Order;

private:
    void NextSpeed();

    ElementRef bar;
    ButtonRef autoButton;
    ButtonRef speedButton;
    LabelRef enemiesLeft;
    bool autoOn = false;
};

} // namespace Quenvarrith
