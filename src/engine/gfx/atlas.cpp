/*
 * Looks up glyphs, shapes and ramps by hash and, on a miss, rasterises them, reserves room on a
 * page and writes the pixels there. Pages are filled in shelves, rows of equal height, and the
 * shelf list describes only the last page. Cached sprites point at their pages, so BeginFrame
 * throws pages and caches away together. A glyph is stored whole, whereas a shape is cut into
 * tiles and its solid inside takes no texels.
 */
#include "engine/gfx/atlas.h"

#include <cstring>

#include "engine/gfx/font.h"
#include "engine/gfx/hash.h"

namespace Quenvarrith {

namespace {

constexpr int TileSize = 32;
constexpr int ShelfStep = 4;

enum class Tile { Empty, Edge, Full };

// Compares each row with one filled with the first pixel's value, so the width must not exceed
// TileSize. A partly covered first pixel settles it at once.
Tile Classify(const Coverage& coverage, int left, int top, int width, int height) {
    const std::uint8_t first = coverage.At(left, top);
    if (first != 0 && first != 255)
        return Tile::Edge;
    std::uint8_t even[TileSize];
    std::memset(even, first, TileSize);
    for (int y = top; y < top + height; ++y)
        if (std::memcmp(&coverage.Values[y * coverage.Width + left], even, width) != 0)
            return Tile::Edge;
    return first == 0 ? Tile::Empty : Tile::Full;
}

Color Premultiplied(Color color) {
    return (color * color.A).WithAlpha(color.A);
}

/// Blended premultiplied, so that a fade to transparent keeps its hue.
Color RampColor(const std::vector<GradientStop>& stops, float position) {
    // Finds the first stop at or after the position, or else the last stop. With stops at 0, 0.5
    // and 1, position 0.25 lies halfway from the first to the second.
    std::size_t next = 0;
    while (next + 1 < stops.size() && stops[next].Position < position)
        ++next;
    const GradientStop& from = stops[next > 0 ? next - 1 : 0];
    const GradientStop& to = stops[next];
    const float along = position >= to.Position ? 1 : InverseLerp(from.Position, to.Position, position);
    return Lerp(Premultiplied(from.Tint), Premultiplied(to.Tint), along);
}

} // namespace

void Atlas::BeginFrame() {
    // What the first frame took is all in use, so starting afresh again would win nothing.
    if (framesSinceReset++ == 1)
        pagesNeeded = std::max<std::size_t>(pages.size(), 1);
    // pagesNeeded is what the first frame after a reset took. If that was 2, a third page triggers
    // the next reset.
    if (pages.size() > pagesNeeded) {
        *this = {};
        // The frame now beginning is the first of the new atlas, so the next call measures its
        // pages.
        framesSinceReset = 1;
    }
}

const Sprite& Atlas::Glyph(const PlacedGlyph& glyph, const GlyphLook& look) {
    const auto [entry, isNew] =
        glyphs.try_emplace(MixHash(reinterpret_cast<std::uintptr_t>(glyph.Face),
                                   {look.Size, static_cast<float>(glyph.Index), look.Shift, look.Outline, look.Blur}));
    if (isNew) {
        Coverage coverage = glyph.Face->Rasterise(glyph.Index, look.Size, look.Shift);
        if (look.Outline > 0)
            coverage = coverage.Dilated(look.Outline);
        if (look.Blur > 0)
            coverage = coverage.Blurred(look.Blur);
        entry->second = Store(coverage, 0, 0, coverage.Width, coverage.Height);
    }
    // References into an unordered_map survive later insertions, so a sprite returned earlier in
    // the frame stays valid.
    return entry->second;
}

const std::vector<Sprite>& Atlas::Shape(const PaintedShape& shape, float scale) {
    const auto [entry, isNew] = shapes.try_emplace(MixHash(shape.Hash, {scale}));
    if (isNew)
        entry->second = StoreTiles(Coverage::OfShape(shape, scale));
    return entry->second;
}

const Sprite& Atlas::Ramp(const std::vector<GradientStop>& stops) {
    std::uint64_t hash = 0;
    for (const GradientStop& stop : stops)
        hash = MixHash(hash, {stop.Position, stop.Tint.R, stop.Tint.G, stop.Tint.B, stop.Tint.A});
    const auto [entry, isNew] = ramps.try_emplace(hash);
    if (isNew) {
        Image row(RampSize, 1);
        for (int x = 0; x < RampSize; ++x)
            row.SetPixel(x, 0, RampColor(stops, x / (RampSize - 1.0f)));
        entry->second = Store(row);
    }
    return entry->second;
}

Texture& Atlas::CurrentPage() {
    if (pages.empty())
        pages.push_back(Texture::Blank(PageSize, PageSize));
    return *pages.back();
}

Vec2 Atlas::Reserve(int width, int height) {
    // Rounded up to a multiple of 4, so that near heights share a shelf: 33 and 34 both become 36.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.Height == height && shelf.Used + width <= PageSize) {
            shelf.Used += width;
            return {shelf.Used - width, shelf.Top};
        }
    }
    int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
    if (top + height > PageSize) {
        pages.push_back(Texture::Blank(PageSize, PageSize));
        // Room left on the old page is given up, as shelves name no page and CurrentPage returns
        // the last.
        shelves.clear();
        top = 0;
    }
    shelves.push_back({top, height, width});
    return {0, top};
}

