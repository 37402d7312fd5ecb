/*
 * Draws the tree recursively, parents before children and siblings in list order, so later ones
 * cover earlier ones. DrawElement culls by the remembered extent and sets up opacity and
 * transform; DrawPlaced then draws the box, the painted drawing, the content and the children. An
 * origin is passed down and added to the coordinates, so that a plain offset needs no transform on
 * the canvas. Styles and layout must be up to date beforehand, since the drawing takes both from
 * ElementState. The last two functions turn a style into text settings.
 */
#include "engine/toolkit/detail/tree_drawing.h"

#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/paint_context.h"

namespace Quenvarrith {
namespace {

/// How far text, strokes and slanted edges are assumed to reach past their element.
constexpr float Overhang = 48;

Rect Shifted(const Rect& rect, Vec2 by) {
    return {rect.X + by.x, rect.Y + by.y, rect.Width, rect.Height};
}

// The shorter side is the base for all four corners: a box of 200 by 40 resolves its radii against
// 40.
CornerRadii RadiiOf(const LookStyle& style, const Rect& box) {
    const float side = std::min(box.Width, box.Height);
    return {style.TopLeftRadius.Of(side), style.TopRightRadius.Of(side), style.BottomRightRadius.Of(side),
            style.BottomLeftRadius.Of(side)};
}

struct RoundedBox {
    Rect Box;
    CornerRadii Radii;
};

RoundedBox InsideBorder(const ComputedStyle& style, const RoundedBox& outer) {
    const float left = style.BorderLeftWidth, top = style.BorderTopWidth;
    const float right = style.BorderRightWidth, bottom = style.BorderBottomWidth;
    // The wider of the two adjoining borders is taken off: a radius of 12 between borders of 3 and
    // 5 leaves 7, and a radius of 4 beside a border of 6 leaves a square corner.
    const auto inner = [](float radius, float a, float b) { return std::max(0.0f, radius - std::max(a, b)); };
    const auto& [box, radii] = outer;
    return {Rect::FromEdges(box.X + left, box.Y + top, box.Right() - right, box.Bottom() - bottom),
            {inner(radii.TopLeft, left, top), inner(radii.TopRight, right, top),
             inner(radii.BottomRight, right, bottom), inner(radii.BottomLeft, left, bottom)}};
}

Vec2 PictureSize(const LookStyle& style, Vec2 natural, Vec2 room) {
    const Vec2 ratio = room / natural;
    // Cover takes the larger ratio and the other fit the smaller. For a picture of 100 by 50 in a
    // room of 200 by 200 the ratios are 2 and 4, which gives 400 by 200 or 200 by 100.
    if (style.BackgroundFit != PictureFit::Sized)
        return natural *
               (style.BackgroundFit == PictureFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    const Vec2 given(style.BackgroundWidth.Of(room.x), style.BackgroundHeight.Of(room.y));
    // An auto side follows the given one in the picture's proportions: 100 by 50 with a height of
    // 25 becomes 50 by 25. With both auto the natural size stays.
    if (style.BackgroundWidth.IsAuto())
        return style.BackgroundHeight.IsAuto() ? natural : natural * (given.y / natural.y);
    return style.BackgroundHeight.IsAuto() ? natural * (given.x / natural.x) : given;
}

void DrawPicture(Canvas& canvas, const ComputedStyle& style, const RoundedBox& shape, const TexturePtr& picture) {
    const Rect& box = shape.Box;
    const Vec2 size = PictureSize(style, picture->Size(), box.Size());
    // Positions are resolved against the room left over, which is negative for a picture larger
    // than the box. With a box 100 wide and a picture 160 wide the base is -60, and half of that
    // centres the picture.
    const Rect whole{box.X + style.BackgroundX.Of(box.Width - size.x),
                     box.Y + style.BackgroundY.Of(box.Height - size.y), size.x, size.y};
    const Rect seen = whole.Intersection(box);
    // A picture with a side of zero ends here too, before the divisions by its size.
    if (seen.IsEmpty())
        return;
    // The visible part as fractions of the picture: if it is 400 wide, starts 100 left of the box
    // and the box is 200 wide, the source starts at 0.25 and is 0.5 wide.
    const Rect source{(seen.X - whole.X) / size.x, (seen.Y - whole.Y) / size.y, seen.Width / size.x,
                      seen.Height / size.y};
    // Half a unit of tolerance allows for rounding. A picture that fills the box can take the
    // rounded corners itself; a smaller one has corners of its own, so the box's shape has to come
    // from a clip.
    const bool fills = seen.Width > box.Width - 0.5f && seen.Height > box.Height - 0.5f;
    const bool clips = !fills && shape.Radii != CornerRadii{};
    if (clips)
        canvas.PushClip(box, shape.Radii);
    canvas.DrawPicture(seen, fills ? shape.Radii : CornerRadii{}, picture,
                       {source, style.BackgroundTint, style.Greyscale});
    if (clips)
        canvas.PopClip();
}

void DrawBackground(Canvas& canvas, const ComputedStyle& style, const RoundedBox& shape) {
    if (style.BackgroundColor.A > 0)
        canvas.FillBox(shape.Box, shape.Radii, style.BackgroundColor);
    bool pictureDrawn = false;
    // Backwards, as in CSS the first layer listed lies on top.
    for (auto layer = style.BackgroundLayers.rbegin(); layer != style.BackgroundLayers.rend(); ++layer) {
        // A gradient layer stays as it is, while the style's own Picture takes the place of a
        // layer's picture.
        if (layer->IsGradient()) {
            canvas.FillBox(shape.Box, shape.Radii, layer->Gradient);
        } else if (const TexturePtr& picture = style.Picture ? style.Picture : layer->Picture) {
            DrawPicture(canvas, style, shape, picture);
            pictureDrawn = true;
        }
    }
    // With no picture layer to stand in for, the style's own picture goes over the gradients.
    if (style.Picture && !pictureDrawn)
        DrawPicture(canvas, style, shape, style.Picture);
}

void DrawShadows(Canvas& canvas, const ComputedStyle& style, const RoundedBox& shape, bool inset) {
    // Backwards again, so that the first shadow listed ends up on top. An inset shadow is cast by
    // the inner edge of the border, an outer one by the box itself.
    for (auto shadow = style.Shadows.rbegin(); shadow != style.Shadows.rend(); ++shadow) {
        if (shadow->Inset == inset && shadow->Tint.A > 0) {
            const RoundedBox caster = inset ? InsideBorder(style, shape) : shape;
            canvas.DrawShadow(caster.Box, caster.Radii, *shadow);
        }
    }
}

void DrawBox(Canvas& canvas, const ComputedStyle& style, const Rect& box) {
    const RoundedBox shape{box, RadiiOf(style, box)};
    // Skewing between the two translations slants the box about its centre. The transform is
    // popped at the end of this function, so painted drawing, content and children stay upright.
    if (style.BackgroundSkew != 0)
        canvas.PushTransform(Affine::Translation(box.Center()) * Affine::Skew(style.BackgroundSkew, 0) *
                             Affine::Translation(-box.Center()));
    DrawShadows(canvas, style, shape, false);
    DrawBackground(canvas, style, shape);
    DrawShadows(canvas, style, shape, true);
    if (style.BorderLeftWidth + style.BorderTopWidth + style.BorderRightWidth + style.BorderBottomWidth > 0)
        canvas.DrawBorder(box, shape.Radii,
                          {{style.BorderLeftWidth, style.BorderLeftColor},
                           {style.BorderTopWidth, style.BorderTopColor},
                           {style.BorderRightWidth, style.BorderRightColor},
                           {style.BorderBottomWidth, style.BorderBottomColor}});
    if (style.BackgroundSkew != 0)
        canvas.PopTransform();
}

void DrawPainted(Canvas& canvas, ElementState& element, Vec2 origin) {
    if (element.Painters.empty() || element.Inside.IsEmpty())
        return;
    // The painters run only when no drawing is kept. The style pass drops it when the style or the
    // inside rectangle changes.
    if (!element.Painted) {
        PaintContext context(element.Inside.Size(), *element.Style);
        for (const auto& paint : element.Painters)
            paint(context);
        element.Painted = context.TakeDrawing();
    }
    // The context knows the size but not the position, which is added here. An element that merely
    // moves can therefore reuse its drawing.
    canvas.Draw(*element.Painted, origin + element.Inside.Position());
}

float Reach(const LookStyle& style) {
    float reach = Overhang;
    // A blur of 40, a spread of 10 and an offset of 0 by 20 reach 70, more than the overhang; a
    // blur of 8 alone leaves it at 48.
    for (const BoxShadow& shadow : style.Shadows)
        reach = std::max(reach, shadow.Blur + shadow.Spread + std::abs(shadow.Offset.x) + std::abs(shadow.Offset.y));
    return reach;
}

} // namespace

/// Remembered, so that a long list costs only what can be seen of it.
const Rect& ExtentOf(ElementState& element) {
    if (element.Extent)
        return *element.Extent;
    // Starts at zero because children's extents come in this element's own coordinates. ToParent
    // is applied once, to the union.
    Rect extent = Rect{0, 0, element.Bounds.Width, element.Bounds.Height}.Inflated(Reach(*element.Style));
    for (const auto& child : element.Children) {
        // Clipped children cannot show outside the box, so its own extent is enough and the
        // subtree is not walked.
        if (element.ClipsChildren() || child->Resolved().Display == DisplayMode::None)
            continue;
        extent = extent.Union(ExtentOf(child->Internals()));
    }
    return element.Extent.emplace(element.ToParent().Bounds(extent));
}

namespace {

void DrawElement(Canvas& canvas, ElementState& element, Vec2 parentOrigin, Destination destination);

void DrawPlaced(Canvas& canvas, ElementState& element, Vec2 origin, Destination destination) {
    const ComputedStyle& style = *element.Style;
    const Rect box{origin.x, origin.y, element.Bounds.Width, element.Bounds.Height};
    const bool clips = element.ClipsChildren();
    // Visibility holds back only what this element draws itself; the children are still visited
    // and go by their own styles.
    if (style.Visible && !box.IsEmpty())
        DrawBox(canvas, style, box);

    // Comes after the box, whose border and outer shadows would otherwise be cut off. Painted
    // drawing and content are clipped along with the children.
    if (clips) {
        const RoundedBox window = InsideBorder(style, {box, RadiiOf(style, box)});
        canvas.PushClip(window.Box, window.Radii);
    }
    if (style.Visible) {
        DrawPainted(canvas, element, origin);
        if (element.HasContent)
            element.DrawContent(canvas, Shifted(element.ContentBox(), origin));
    }
    for (const auto& child : element.Children)
        DrawElement(canvas, child->Internals(), origin, destination);
    if (clips)
        canvas.PopClip();
}

void DrawElement(Canvas& canvas, ElementState& element, Vec2 parentOrigin, Destination destination) {
    const Rect extent = Shifted(ExtentOf(element), parentOrigin);
    // The extent includes the descendants, so one test skips the whole subtree.
    if (!canvas.IsVisible(extent))
        return;
    // Also where the canvas leaves what an earlier frame drew.
    if (destination == Destination::Window)
        element.DrawnPixels = canvas.PixelsOf(extent);
    const float opacity = element.Style->Opacity;
    const Affine transform = element.ToParent();
    // A zero determinant flattens the element to a line or a point, which leaves nothing to draw.
    // This test follows the note of the pixels, so DrawnPixels is also renewed for an element that
    // now draws nothing.
    if (!element.DisplayedInTree || opacity <= 0 || transform.Determinant() == 0)
        return;
    if (opacity < 1)
        canvas.PushOpacity(opacity);
    // A mere translation is added to the origin. Anything else goes onto the canvas, and the
    // subtree starts again from zero in the transformed coordinates.
    if (transform.XAxis == Vec2(1, 0) && transform.YAxis == Vec2(0, 1)) {
        DrawPlaced(canvas, element, parentOrigin + transform.Origin, destination);
    } else {
        canvas.PushTransform(Affine::Translation(parentOrigin) * transform);
        DrawPlaced(canvas, element, {0, 0}, destination);
        canvas.PopTransform();
    }
    if (opacity < 1)
        canvas.PopOpacity();
}

} // namespace

void DrawTree(ElementState& root, Canvas& canvas, Destination destination) {
    DrawElement(canvas, root, {0, 0}, destination);
}

TextFormat TextFormatOf(const ComputedStyle& style) {
    FontFamily family = style.Font;
    // Only the plain text family is replaced, and bold wins when both are set; another family
    // ignores the two.
    if (family == FontFamily::Text && (style.Bold || style.Italic))
        family = style.Bold ? FontFamily::TextBold : FontFamily::TextItalic;
    return {family, style.FontSize, style.LetterSpacing, style.LineHeight, style.TextAlign, style.WrapText};
}

TextPaint TextPaintOf(const ComputedStyle& style) {
    return {style.TextColor,        style.TextOutlineWidth,
            style.TextOutlineColor, {style.TextShadowX, style.TextShadowY},
            style.TextShadowBlur,   style.TextShadowColor};
}

} // namespace Quenvarrith
