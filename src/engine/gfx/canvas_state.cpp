/*
 * Turns brushes and quads into clipped vertices in pixels for the batcher. Fill and PaintAround
 * decide how to split an area and hand the quads to Paint, while PaintSprites runs its own loop to
 * share work between sprites. Both ways then take the same steps: Open tests the clip and selects
 * the batch, VertexOf prepares what the corners share, and Emit cuts a quad to the clip and adds
 * it. Open has to succeed before Emit, which adds to whatever batch is open.
 */
#include "engine/gfx/canvas_state.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Quenvarrith {

namespace {

/// In pixels. From this area a cheaper shader saves more than its draw call costs.
constexpr float LargeArea = 160 * 160;
/// In pixels. From this area leaving a hole out saves more than three more quads cost.
constexpr float WorthwhileHole = 32 * 32;

/// A quad gains at most one corner from each edge of a rectangle; the rest is room for rounding errors.
struct Polygon {
    std::array<Vec2, 16> Corners;
    std::size_t Count = 0;
};

/// Keeps the part on the `side` (1 or -1) of the line at which the coordinate `axis` is `limit`.
void Cut(Polygon& polygon, int axis, float limit, float side) {
    // The corners are written back over the same array, so they are read from a copy.
    const Polygon whole = polygon;
    polygon.Count = 0;
    // One edge can add two corners, so the loop stops while there is still room for both.
    for (std::size_t i = 0; i < whole.Count && polygon.Count + 2 <= polygon.Corners.size(); ++i) {
        const Vec2 from = whole.Corners[i];
        const Vec2 to = whole.Corners[(i + 1) % whole.Count];
        const bool keepsFrom = (from[axis] - limit) * side >= 0;
        if (keepsFrom)
            polygon.Corners[polygon.Count++] = from;
        // The ends lie on different sides, so the divisor cannot be zero. From 2 to 10 with a
        // limit of 4, the new corner lies (4 - 2) / 8 = 0.25 of the way along.
        if (keepsFrom != ((to[axis] - limit) * side >= 0))
            polygon.Corners[polygon.Count++] = from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis]));
    }
}

bool Encloses(const Rect& outer, const Rect& inner) {
    // The small margin absorbs rounding errors, which would otherwise reject rectangles whose
    // edges coincide.
    return outer.Inflated(0.01f).Contains(inner.Position()) &&
           outer.Inflated(0.01f).Contains({inner.Right(), inner.Bottom()});
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width * rect.Height;
}

std::array<Quad, 1> Whole(const Rect& rect) {
    return {CornersOf(rect)};
}

/// Something that is there at all keeps at least one pixel.
void SnapSpan(float& start, float& length) {
    // Rounds the two edges and not the length, so that boxes sharing an edge still meet. A start
    // of 10.4 and a length of 5.2 give 10 and 16, so the length is 6. The end has to be taken
    // before `start` changes.
    const float end = std::floor(start + length + 0.5f);
    start = std::floor(start + 0.5f);
    length = std::max(end - start, 1.0f);
}

} // namespace

Quad CornersOf(const Rect& rect) {
    // From the top left by way of the top right; FrameBetween relies on this order.
    return {{{rect.X, rect.Y}, {rect.Right(), rect.Y}, {rect.Right(), rect.Bottom()}, {rect.X, rect.Bottom()}}};
}

std::array<Quad, 4> FrameBetween(const Rect& outer, const Rect& inner) {
    const Quad a = CornersOf(outer);
    const Quad b = CornersOf(inner);
    // Neighbouring pieces share a diagonal from an outer corner to the inner one, so they neither
    // overlap nor leave a gap.
    return {{{a[0], a[1], b[1], b[0]}, {a[1], a[2], b[2], b[1]}, {a[2], a[3], b[3], b[2]}, {a[3], a[0], b[0], b[3]}}};
}

CanvasSpace::CanvasSpace(const Affine& toPixels)
    : ToPixels(toPixels), FromPixels(toPixels.Inverse()),
      Scales(glm::length(toPixels.XAxis), glm::length(toPixels.YAxis)), Scale(std::min(Scales.x, Scales.y)) {}

