// The wallet's counters, and labels that keep themselves up to date.
#pragma once

#include "battle/support/game_time.h"
#include "ui/kit/buttons.h"

namespace Quenvarrith::Ui {

/// What a tap on a counter tells. What is left empty is the currency's own name and description, and no button.
struct WalletTip {
    std::function<std::string()> Text{};
    std::string Title{};
    std::function<ElementRef()> Action{};
};

ElementRef WalletItem(std::string picture, LabelRef value, WalletTip tip = {});
ElementRef WalletItem(std::string picture, int amount);

/// Training and scrolls.
ElementRef Wallet();
/// With `keep`, they go after what the wallet holds already.
void FillWallet(ElementRef wallet, bool keep = false);
ElementRef Gold();
ElementRef Cores();
/// `changed` runs when the counter finds that the energy is no longer what it showed.
ElementRef Energy(Action changed = {});
ElementRef RaidEnergy();

/// Sets the label's text now and every second.
LabelRef Ticking(LabelRef label, std::function<std::string()> text);
/// `reset` runs when the time left leaps up, because a new period has begun.
LabelRef Countdown(std::function<TimeSpan()> left, std::function<std::string(TimeSpan)> text, Action reset = {});
/// To the turn of the game day.
LabelRef ResetCountdown(Action reset = {});
LabelRef RaidEnergyCountdown();

} // namespace Quenvarrith::Ui
