// Draws the boxes, pictures, text and vector shapes of the interface in few draw calls.
#pragma once

#include <memory>

#include "engine/gfx/affine.h"
#include "engine/gfx/paint.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/texture.h"

namespace Quenvarrith {

/// Keep one for the life of the window: it holds the rasterised glyphs and shapes. Only `Begin` to `End` needs a GL
/// context. Coordinates are interface units from the top left, and the edges of upright boxes snap to pixels.
class Canvas {
public:
    Canvas();
    ~Canvas();

    /// Starts a frame of the given size in pixels, with `pixelsPerUnit` pixels to an interface unit.
    void Begin(int width, int height, float pixelsPerUnit);
    /// The same, when only `area`, in pixels from the top left, is drawn again: what lies wholly outside it is left.
    void Begin(int width, int height, float pixelsPerUnit, const Rect& area);
    /// Draws the frame over what the bound window or render target already shows.
    void End();

    /// Applies `transform` to what is drawn, before the transforms already pushed.
    void PushTransform(const Affine& transform);
    void PopTransform();
    /// Clips nest. Of those that are rounded or turned only the innermost keeps its shape; the others clip to their
    /// upright bounds.
    void PushClip(const Rect& box, const CornerRadii& radii = {});
    void PopClip();
    /// Multiplies the alpha of everything drawn.
    void PushOpacity(float opacity);
    void PopOpacity();
    /// False when nothing drawn inside `box` could be seen, or it lies outside the area drawn again.
    bool IsVisible(const Rect& box) const;
    /// The pixels that drawing inside `box` may touch, within the clips and the frame, in this frame or another.
    Rect PixelsOf(const Rect& box) const;

    void FillBox(const Rect& box, const CornerRadii& radii, Color color);
    void FillBox(const Rect& box, const CornerRadii& radii, const Gradient& gradient);
    void DrawBorder(const Rect& box, const CornerRadii& radii, const Border& border);
    void DrawShadow(const Rect& box, const CornerRadii& radii, const BoxShadow& shadow);
    void DrawPicture(const Rect& box, const CornerRadii& radii, const TexturePtr& texture,
                     const PicturePaint& paint = {});
    void DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint);
    void Draw(const Drawing& drawing, Vec2 origin);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Quenvarrith
