// One change that a player asks for, and its outcome. Both travel to and from the server as they are.
#pragma once

#include "battle/content/events.h"
#include "battle/content/rewards.h"
#include "battle/modes/summons.h"
#include "battle/progress/daily_reward.h"

#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

/// Each kind reads only the fields it needs; actions.h lists them.
struct GameAction {
    std::optional<std::string> Kind;
    std::optional<std::string> Id{};
    int Number = 0;
    int Index = 0;
    bool Won = false; ///< A claim, which the replay of Moves has to bear out.
    std::optional<std::vector<std::string>> Squad{};
    std::optional<std::vector<int>> Moves{};
    std::optional<std::string> Campaign{}; ///< Absent or empty for the main campaign.

    bool operator==(const GameAction&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Kind", Kind);
        f("Id", Id);
        f("Number", Number);
        f("Index", Index);
        f("Won", Won);
        f("Squad", Squad);
        f("Moves", Moves);
        f("Campaign", Campaign);
    }
};

struct ActionResult {
    bool Ok = false;
    std::optional<Quenvarrith::Rewards> Rewards{};
    int Amount = 0; ///< Raid marks, blitz points or a saved team's position.
    std::optional<SummonResult> Summon{};
    std::optional<std::vector<SummonResult>> AllSummons{};
    std::optional<DailyReward> Daily{};
    std::optional<EventResult> Event{};
    bool Disputed = false; ///< The replay did not reproduce a claimed win.
    bool Won = false;      ///< The verdict of an arena fight.

    template <class F>
    void Fields(F& f) {
        f("Ok", Ok);
        f("Rewards", Rewards);
        f("Amount", Amount);
        f("Summon", Summon);
        f("AllSummons", AllSummons);
        f("Daily", Daily);
        f("Event", Event);
        f("Disputed", Disputed);
        f("Won", Won);
    }
};

} // namespace Quenvarrith