RoundedBox CanvasSpace::Snap(const Rect& box, const CornerRadii& radii) const {
    // The edges of a turned box cannot follow the pixel grid, so it keeps its exact place and gets
    // a fringe instead.
    if (!ToPixels.IsUpright() || box.IsEmpty())
        return RoundedBox::Fitted(box, radii);
    Rect pixels = ToPixels.Bounds(box);
    SnapSpan(pixels.X, pixels.Width);
    SnapSpan(pixels.Y, pixels.Height);
    return RoundedBox::Fitted(FromPixels.Bounds(pixels), radii);
}

Mask Mask::Of(const RoundedBox& box, const CanvasSpace& space) {
    if (box.Box.IsEmpty())
        return Nothing();
    const auto steps = [&](float radius) {
        // Radii travel as 16-bit steps, and the clamp keeps a huge radius from wrapping round to a
        // small one.
        return static_cast<std::uint16_t>(std::clamp(radius * space.Scale * VertexMask::RadiusSteps, 0.0f, 65535.0f));
    };
    const CornerRadii& radii = box.Radii;
    // Takes a pixel to its offset from the centre, along the box's own axes but still measured in
    // pixels. A turned box is therefore upright in this space, and one 40 units wide at scale 2
    // has a half width of 40.
    return {Affine::Scaling(space.Scales) * Affine::Translation(-box.Box.Center()) * space.FromPixels,
            {{0, 0},
             box.Box.Size() * space.Scales / 2.0f,
             {steps(radii.TopLeft), steps(radii.TopRight), steps(radii.BottomRight), steps(radii.BottomLeft)}}};
}

void Canvas::State::Paint(const Brush& brush, CanvasShader shader, const Rect& bounds, std::span<const Quad> quads) {
    if (!Open(shader, brush.Picture, Space().ToPixels.Bounds(bounds)))
        return;
    const CanvasVertex initial = VertexOf(brush);
    for (const Quad& quad : quads)
        Emit(brush, initial, quad, Space().ToPixels);
}

void Canvas::State::Fill(Brush brush, const RoundedBox& box) {
    const CanvasSpace& space = Space();
    const Clip& clip = Clips.back();
    brush.Shape = Mask::Of(box, space);
    const Rect outer = box.Box.Inflated(space.Fringe());

    // Takes the larger of the box's radius and the clip's, so that the core also tends to stay
    // clear of a rounded clip's corners.
    const RoundedBox rounder{box.Box, CornerRadii::All(std::max(box.LargestRadius(), clip.Radius / space.Scale))};
    const bool isPlain = rounder.LargestRadius() == 0 && space.ToPixels.IsUpright();
    // A plain box has no soft edge and is all core. Others give up one more pixel for the
    // anti-aliased edge.
    const Rect core = isPlain ? box.Box : rounder.Core().Inflated(-1 / space.Scale);
    const Rect shownCore = space.ToPixels.Bounds(core).Intersection(clip.Bounds);
    // The core is split off only if enough of it shows and the clip's shape makes no difference
    // there. A visible core of 200 by 100 pixels is below the 25600 limit, one of 200 by 200 is
    // above it.
    if (core.IsEmpty() || AreaOf(shownCore) < LargeArea || !Encloses(clip.Core, shownCore))
        return Paint(brush, CanvasShader::Masked, outer, Whole(outer));

    if (!isPlain)
        Paint(brush, CanvasShader::Masked, outer, FrameBetween(outer, core));
    Paint(brush, brush.Picture ? CanvasShader::Textured : CanvasShader::Flat, core, Whole(core));
}

void Canvas::State::PaintAround(const Brush& brush, const Rect& outer, const Rect& unpainted) {
    // FrameBetween needs one rectangle inside the other, so the hole is first cut to `outer`.
    const Rect hole = unpainted.Intersection(outer);
    // The scale is squared to turn units into pixels. At scale 2, a hole of 20 by 20 counts as
    // 1600 and is left out, while one of 15 by 15 counts as 900 and is painted over, with the mask
    // hiding it.
    if (AreaOf(hole) * Space().Scale * Space().Scale < WorthwhileHole)
        Paint(brush, CanvasShader::Masked, outer, Whole(outer));
    else
        Paint(brush, CanvasShader::Masked, outer, FrameBetween(outer, hole));
}

