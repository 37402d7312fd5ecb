// How one move of the player is packed into the integer that travels to the server.
#pragma once

#include <optional>

namespace Quenvarrith::BattleReplay {

inline constexpr int AbilityBits = 4;
inline constexpr int TargetBits = 6;
inline constexpr int AwakenedFlag = 1 << (AbilityBits + TargetBits);

struct Move {
    int Ability = 0;
    int TargetIndex = -1; ///< -1 is no target.
    bool Awakened = false;
};

constexpr int Choice(int ability, int targetIndex, bool awakened) {
    return ability + ((targetIndex + 1) << AbilityBits) + (awakened ? AwakenedFlag : 0);
}

/// Nothing for a number that `Choice` cannot have made.
constexpr std::optional<Move> Unpack(int choice) {
    if (choice < 0 || choice >= 2 * AwakenedFlag)
        return std::nullopt;
    return Move{choice % (1 << AbilityBits), (choice % AwakenedFlag >> AbilityBits) - 1, choice >= AwakenedFlag};
}

} // namespace Quenvarrith::BattleReplay
