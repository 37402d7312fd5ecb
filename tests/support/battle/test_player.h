// Progresses to start a test from, and players that fight their battles and act at random.
#pragma once

#include "battle/progress/actions.h"
#include "battle/support/seeded_random.h"

namespace Quenvarrith::Testing {

/// 2026-10-19 01:00, when a day, a period, a blitz week and the events' rotations all begin.
inline constexpr GameTime MondayReset{639'279'684'000'000'000};

/// A new game, ticked to MondayReset.
PlayerProgress NewPlayer(const GameContent& content);
/// Has cleared the main campaign and grown the starting team to level 50, and has a full wallet.
PlayerProgress VeteranPlayer(const GameContent& content);

/// Plays the battle that a completion action is about, and gives the action with its Moves and Won filled in.
GameAction Fought(PlayerProgress& progress, const GameContent& content, GameAction completion);

/// Takes every kind of action but "reset", mostly with plausible arguments and sometimes with absurd ones, while time
/// passes.
class RandomPlayer {
public:
    RandomPlayer(const GameContent& content, int seed);

    GameAction Choose(PlayerProgress& progress);
    ActionResult Apply(PlayerProgress& progress, const GameAction& action);
    void Play(PlayerProgress& progress, int actions);

    GameTime Now() const { return now; }

private:
    bool OneIn(int times) { return random.Next(times) == 0; }
    template <class List>
    const auto& Pick(const List& list) {
        return list[random.Next(static_cast<int>(list.size()))];
    }

    int PickNumber();
    std::string PickId(std::string_view kind);
    std::vector<std::string> PickSquad(PlayerProgress& progress);
    void AimAtBattle(PlayerProgress& progress, GameAction& action);

    const GameContent& content;
    SeededRandom random;
    GameTime now = MondayReset;
    std::vector<std::string_view> kinds = Actions::Kinds();
};

} // namespace Quenvarrith::Testing
