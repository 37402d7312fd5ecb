// Keeps the fighters' plates clear of one another, whatever the screen's shape and however tall the fighters stand.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Quenvarrith::PlateLayout {

struct Spot {
    /// Where the plate is pinned, in the units of its layer.
    Vec2 Anchor;
    /// The room that it takes around its anchor.
    Rect Extent;
};

/// Lifts each plate that would touch one lower on the screen until it lies above that one, `gap` apart: plates lower
/// on the screen belong to nearer fighters and keep their places. Then lowers the plates that would touch what lies
/// `over` them, such as the top bar, and those that this brings too close to them.
void KeepApart(std::vector<Spot>& spots, float gap, const std::vector<Rect>& over = {});

} // namespace Quenvarrith::PlateLayout