void Canvas::State::PaintSprites(std::span<const PlacedSprite> sprites, const Affine& toPixels) {
    if (sprites.empty())
        return;
    Rect bounds = sprites.front().Area();
    for (const PlacedSprite& placed : sprites)
        bounds = Union(bounds, placed.Area());
    const Rect pixelBounds = toPixels.Bounds(bounds);

    constexpr float Texel = 1.0f / Quenvarrith::Atlas::PageSize;
    Brush brush;
    const Affine uvFromPixels = Affine::Scaling({Texel, Texel}) * toPixels.Inverse();
    brush.UvFromPixels = uvFromPixels;
    CanvasVertex initial;
    for (const PlacedSprite& placed : sprites) {
        const Sprite* sprite = placed.Picture;
        Texture* page = sprite->Page ? sprite->Page : &Atlas.CurrentPage();
        // The brush starts without a picture, so the first sprite always opens a batch and fills
        // `initial`.
        const bool changesPage = page != brush.Picture;
        // The bounds cover all the sprites and the clip does not change here, so a refusal holds
        // for the rest too.
        if (changesPage && !Open(CanvasShader::Masked, page, pixelBounds))
            return;
        if (changesPage || placed.Tint != brush.Tint) {
            brush.Picture = page;
            brush.Tint = placed.Tint;
            initial = VertexOf(brush);
        }
        // Set for each sprite, as neither the page nor the tint tells which kind it is.
        initial.Source = sprite->Page ? SourceKind::Picture : SourceKind::None;
        const Rect area = placed.Area();
        // Moves the sprite's own corner onto its texel. With the area at x 100 and the texel at
        // 20, the shift is -80 texels, so pixel 100 reads texel 20.
        brush.UvFromPixels.Origin = uvFromPixels.Origin + (sprite->Texel - area.Position()) * Texel;
        Emit(brush, initial, CornersOf(area), toPixels);
    }
}

bool Canvas::State::Open(CanvasShader shader, Texture* texture, const Rect& pixelBounds) {
    const Rect shown = pixelBounds.Intersection(Clips.back().Bounds);
    if (shown.IsEmpty())
        return false;
    // Plain colours name the atlas as well, so that they share a batch with text.
    if (!texture && shader == CanvasShader::Masked)
        texture = &Atlas.CurrentPage();
    Batches.Open(shader, texture, shown);
    return true;
}

CanvasVertex Canvas::State::VertexOf(const Brush& brush) const {
    // Opacity enters here, once for all paths, so callers pass tints without it.
    return {.Tint = ToBytes(brush.Tint.WithAlpha(brush.Tint.A * Opacities.back())),
            .RampX = static_cast<std::uint16_t>(brush.RampTexel.x),
            .RampY = static_cast<std::uint16_t>(brush.RampTexel.y),
            .Source = brush.Source,
            .Greyscale = static_cast<std::uint16_t>(Clamp01(brush.Greyscale) * 255),
            .Shape = brush.Shape.Values,
            .Hole = brush.Hole.Values,
            .Clip = Clips.back().Shape.Values,
            .Sharpness = 1.0f / brush.Softness};
}

void Canvas::State::Emit(const Brush& brush, const CanvasVertex& initial, Quad quad, const Affine& toPixels) {
    const Clip& clip = Clips.back();
    Polygon polygon;
    bool isInside = true;
    for (const Vec2 corner : quad) {
        const Vec2 pixel = polygon.Corners[polygon.Count++] = toPixels.Apply(corner);
        // The clip bounds are a rectangle, so a quad with all its corners inside needs no cutting.
        isInside = isInside && clip.Bounds.Contains(pixel);
    }
    if (!isInside) {
        Cut(polygon, 0, clip.Bounds.X, 1);
        Cut(polygon, 0, clip.Bounds.Right(), -1);
        Cut(polygon, 1, clip.Bounds.Y, 1);
        Cut(polygon, 1, clip.Bounds.Bottom(), -1);
    }
    const Vec2* pixel = polygon.Corners.data();
    for (CanvasVertex& vertex : Batches.AddPolygon(polygon.Count, initial)) {
        vertex.Position = *pixel++;
        // These follow from the final position, so corners made by cutting need no interpolation
        // of their own.
        vertex.Uv = brush.UvFromPixels.Apply(vertex.Position);
        vertex.Shape.FromCenter = brush.Shape.FromPixels.Apply(vertex.Position);
        vertex.Hole.FromCenter = brush.Hole.FromPixels.Apply(vertex.Position);
        vertex.Clip.FromCenter = clip.Shape.FromPixels.Apply(vertex.Position);
    }
}

} // namespace Quenvarrith
