/*
 * Picks the table rows worth drawing, as pointers into the caller's rows, which must therefore
 * outlive the result and stay unmoved.
 */
#include "ui/pages/arena/ranking_rows.h"

#include <algorithm>

namespace Quenvarrith::RankingRows {

std::vector<const ArenaFeed::Card*> Drawn(const std::vector<ArenaFeed::Card>& rows, bool playersOnly) {
    std::vector<const ArenaFeed::Card*> shown;
    for (const ArenaFeed::Card& row : rows)
        if (!playersOnly || !row.Computer)
            shown.push_back(&row);
    const auto isYou = [](const ArenaFeed::Card* row) { return row->You; };
    const std::ptrdiff_t count = std::ssize(shown);
    // Equals count when no shown row is the player's.
    const std::ptrdiff_t you = std::find_if(shown.begin(), shown.end(), isYou) - shown.begin();

    const std::ptrdiff_t topEnd = std::min<std::ptrdiff_t>(Top, count);
    std::vector<const ArenaFeed::Card*> drawn(shown.begin(), shown.begin() + topEnd);
    if (you < count) {
        // Starting no earlier than topEnd avoids drawing a row twice. Of 500 rows, index 110 adds
        // 100 to 130, and index 50 adds none.
        const std::ptrdiff_t from = std::max(topEnd, you - AroundYou);
        const std::ptrdiff_t to = std::min(count, you + AroundYou + 1);
        if (from < to)
            drawn.insert(drawn.end(), shown.begin() + from, shown.begin() + to);
    }
    return drawn;
}

} // namespace Quenvarrith::RankingRows
