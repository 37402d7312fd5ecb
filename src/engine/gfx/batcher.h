// Collects the canvas's polygons and draws those that share a texture and shader together.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/vertex_buffer.h"

namespace Quenvarrith {

/// A rounded box as one vertex sees it, in pixels.
struct VertexMask {
    static constexpr float RadiusSteps = 8;

    Vec2 FromCenter{0, 0};
    Vec2 HalfSize{0, 0};
    /// Clockwise from the top left, multiplied by `RadiusSteps`.
    std::array<std::uint16_t, 4> Radii{};
};

enum class SourceKind : std::uint16_t { None, Picture, LinearRamp, RadialRamp };

/// Paints tint x source inside the shape and the clip and outside the hole.
struct CanvasVertex {
    Vec2 Position{0, 0};
    /// A place on the picture, or along the ramp.
    Vec2 Uv{0, 0};
    std::array<std::uint8_t, 4> Tint{};
    /// The atlas texel at which the ramp starts.
    std::uint16_t RampX = 0;
    std::uint16_t RampY = 0;
    SourceKind Source = SourceKind::None;
    /// 0 to 255.
    std::uint16_t Greyscale = 0;
    VertexMask Shape, Hole, Clip;
    /// One over the width of the shape's edge and of the hole's.
    Vec2 Sharpness{1, 1};
};

/// From the cheapest to the one that can draw everything.
enum class CanvasShader { Flat, Textured, Masked };

class Batcher {
public:
    Batcher();

    /// Picks the batch for the polygons that follow, which stay inside `bounds`. They may go before earlier polygons
    /// that they do not touch. The texture must live until `Flush`.
    void Open(CanvasShader shader, Texture* texture, const Rect& bounds);
    /// Adds a convex polygon whose vertices the caller fills in.
    std::span<CanvasVertex> AddPolygon(std::size_t corners, const CanvasVertex& initial);
    void Flush(Vec2 viewport);

private:
    struct Batch {
        CanvasShader Program;
        Texture* Source;
        std::vector<std::uint32_t> Indices;
        std::vector<Rect> Areas;
        /// The bounds of each run of areas. Neighbours in the order of drawing are usually neighbours on the screen.
        std::vector<Rect> Runs;

        void Cover(const Rect& area);
        bool Touches(const Rect& area) const;
    };

    std::array<Shader, 3> shaders;
    VertexBuffer buffer;
    std::vector<CanvasVertex> vertices;
    std::vector<Batch> batches;
    std::size_t open = 0;
};

} // namespace Quenvarrith
