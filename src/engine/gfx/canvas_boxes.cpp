// The canvas's boxes: fills, pictures, borders and shadows.

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/gfx/canvas_state.h"

namespace Quenvarrith {

namespace {

// The rightmost transform applies first: in a box at x 10 that is 20 wide, x 15 becomes 5 and then
// 0.25. An empty box would divide by zero, which callers rule out with IsVisible.
Affine ToFractionsOf(const Rect& box) {
    return Affine::Scaling(1.0f / box.Size()) * Affine::Translation(-box.Position());
}

/// Linear: x runs from 0 to 1 between the two furthest corners. Radial: the length does, out to the ellipse.
Affine RampCoordinates(const Gradient& gradient, const Rect& box) {
    // The lower limit on the radius keeps a zero radius from dividing by zero. With the centre at
    // 0.5 and a radius of 0.5, the middle of the right edge gets length 1.
    if (gradient.Kind == Gradient::Shape::Radial)
        return Affine::Scaling(1.0f / glm::max(gradient.Radius, 1e-4f)) * Affine::Translation(-gradient.Center) *
               ToFractionsOf(box);
    // At 0 degrees this points up the screen, as y grows downwards.
    const Vec2 direction = -Affine::Rotation(gradient.Degrees).YAxis;
    // The dot product is the length of the box along the direction. For a box 50 high at 0 degrees
    // it is 50, so the ramp gains 1/50 per unit upwards, from 0 at the bottom edge to 1 at the
    // top.
    const Vec2 step = direction / glm::dot(glm::abs(direction), box.Size());
    return {{step.x, 0}, {step.y, 0}, {0.5f - glm::dot(step, box.Center()), 0}};
}

/// In whole pixels, and at least one, so that equal sides look equal.
float SnapWidth(float width, float scale) {
    // At scale 2, a width of 0.3 is 0.6 pixels, becomes 1 and comes back as 0.5 units. Zero stays
    // zero, so an absent side does not gain a pixel.
    return width > 0 ? std::max(std::round(width * scale), 1.0f) / scale : 0;
}

/// Continues the diagonals from the outer corners through the inner ones, until the sides hold their rounded corners.
Rect MiterEnds(const RoundedBox& outer, const Rect& inner, float thinnestSide, float pixel) {
    const Rect& box = outer.Box;
    // The last two limits are where opposite edges would meet, so they never cross. For a box 100
    // by 100 with sides of 10, a radius of 20 and a pixel of 1, reach is 3.1, below the limit of
    // 5, and the edges move in by 31.
    const float reach = std::min({1 + (outer.LargestRadius() + pixel) / thinnestSide,
                                  box.Width / std::max(box.Width - inner.Width, 1e-3f),
                                  box.Height / std::max(box.Height - inner.Height, 1e-3f)});
    const auto extend = [reach](float from, float through) { return from + (through - from) * reach; };
    return Rect::FromEdges(extend(box.X, inner.X), extend(box.Y, inner.Y), extend(box.Right(), inner.Right()),
                           extend(box.Bottom(), inner.Bottom()));
}

} // namespace

void Canvas::FillBox(const Rect& box, const CornerRadii& radii, Color color) {
    if (color.A > 0 && IsVisible(box))
        state->Fill({.Tint = color}, state->Space().Snap(box, radii));
}

void Canvas::FillBox(const Rect& box, const CornerRadii& radii, const Gradient& gradient) {
    if (gradient.Stops.empty() || !IsVisible(box))
        return;
    const RoundedBox shape = state->Space().Snap(box, radii);
    const Sprite& ramp = state->Atlas.Ramp(gradient.Stops);
    // The ramp is laid over the snapped box, so its ends fall on the edges that are really drawn.
    // The white tint still carries the opacity, which VertexOf multiplies into its alpha.
    state->Fill({.Tint = Colors::White,
                 .Source = gradient.Kind == Gradient::Shape::Radial ? SourceKind::RadialRamp : SourceKind::LinearRamp,
                 .Picture = ramp.Page,
                 .UvFromPixels = RampCoordinates(gradient, shape.Box) * state->Space().FromPixels,
                 .RampTexel = ramp.Texel},
                shape);
}

void Canvas::DrawPicture(const Rect& box, const CornerRadii& radii, const TexturePtr& texture,
                         const PicturePaint& paint) {
    if (!texture || paint.Tint.A <= 0 || !IsVisible(box))
        return;
    const RoundedBox shape = state->Space().Snap(box, radii);
    // Read from right to left: pixels to units, to fractions of the box, to a place in the source
    // rectangle. With a source at 0.25 of size 0.5, the middle of the box samples 0.25 + 0.5 * 0.5
    // = 0.5.
    Affine uv = Affine::Translation(paint.Source.Position()) * Affine::Scaling(paint.Source.Size()) *
                ToFractionsOf(shape.Box) * state->Space().FromPixels;
    // Turns v into 1 - v. It is applied last, so the source rectangle counts from the top for
    // either kind of texture.
    if (texture->IsBottomUp())
        uv = Affine{{1, 0}, {0, -1}, {0, 1}} * uv;
    state->Pictures.push_back(texture);
    state->Fill({.Tint = paint.Tint,
                 .Source = SourceKind::Picture,
                 .Picture = texture.get(),
                 .UvFromPixels = uv,
                 .Greyscale = paint.Greyscale},
                shape);
}

void Canvas::DrawBorder(const Rect& box, const CornerRadii& radii, const Border& border) {
    // This order has to match the pieces from FrameBetween, because the loop below pairs them by
    // index.
    const std::array sides{border.Top, border.Right, border.Bottom, border.Left};
    const auto isShown = [](const BorderSide& side) { return side.Width > 0 && side.Tint.A > 0; };
    if (std::none_of(sides.begin(), sides.end(), isShown) || !IsVisible(box))
        return;
    const CanvasSpace& space = state->Space();
    const RoundedBox outer = space.Snap(box, radii);
    const RoundedBox inner =
        outer.Inset(SnapWidth(border.Left.Width, space.Scales.x), SnapWidth(border.Top.Width, space.Scales.y),
                    SnapWidth(border.Right.Width, space.Scales.x), SnapWidth(border.Bottom.Width, space.Scales.y));
    const Rect bounds = outer.Box.Inflated(space.Fringe());
    Brush brush{.Tint = border.Top.Tint, .Shape = Mask::Of(outer, space), .Hole = Mask::Of(inner, space)};

    // Widths may differ here, since the inner mask already holds them; one colour is enough to
    // paint the ring in one go.
    const auto isLikeTop = [&](const BorderSide& side) { return side.Width > 0 && side.Tint == border.Top.Tint; };
    if (std::all_of(sides.begin(), sides.end(), isLikeTop))
        return state->PaintAround(brush, bounds, inner.Core().Inflated(-1 / space.Scale));

    float thinnest = box.Width + box.Height;
    for (const BorderSide& side : sides)
        if (side.Width > 0)
            thinnest = std::min(thinnest, side.Width);
    // Both masks cover the whole border, so these pieces alone decide where one colour ends and
    // the next begins.
    const std::array<Quad, 4> pieces = FrameBetween(bounds, MiterEnds(outer, inner.Box, thinnest, 1 / space.Scale));
    for (std::size_t i = 0; i < sides.size(); ++i) {
        brush.Tint = sides[i].Tint;
        if (isShown(sides[i]))
            state->Paint(brush, CanvasShader::Masked, bounds, std::span(&pieces[i], 1));
    }
}

void Canvas::DrawShadow(const Rect& box, const CornerRadii& radii, const BoxShadow& shadow) {
    const float reach = shadow.Blur + std::abs(shadow.Spread) + glm::length(shadow.Offset);
    // The unblown box is tested for emptiness as well, because inflating an empty one could give
    // it an area.
    if (shadow.Tint.A <= 0 || box.IsEmpty() || !IsVisible(box.Inflated(reach)))
        return;
    const CanvasSpace& space = state->Space();
    const float pixel = 1 / space.Scale;
    const RoundedBox caster = space.Snap(box, radii);
    // For an inset shadow, `cast` is the opening that stays free of shadow, so a positive spread
    // shrinks it.
    RoundedBox cast = caster.Inflated(shadow.Inset ? -shadow.Spread : shadow.Spread).Softened(shadow.Blur);
    cast.Box.X += shadow.Offset.x;
    cast.Box.Y += shadow.Offset.y;
    const Mask casterMask = Mask::Of(caster, space);
    const Mask castMask = Mask::Of(cast, space);
    // The soft edge spans the blur on both sides of the outline: a blur of 4 at scale 2 gives 16
    // pixels. The minimum of 1 also keeps VertexOf from dividing by zero.
    const float softness = std::max(2 * shadow.Blur * space.Scale, 1.0f);

    // Inside, the caster is the sharp shape and the cast box the soft hole; outside, the roles
    // swap. An empty cast box makes no hole, so an inset shadow then fills the caster, while an
    // outer one is not drawn.
    if (shadow.Inset)
        state->PaintAround({.Tint = shadow.Tint, .Shape = casterMask, .Hole = castMask, .Softness = {1, softness}},
                           caster.Box.Inflated(space.Fringe()), cast.Core().Inflated(-shadow.Blur - pixel));
    else if (!cast.Box.IsEmpty())
        state->PaintAround({.Tint = shadow.Tint, .Shape = castMask, .Hole = casterMask, .Softness = {softness, 1}},
                           cast.Box.Inflated(shadow.Blur + pixel), caster.Core().Inflated(-pixel));
}

} // namespace Quenvarrith
