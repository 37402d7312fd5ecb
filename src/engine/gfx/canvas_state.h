// What the canvas's drawing operations share: its stacks, and the way from a brush to clipped polygons.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/rounded_box.h"

namespace Quenvarrith {

/// Convex, in order.
using Quad = std::array<Vec2, 4>;

Quad CornersOf(const Rect& rect);

/// A transform with what is often derived from it.
struct CanvasSpace {
    Affine ToPixels;
    Affine FromPixels;
    /// Pixels to a unit along each axis, and the smaller of the two.
    Vec2 Scales{1, 1};
    float Scale = 1;

    explicit CanvasSpace(const Affine& toPixels);

    /// With its edges on pixel boundaries, if it is upright.
    RoundedBox Snap(const Rect& box, const CornerRadii& radii) const;
    /// How far the anti-aliasing of a snapped box reaches beyond it.
    float Fringe() const { return ToPixels.IsUpright() ? 0 : 1 / Scale; }
};

/// A rounded box placed on the screen. By default it holds everything.
struct Mask {
    static constexpr float Vast = 1e4f;

    Affine FromPixels = Affine::Scaling({0, 0});
    VertexMask Values{{0, 0}, {Vast, Vast}};

    static Mask Nothing() { return {Affine::Scaling({0, 0}), {{0, 0}, {-Vast, -Vast}}}; }
    static Mask Of(const RoundedBox& box, const CanvasSpace& space);
};

struct Brush {
    Color Tint;
    SourceKind Source = SourceKind::None;
    Texture* Picture = nullptr;
    Affine UvFromPixels;
    Vec2 RampTexel{0, 0};
    float Greyscale = 0;
    Mask Shape;
    Mask Hole = Mask::Nothing();
    /// The widths of the two edges, in pixels.
    Vec2 Softness{1, 1};
};

struct Canvas::State {
    struct Clip {
        /// In pixels.
        Rect Bounds;
        Mask Shape;
        /// The pixels for which the shape makes no difference.
        Rect Core;
        float Radius = 0;
    };

    Quenvarrith::Atlas Atlas;
    Batcher Batches;
    Vec2 Viewport{0, 0};
    /// In pixels: only what reaches into it is drawn.
    Rect Drawn;
    std::vector<CanvasSpace> Spaces;
    std::vector<Clip> Clips;
    std::vector<float> Opacities;
    /// The pictures of this frame, whose owners may drop them before it ends.
    std::vector<TexturePtr> Pictures;

    const CanvasSpace& Space() const { return Spaces.back(); }

    /// Paints quads that are given in the current space and lie inside `bounds`.
    void Paint(const Brush& brush, CanvasShader shader, const Rect& bounds, std::span<const Quad> quads);
    /// Paints a rounded box, and the inside of a large one with a cheaper shader.
    void Fill(Brush brush, const RoundedBox& box);
    /// Paints `outer`, leaving out `unpainted` if that saves work.
    void PaintAround(const Brush& brush, const Rect& outer, const Rect& unpainted);

    struct PlacedSprite {
        const Sprite* Picture;
        Vec2 Offset;
        Color Tint;

        Rect Area() const {
            return {Picture->Area.X + Offset.x, Picture->Area.Y + Offset.y, Picture->Area.Width, Picture->Area.Height};
        }
    };
    /// Paints sprites whose offsets and areas `toPixels` takes to the screen.
    void PaintSprites(std::span<const PlacedSprite> sprites, const Affine& toPixels);

private:
    bool Open(CanvasShader shader, Texture* texture, const Rect& pixelBounds);
    CanvasVertex VertexOf(const Brush& brush) const;
    void Emit(const Brush& brush, const CanvasVertex& initial, Quad quad, const Affine& toPixels);
};

/// The four pieces between two rectangles, one inside the other: top, right, bottom and left.
std::array<Quad, 4> FrameBetween(const Rect& outer, const Rect& inner);

} // namespace Quenvarrith
