// Summons: stones buy a few scales for one of the player's fighters, chosen by a seed.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Quenvarrith {

struct CharacterDefinition;

struct SummonResult {
    std::string FighterId;
    int Scales = 0;
    int EmberCores = 0; ///< Given instead of the scales to a fighter of the top rank.

    bool operator==(const SummonResult&) const = default;

    template <class F>
    void Fields(F& f) {
        f("FighterId", FighterId);
        f("Scales", Scales);
        f("EmberCores", EmberCores);
    }
};

namespace Summons {

inline constexpr int Cost = 10;
inline constexpr int MostAtOnce = 100;
inline constexpr std::array<int, 3> Amounts = {1, 2, 5};
inline constexpr std::array<int, 3> Chances = {60, 30, 10}; ///< Of each amount, in percent.
inline constexpr int ScalesPerCore = 5;
inline constexpr int StonesPerWin = 1;
inline constexpr int StonesFirstWin = 5; ///< On top of StonesPerWin.

/// Throws InvalidOperation when there are no fighters.
SummonResult Roll(const std::vector<const CharacterDefinition*>& fighters, int seed);

} // namespace Summons
} // namespace Quenvarrith
