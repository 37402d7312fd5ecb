/*
 * Converts between player level and total experience, and gives each level's energy cap.
 * `PlayerXpToNext` is the one source of step prices, so `PlayerXpFor` and `PlayerLevelFor` stay
 * inverse to each other.
 */
#include "battle/growth/player_levels.h"

#include "battle/support/numeric.h"

#include <algorithm>

namespace Quenvarrith::Progression {
namespace {

constexpr int FirstEnergyCap = 24;
constexpr int LastEnergyCap = 60;

} // namespace

int PlayerXpToNextUnscaled(int level) {
    return SaturatingAdd(SaturatingMultiply(Saturate(std::int64_t{XpSquared} * level + XpPerLevel), level), XpBase);
}

int PlayerXpToNext(int level) {
    if (level >= 1 && level <= static_cast<int>(EarlyXp.size()))
        return EarlyXp[level - 1];
    // Level 11: (2 * 11 + 60) * 11 + 40 = 942, of which 55 percent is 518.
    return Saturate(std::int64_t{PlayerXpToNextUnscaled(level)} * XpScale / 100);
}

int PlayerXpFor(int level) {
    int xp = 0;
    for (int passed = 1; passed < std::min(level, MaxPlayerLevel); ++passed)
        xp += PlayerXpToNext(passed);
    return xp;
}

int PlayerLevelFor(int xp) {
    int level = 1;
    // 100 experience pays 40 and then 60, which reaches level 3 exactly.
    while (level < MaxPlayerLevel && xp >= PlayerXpToNext(level))
        xp -= PlayerXpToNext(level++);
    return level;
}

int EnergyCapFor(int level) {
    const int gained = std::clamp(level, 1, MaxPlayerLevel) - 1;
    // Multiplies before dividing: level 30 gives 24 + 36 * 29 / 59 = 41.
    return FirstEnergyCap + (LastEnergyCap - FirstEnergyCap) * gained / (MaxPlayerLevel - 1);
}

} // namespace Quenvarrith::Progression
