// The player's experience curve and the energy that each level can hold.
#pragma once

namespace Quenvarrith::Progression {

inline constexpr int MaxPlayerLevel = 60;
inline constexpr int XpPerEnergy = 10;
inline constexpr int StonesPerPlayerLevel = 2;

int PlayerXpToNextUnscaled(int level);
int PlayerXpToNext(int level);
/// The total experience at which a level starts.
int PlayerXpFor(int level);
int PlayerLevelFor(int xp);
int EnergyCapFor(int level);

} // namespace Quenvarrith::Progression
