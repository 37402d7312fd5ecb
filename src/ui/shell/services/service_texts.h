// The few texts of the catalogue that services put on screen themselves. They live below the kit so that services
// can reach them; the catalogue includes them with the rest of its arena texts.
#pragma once

namespace Quenvarrith::UiText {

/// The name on the player's own row of the offline rankings.
inline constexpr const char* RankingsYou = "You";

} // namespace Quenvarrith::UiText
