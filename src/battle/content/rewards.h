// What one campaign battle pays.
#pragma once

#include "battle/growth/gear_kind.h"

#include <array>
#include <optional>
#include <string>

namespace Quenvarrith {

struct Rewards {
    int Training = 0;
    int Gold = 0;
    std::array<int, Progression::GearKinds> Pieces{};    ///< By gear kind index.
    std::array<int, Progression::ScrollKinds> Scrolls{}; ///< By ScrollKind.
    int Scales = 0;                                      ///< For each fighter of the squad.
    std::optional<std::string> FeaturedId;
    int FeaturedScales = 0;
    int SummonStones = 0;
    int EmberCores = 0;

    bool operator==(const Rewards&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Training", Training);
        f("Gold", Gold);
        f("Pieces", Pieces);
        f("Scrolls", Scrolls);
        f("Scales", Scales);
        f("FeaturedId", FeaturedId);
        f("FeaturedScales", FeaturedScales);
        f("SummonStones", SummonStones);
        f("EmberCores", EmberCores);
    }
};

} // namespace Quenvarrith
