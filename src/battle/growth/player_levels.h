// The player's experience curve and the energy that each level can hold.
#pragma once

#include <array>

namespace Quenvarrith::Progression {

inline constexpr int MaxPlayerLevel = 60;
inline constexpr int XpPerEnergy = 10;
inline constexpr int StonesPerPlayerLevel = 2;

// Terms of the experience curve: (XpSquared x L + XpPerLevel) x L + XpBase, scaled by XpScale percent.
inline constexpr int XpBase = 40;
inline constexpr int XpPerLevel = 60;
inline constexpr int XpSquared = 2;
inline constexpr int XpScale = 55;
/// Set by hand for levels 1 to 10, so that the first levels come quickly. The formula that follows starts lower than
/// this ends.
inline constexpr std::array EarlyXp = {40, 60, 85, 120, 170, 240, 330, 450, 600, 800};

int PlayerXpToNextUnscaled(int level);
int PlayerXpToNext(int level);
/// The total experience at which a level starts.
int PlayerXpFor(int level);
int PlayerLevelFor(int xp);
int EnergyCapFor(int level);

} // namespace Quenvarrith::Progression
