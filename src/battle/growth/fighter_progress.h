// What a player has made of one fighter, and how far that can go.
#pragma once

#include "battle/growth/gear_kind.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace Quenvarrith {

namespace Progression {

inline constexpr int MaxLevel = 60;
inline constexpr int MaxGearTier = 10;
inline constexpr int MaxRank = 7;
inline constexpr int MaxAbilityLevel = 5;

} // namespace Progression

struct FighterProgress {
    std::string Id;
    int Level = 1;
    int GearTier = 1;
    int GearSlots = 0; ///< One bit for each piece equipped at the current tier.
    int Rank = 1;
    int Scales = 0;
    bool Unlocked = false;
    std::vector<int> AbilityLevels;
    bool Favorite = false;

    /// 1 for an ability past the end of `AbilityLevels`. A stored level outside the levels there are counts as the
    /// nearest of them.
    int AbilityLevel(int index) const {
        if (static_cast<std::size_t>(index) >= AbilityLevels.size())
            return 1;
        return std::clamp(AbilityLevels[index], 1, Progression::MaxAbilityLevel);
    }
    /// A stored tier outside the tiers there are counts as the nearest of them.
    int WornTier() const { return std::clamp(GearTier, 1, Progression::MaxGearTier); }
    bool HasPiece(GearPiece piece) const { return (GearSlots >> (static_cast<unsigned>(piece) % 32) & 1) != 0; }
    int PiecesEquipped() const {
        return std::popcount(static_cast<unsigned>(GearSlots) & ((1u << Progression::GearPieces) - 1));
    }

    template <class F>
    void Fields(F& f) {
        f("Id", Id);
        f("Level", Level);
        f("GearTier", GearTier);
        f("GearSlots", GearSlots);
        f("Rank", Rank);
        f("Scales", Scales);
        f("Unlocked", Unlocked);
        f("AbilityLevels", AbilityLevels);
        f("Favorite", Favorite);
    }

    bool operator==(const FighterProgress&) const = default;
};

} // namespace Quenvarrith
