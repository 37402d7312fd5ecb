// The player's level, and the gifts that come with each new one.
#include "battle/progress/player_progress.h"

#include "battle/growth/player_levels.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {

int PlayerProgress::PlayerLevel() const {
    return Progression::PlayerLevelFor(PlayerXp);
}

int PlayerProgress::EnergyCap() const {
    return Progression::EnergyCapFor(PlayerLevel());
}

void PlayerProgress::GainXp(int xp, GameTime now) {
    const int before = PlayerLevel();
    Increase(PlayerXp, xp);
    const int after = PlayerLevel();
    // One gift for each level gained: a jump from 3 to 5 gives those of 4 and 5.
    for (int level = before + 1; level <= after; ++level) {
        GainEnergy(level);
        Increase(SummonStones, Progression::StonesPerPlayerLevel);
    }
    if (after > before && now.Ticks > 0)
        RestartEnergyClockIfFull(now);
}

// Keeps the level and the share of the way to the next one. If the old steps were 100 and 200,
// then 200 XP is level 2 and halfway; with a new step of 300 that adds 150 to the new start of
// level 2.
void PlayerProgress::KeepLevel(int (*oldToNext)(int level)) {
    int level = 1;
    std::int64_t intoLevel = std::max(0, PlayerXp);
    while (level < Progression::MaxPlayerLevel && intoLevel >= oldToNext(level))
        intoLevel -= oldToNext(level++);

    PlayerXp = Progression::PlayerXpFor(level);
    if (level < Progression::MaxPlayerLevel)
        PlayerXp += static_cast<int>(Progression::PlayerXpToNext(level) * intoLevel / oldToNext(level));
}

} // namespace Quenvarrith
