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

/// Moves each spot in turn, only ever one way, until it is clear of those moved before it and of `fixed`. `clear`
/// gives the anchor's height at which a spot clears a rectangle that it touches.
template <class Clear>
void Settle(std::vector<Spot>& spots, const std::vector<std::size_t>& order, float gap, std::vector<Rect> fixed,
            Clear clear) {
    std::vector<Rect> settled = std::move(fixed);
    for (const std::size_t index : order) {
        Spot& spot = spots[index];
        // Each move leaves one settled rectangle behind for good. Half the gap absorbs rounding.
        for (std::size_t moves = 0; moves <= settled.size(); ++moves) {
            const Rect placed = Placed(spot);
            const auto touched = std::find_if(settled.begin(), settled.end(),
                                              [&](const Rect& other) { return Touch(placed, other, gap / 2); });
            if (touched == settled.end())
                break;
            spot.Anchor.y = clear(spot, *touched, gap);
        }
        settled.push_back(Placed(spot));
    }
}

} // namespace

void KeepApart(std::vector<Spot>& spots, float gap, const std::vector<Rect>& over) {
    std::vector<std::size_t> lowestFirst(spots.size());
    std::iota(lowestFirst.begin(), lowestFirst.end(), 0);
    std::stable_sort(lowestFirst.begin(), lowestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return spots[a].Anchor.y > spots[b].Anchor.y; });
    Settle(spots, lowestFirst, gap, {},
           [](const Spot& spot, const Rect& below, float gap) { return below.Y - gap - spot.Extent.Bottom(); });
    // The lifts kept the order from the top down, which lowering keeps too.
    const std::vector<std::size_t> highestFirst(lowestFirst.rbegin(), lowestFirst.rend());
    Settle(spots, highestFirst, gap, over,
           [](const Spot& spot, const Rect& above, float gap) { return above.Bottom() + gap - spot.Extent.Y; });
}

} // namespace Quenvarrith::PlateLayout
