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

} // namespace Quenvarrith::Testing
