// A boost that the server runs for every player.
#pragma once

#include "battle/support/game_time.h"

#include <string>

namespace Quenvarrith {

struct ServerBoost {
    std::string Kind; ///< The rules know only "rally".
    GameTime Starts;
    GameTime Ends;
    std::string Thanks{}; ///< The name of the player who bought it, if it may be shown.

    bool ActiveAt(GameTime now) const { return Starts <= now && now < Ends; }

    template <class F>
    void Fields(F& f) {
        TimeOrText starts{Starts};
        TimeOrText ends{Ends};
        f("Kind", Kind);
        f("Starts", starts);
        f("Ends", ends);
        f("Thanks", Thanks);
    }
};

} // namespace Quenvarrith
