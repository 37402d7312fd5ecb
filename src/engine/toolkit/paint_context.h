// What an element that draws itself is given to draw with.
#pragma once

#include "engine/gfx/painter.h"
#include "engine/toolkit/computed_style.h"

namespace Quenvarrith {

/// A painter whose origin is the top left of the element's content box, which is never empty.
struct PaintContext : Painter {
    PaintContext(Vec2 size, const ComputedStyle& style) : Width(size.x), Height(size.y), Style(style) {}

    /// The point at these fractions of the width and the height.
    Vec2 At(float x, float y) const { return {x * Width, y * Height}; }

    const float Width;
    const float Height;
    const ComputedStyle& Style;
};

} // namespace Quenvarrith
