// How a surface is drawn. A plain value: each object has its own copy, which goes with it.
#pragma once

#include "engine/gfx/texture.h"

#include <functional>

namespace Quenvarrith {

enum class Shading {
    Lit,      ///< Solid, in the scene's lights, seen from the front only. It shows no picture.
    Unlit,    ///< Solid. This and the rest are seen from both sides.
    Alpha,    ///< Blended over what lies behind.
    Additive, ///< Adds its colour, times its alpha, to what lies behind.
};

/// Moves a lit mesh between its two poses. The cycle stands at the scene's time * Rate + Phase.
struct BreathCycle {
    float Rate = 0;
    float Phase = 0;
    float Mechanical = 0; ///< From 0, an easy swell, to 1, a bellows that snaps and holds.
    float Tremble = 0;

    bool operator==(const BreathCycle&) const = default;
};

/// The colour drawn is tint * picture * vertex colour.
struct Material {
    Shading Kind = Shading::Lit;
    Color Tint = Colors::White;
    TexturePtr Picture = nullptr;
    /// Blended surfaces are drawn after the solid ones: lower orders first, and within an order from far to near.
    int Order = 0;
    BreathCycle Breath = {};
    /// How much of what lies behind it an additive surface hides, so that it keeps its hue over a bright picture.
    float Cover = 0;
};

/// A texture drawn in code, in straight alpha. Row 0 is the bottom one.
TexturePtr PaintTexture(int width, int height, const std::function<Color(int column, int row)>& pixel,
                        TextureOptions options = {.Mipmaps = false});

} // namespace Quenvarrith
