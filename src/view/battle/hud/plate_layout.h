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

/// Lifts each plate that would touch one lower on the screen until it lies above that one, `gap` apart. Plates lower
/// on the screen belong to nearer fighters and keep their places.
void KeepApart(std::vector<Spot>& spots, float gap);

} // namespace Quenvarrith::PlateLayout
