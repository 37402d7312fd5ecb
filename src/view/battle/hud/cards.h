// The two cards that cover a battle: its result, and the pause.
#pragma once

#include "engine/toolkit/task.h"
#include "ui/kit/battle_result.h"

#include <functional>

namespace Quenvarrith {

class ResultCard {
public:
    /// Without `onPlayAgain` there is no button for it.
    ResultCard(std::function<void()> onPlayAgain, std::function<void()> onContinue);

    ElementRef Root() const { return overlay; }
    bool IsOpen() const;
    void Open(bool won, std::string heading, const BattleResult& result);
    void Close();

private:
    std::function<void()> onContinue;
    LabelRef title;
    ElementRef prizes;
    LabelRef detail;
    ElementRef card;
    ElementRef overlay;
    Task autoContinue;
};

/// Game time stands still while it is open, and runs at the player's battle speed otherwise.
class PauseCard {
public:
    explicit PauseCard(std::function<void()> onRetreat);
    PauseCard(const PauseCard&) = delete;

    ElementRef Root() const { return overlay; }
    void Open();
    void Close();

private:
    ElementRef card;
    ElementRef overlay;
};

} // namespace Quenvarrith
