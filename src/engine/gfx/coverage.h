// How much of each pixel a glyph or a vector shape covers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/painter.h"

namespace Quenvarrith {

struct Coverage {
    /// Where the first pixel lies, from the origin of the glyph or shape.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Values;

    Coverage() = default;
    /// Covers nothing.
    Coverage(int left, int top, int width, int height);

    /// What the contours, multiplied by `scale`, enclose by the non-zero rule.
    static Coverage OfShape(const PaintedShape& shape, float scale);

    /// 0 outside the area.
    std::uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= Width || y >= Height ? 0 : Values[y * Width + x];
    }

    /// Thickened by `radius` pixels all round.
    Coverage Dilated(float radius) const;
    /// Faded out over `radius` pixels on each side of its edges.
    Coverage Blurred(float radius) const;
};

} // namespace Quenvarrith
