// The chat's interface: the hub's ticker, the overlay that it opens, and the dialog for the player's name.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Quenvarrith {

class GameApp;

namespace ChatPanel {

inline constexpr std::size_t FeedLines = 3;

/// Shows the latest messages, or the news while there are none, and opens the chat.
ElementRef Feed(GameApp& app, std::vector<std::string> news);

/// The caller adds it to its page. `current` is empty before the first name; `done` runs when one is accepted.
ElementRef NamePanel(const std::string& current, std::function<void()> done);

} // namespace ChatPanel
} // namespace Quenvarrith