Sprite Atlas::Store(const Image& image) {
    // Has to come before CurrentPage, since it may add the page on which the texel lies.
    const Vec2 texel = Reserve(image.Width, image.Height);
    CurrentPage().Write(static_cast<int>(texel.x), static_cast<int>(texel.y), image);
    return {{}, &CurrentPage(), texel};
}

/// Stores a pixel more all round, which filtering reads when the sprite is turned or scaled.
Sprite Atlas::Store(const Coverage& coverage, int x, int y, int width, int height) {
    // The border takes the pixels next to the part, so a tile's edge is filtered with its real
    // neighbours.
    Image image(width + 2, height + 2);
    std::uint8_t* pixel = image.Bytes.data();
    for (int row = -1; row <= height; ++row)
        for (int column = -1; column <= width; ++column, pixel += Image::Channels)
            std::memset(pixel, coverage.At(x + column, y + row), Image::Channels);
    Sprite sprite = Store(image);
    sprite.Area = {static_cast<float>(coverage.Left + x), static_cast<float>(coverage.Top + y),
                   static_cast<float>(width), static_cast<float>(height)};
    sprite.Texel += 1.0f;
    return sprite;
}

std::vector<Sprite> Atlas::StoreTiles(const Coverage& coverage) {
    std::vector<Sprite> sprites;
    for (int y = 0; y < coverage.Height; y += TileSize) {
        const int height = std::min(TileSize, coverage.Height - y);
        // Reset for each row, or a full tile could widen the sprite of the row above.
        Tile previous = Tile::Empty;
        for (int x = 0; x < coverage.Width; x += TileSize) {
            const int width = std::min(TileSize, coverage.Width - x);
            const Tile tile = Classify(coverage, x, y, width, height);
            // Tiles Edge, Full, Full, Edge give three sprites, the middle one 64 wide and without
            // a page. When the previous tile was full, the last sprite is its own.
            if (tile == Tile::Edge)
                sprites.push_back(Store(coverage, x, y, width, height));
            else if (tile == Tile::Full && previous == Tile::Full)
                sprites.back().Area.Width += width;
            else if (tile == Tile::Full)
                sprites.push_back({{static_cast<float>(coverage.Left + x), static_cast<float>(coverage.Top + y),
                                    static_cast<float>(width), static_cast<float>(height)}});
            previous = tile;
        }
    }
    return sprites;
}

} // namespace Quenvarrith
