// What the canvas draws from its atlas: text and vector shapes.

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/gfx/canvas_state.h"

namespace Quenvarrith {

namespace {

/// The places within a pixel at which a glyph may start.
constexpr float GlyphShifts = 3;
/// In pixels. Anything larger is rasterised at these sizes and magnified.
constexpr float LargestGlyph = 384;
constexpr float LargestShape = 8192;
constexpr float LargestEffect = 48;
constexpr float ScalesPerDoubling = 4;

/// How something is rasterised, and how its pixels get to the screen.
struct Raster {
    float Scale;
    Affine ToPixels;
};

/// At the screen's own scale, pixels land on pixels. Other scales go in steps, so that a growing element is not
/// rasterised anew in every frame.
Raster RasterFor(const CanvasSpace& space, float screenScale, Vec2 origin, float largestScale) {
    const float wanted = std::max(space.Scales.x, space.Scales.y);
    const float steps = std::ceil(std::log2(wanted / screenScale) * ScalesPerDoubling - 0.01f);
    const float scale = std::min(screenScale * std::exp2(steps / ScalesPerDoubling), largestScale);
    Affine toPixels = space.ToPixels * Affine::Translation(origin) * Affine::Scaling(Vec2(1 / scale));
    if (toPixels.IsUpright() && std::abs(wanted / scale - 1) < 1e-3f)
        toPixels.Origin = glm::floor(toPixels.Origin + 0.5f);
    return {scale, toPixels};
}

/// One of the shadow, the outline and the letters themselves.
struct TextLayer {
    Color Tint;
    Vec2 Offset{0, 0};
    float Outline = 0;
    float Blur = 0;
    bool FollowsTags = false;
};

/// Generous, because glyphs overhang their places.
Rect InkBounds(const TextLayout& text, const TextPaint& paint) {
    Vec2 least = text.Glyphs().front().Position;
    Vec2 most = least;
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        least = glm::min(least, glyph.Position);
        most = glm::max(most, glyph.Position);
    }
    const float size = text.FontSize();
    return Rect::FromEdges(least.x - size / 4, least.y - size, most.x + size * 1.25f, most.y + size / 3)
        .Inflated(paint.OutlineWidth + paint.ShadowBlur + glm::length(paint.ShadowOffset));
}

} // namespace

void Canvas::DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint) {
    if (text.Glyphs().empty() || !(text.FontSize() > 0))
        return;
    const Rect bounds = Affine::Translation(topLeft).Bounds(InkBounds(text, paint));
    if (!IsVisible(bounds))
        return;
    // Measured from the first baseline, so that it is rounded to a pixel once and not twice.
    const Vec2 baseline(0, text.Glyphs().front().Position.y);
    const Raster raster =
        RasterFor(state->Space(), state->Spaces.front().Scale, topLeft + baseline, LargestGlyph / text.FontSize());
    const float outline = paint.OutlineColor.A > 0 ? paint.OutlineWidth : 0;

    std::vector<State::PlacedSprite> sprites;
    sprites.reserve(text.Glyphs().size());
    const auto add = [&](const TextLayer& layer) {
        GlyphLook look{text.FontSize() * raster.Scale, 0, std::min(layer.Outline * raster.Scale, LargestEffect),
                       std::min(layer.Blur * raster.Scale, LargestEffect)};
        const Vec2 offset = glm::round(layer.Offset * raster.Scale);
        for (const PlacedGlyph& glyph : text.Glyphs()) {
            const Vec2 place = (glyph.Position - baseline) * raster.Scale + offset;
            const float shifts = look.Blur > 0 ? 1 : GlyphShifts;
            const float step = std::round(place.x * shifts);
            const float x = std::floor(step / shifts);
            look.Shift = (step - x * shifts) / shifts;
            const Color tint = layer.FollowsTags && glyph.Tint ? glyph.Tint->WithAlpha(layer.Tint.A) : layer.Tint;
            sprites.push_back({&state->Atlas.Glyph(glyph, look), {x, std::round(place.y)}, tint});
        }
    };
    if (paint.ShadowColor.A > 0)
        add({paint.ShadowColor, paint.ShadowOffset, outline, paint.ShadowBlur});
    if (outline > 0)
        add({.Tint = paint.OutlineColor, .Outline = outline});
    add({.Tint = paint.Tint, .FollowsTags = true});
    state->PaintSprites(sprites, raster.ToPixels);
}

void Canvas::Draw(const Drawing& drawing, Vec2 origin) {
    std::vector<State::PlacedSprite> sprites;
    for (const PaintedShape& shape : drawing) {
        const Rect bounds = Affine::Translation(origin).Bounds(shape.Bounds);
        if (shape.Tint.A <= 0 || !IsVisible(bounds))
            continue;
        const Raster raster = RasterFor(state->Space(), state->Spaces.front().Scale, origin,
                                        LargestShape / std::max(bounds.Width, bounds.Height));
        sprites.clear();
        for (const Sprite& tile : state->Atlas.Shape(shape, raster.Scale))
            sprites.push_back({&tile, {0, 0}, shape.Tint});
        state->PaintSprites(sprites, raster.ToPixels);
    }
}

} // namespace Quenvarrith
