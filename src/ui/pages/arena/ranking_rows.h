// Which rows of a ranking table are drawn, so that a ladder of any length opens at once.
#pragma once

#include "ui/shell/services/arena_feed.h"

#include <vector>

namespace Quenvarrith::RankingRows {

/// The head of the table, as its note promises.
inline constexpr int Top = 100;
/// Rows drawn on each side of the player's own, so that it reads as a place on the ladder.
inline constexpr int AroundYou = 20;

/// The rows to draw, in order: the first `Top`, and the player's row with `AroundYou` on each side. In the players'
/// view the computer squads count for nothing.
std::vector<const ArenaFeed::Card*> Drawn(const std::vector<ArenaFeed::Card>& rows, bool playersOnly);

} // namespace Quenvarrith::RankingRows
