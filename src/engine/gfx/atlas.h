// Rasterises glyphs, vector shapes and gradients once, and keeps them together in large textures.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gfx/coverage.h"
#include "engine/gfx/paint.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/texture.h"

namespace Quenvarrith {

struct Sprite {
    /// In pixels from the origin of its glyph or shape.
    Rect Area;
    /// Null where the area is covered completely.
    Texture* Page = nullptr;
    /// Where the area starts on the page.
    Vec2 Texel{0, 0};
};

/// In pixels.
struct GlyphLook {
    float Size = 0;
    float Shift = 0;
    float Outline = 0;
    float Blur = 0;
};

/// What it hands out stays valid until the next `BeginFrame`.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int RampSize = 256;

    /// Starts afresh when stale sprites have spilled onto another page.
    void BeginFrame();

    const Sprite& Glyph(const PlacedGlyph& glyph, const GlyphLook& look);
    /// Large shapes come in tiles, of which only those on an edge take up room.
    const std::vector<Sprite>& Shape(const PaintedShape& shape, float scale);
    /// A row of `RampSize` texels.
    const Sprite& Ramp(const std::vector<GradientStop>& stops);

    Texture& CurrentPage();

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    Vec2 Reserve(int width, int height);
    Sprite Store(const Image& image);
    Sprite Store(const Coverage& coverage, int x, int y, int width, int height);
    std::vector<Sprite> StoreTiles(const Coverage& coverage);

    std::vector<TexturePtr> pages;
    std::vector<Shelf> shelves;
    int framesSinceReset = 0;
    std::size_t pagesNeeded = 1;
    std::unordered_map<std::uint64_t, Sprite> glyphs;
    std::unordered_map<std::uint64_t, Sprite> ramps;
    std::unordered_map<std::uint64_t, std::vector<Sprite>> shapes;
};

} // namespace Quenvarrith
