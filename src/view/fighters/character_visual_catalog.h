// What each fighter looks like, from the resource "CharacterVisuals". A fighter without an entry is still playable.
#pragma once

#include "engine/gfx/texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::CharacterVisualCatalog {

/// Seconds at playback speed 1, and the model's own units.
struct StrikeTiming {
    std::string Move;
    float Impact = 0; ///< From the start of the move to the blow.
    float Reach = 0;  ///< How far in front of the target the striker stands.
    float Side = 0;   ///< And how far to its right.
    float Length = 0;

    template <class F>
    void Fields(F& f) {
        f("Move", Move);
        f("Impact", Impact);
        f("Reach", Reach);
        f("Side", Side);
        f("Length", Length);
    }
};

/// Resources are named by their paths, without extensions; empty for none.
struct Entry {
    std::string Id;
    std::string Model;
    std::string Portrait;
    std::string Figure; ///< A flat picture of the whole fighter.
    std::string Moves;  ///< The model that holds the animation clips.
    std::vector<StrikeTiming> Strikes;

    /// Null when the move has no timing.
    const StrikeTiming* Strike(std::string_view move) const;

    template <class F>
    void Fields(F& f) {
        f("Id", Id);
        f("Model", Model);
        f("Portrait", Portrait);
        f("Figure", Figure);
        f("Moves", Moves);
        f("Strikes", Strikes);
    }
};

/// Null for an unknown id. An entry lasts as long as the process.
const Entry* Find(std::string_view fighterId);

/// Null when the fighter has no such picture.
TexturePtr PortraitOf(std::string_view fighterId);
TexturePtr FigureOf(std::string_view fighterId);

} // namespace Quenvarrith::CharacterVisualCatalog
