// The overlays of the arena page: how the arena works, and the ladder's table for everyone or for players alone.
#pragma once

#include "engine/toolkit/button.h"
#include "engine/toolkit/scroll_view.h"
#include "ui/shell/services/arena_feed.h"

namespace Quenvarrith {

/// Hidden unless the game was started to show it.
ElementRef ArenaInfo();

class ArenaRankings {
public:
    /// Hidden until opened.
    static ArenaRankings& Make();

    explicit ArenaRankings(ElementRef overlay);

    ElementRef Overlay() const { return overlay; }
    /// Shows the overlay and asks for a fresh table.
    void Open();

private:
    void Draw();
    void Filter(bool players);

    ElementRef overlay;
    ButtonRef everyone;
    ButtonRef players;
    ScrollViewRef list;
    std::optional<ArenaFeed::Rankings> rankings;
    bool playersOnly = false;
};

} // namespace Quenvarrith
