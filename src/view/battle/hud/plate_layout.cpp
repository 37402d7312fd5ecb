#include "view/battle/hud/plate_layout.h"

#include <algorithm>
#include <numeric>

namespace Quenvarrith::PlateLayout {
namespace {

Rect Placed(const Spot& spot) {
    return {spot.Anchor.x + spot.Extent.X, spot.Anchor.y + spot.Extent.Y, spot.Extent.Width, spot.Extent.Height};
}

/// Closer than `gap`. A plate not laid out yet has no size, and touches nothing.
bool Touch(const Rect& a, const Rect& b, float gap) {
    return a.X < b.Right() + gap && b.X < a.Right() + gap && a.Y < b.Bottom() + gap && b.Y < a.Bottom() + gap;
}

} // namespace

void KeepApart(std::vector<Spot>& spots, float gap) {
    std::vector<std::size_t> lowestFirst(spots.size());
    std::iota(lowestFirst.begin(), lowestFirst.end(), 0);
    std::stable_sort(lowestFirst.begin(), lowestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return spots[a].Anchor.y > spots[b].Anchor.y; });

    std::vector<Rect> settled;
    for (const std::size_t index : lowestFirst) {
        Spot& spot = spots[index];
        // A plate only rises, so each lift leaves one settled plate below it for good. Half the gap absorbs rounding.
        for (std::size_t lifts = 0; lifts <= settled.size(); ++lifts) {
            const Rect placed = Placed(spot);
            const auto below = std::find_if(settled.begin(), settled.end(),
                                            [&](const Rect& other) { return Touch(placed, other, gap / 2); });
            if (below == settled.end())
                break;
            spot.Anchor.y = below->Y - gap - spot.Extent.Bottom();
        }
        settled.push_back(Placed(spot));
    }
}

} // namespace Quenvarrith::PlateLayout
