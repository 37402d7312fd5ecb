// Installs a courier for as long as it lives, so that no test leaves one behind that reaches into its ended locals.
#pragma once

#include "engine/core/resources.h"

namespace Quenvarrith::Testing {

class HeldCourier {
public:
    explicit HeldCourier(Resources::Courier courier) { Resources::SetCourier(std::move(courier)); }
    ~HeldCourier() { Resources::SetCourier({}); }
    HeldCourier(const HeldCourier&) = delete;
    HeldCourier& operator=(const HeldCourier&) = delete;
};

/// Every model and flat figure on its way and held up by a failing line, or never to come.
inline Resources::Courier FiguresHeldUp(bool gone) {
    const auto isModel = [](std::string_view place) {
        return place.find("/Models/") != std::string_view::npos || place.find("/Figures/") != std::string_view::npos;
    };
    return {
        .Coming = isModel,
        .Hurry = [](std::string_view) {},
        .Stalled = isModel,
        .Gone = [isModel, gone](std::string_view place) { return gone && isModel(place); },
    };
}

} // namespace Quenvarrith::Testing
