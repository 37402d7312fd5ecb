/*
 * Paints small textures by asking a colour function for each pixel. Paint turns a column and row
 * into a Texel, which offers pixel coordinates for noise and centred ones for shapes, and passes
 * it to the function for that picture. The public functions hold the results in local statics, so
 * later calls paint nothing. Apart from the grey rock, the pictures are white with their shape in
 * the alpha, which leaves the colour to a tint.
 */
#include "view/effects/effect_textures.h"

#include "engine/core/noise.h"
#include "engine/scene/material.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>

namespace Quenvarrith::EffectTextures {
namespace {

struct Texel {
    float Column, Row; ///< Row 0 is the bottom one.
    Vec2 Centre;       ///< From -1 to 1 both ways.

    float Noise(float frequency, Vec2 offset = {0, 0}) const {
        return PerlinNoise(frequency * Column + offset.x, frequency * Row + offset.y);
    }
    /// 1 in the middle of the picture and 0 on the largest circle that fits it.
    float Falloff() const { return Clamp01(1 - glm::length(Centre)); }
};

TexturePtr Paint(int width, int height, Color (*colorOf)(const Texel&)) {
    return PaintTexture(width, height, [=](int column, int row) {
        const Vec2 corner(column, row);
        // The half pixel moves the sample to the pixel's middle, which keeps pictures symmetrical:
        // at a width of 64 the outer columns lie at -0.984 and 0.984, and neither reaches 1.
        return colorOf({corner.x, corner.y, (corner + 0.5f) / Vec2(width, height) * 2.0f - 1.0f});
    });
}

Color PuffColor(const Texel& texel) {
    const float noise = 0.6f * texel.Noise(0.11f) + 0.4f * texel.Noise(0.27f, {13, 7});
    // Negative noise counts as 0, so the thinnest spot at the very middle still has a density near
    // 0.72 and, squared, an alpha near 0.52. Squaring thins the outskirts more than the core.
    const float density = Clamp01(texel.Falloff() * 1.6f * (0.45f + 0.8f * Clamp01(noise)));
    return Colors::White.WithAlpha(density * density);
}

Color SparkColor(const Texel& texel) {
    const float glow = texel.Falloff();
    return Colors::White.WithAlpha(glow * glow * glow);
}

Vec2 ShardCorner(std::size_t index) {
    constexpr std::array Radii{0.95f, 0.70f, 0.90f, 0.62f, 0.85f, 0.75f};
    // Index 6 comes round to the angle and the radius of corner 0, which closes the outline when
    // DepthInShard asks for the corner after the last.
    const float angle = Radians(60) * static_cast<float>(index) + 0.3f;
    return Radii[index % Radii.size()] * Vec2(std::cos(angle), std::sin(angle));
}

/// Negative outside.
float DepthInShard(Vec2 point) {
    constexpr std::size_t Edges = 6;
    float depth = 1;
    for (std::size_t i = 0; i < Edges; ++i) {
        const Vec2 corner = ShardCorner(i);
        const Vec2 edge = glm::normalize(ShardCorner(i + 1) - corner);
        // This is the distance from the edge's line, positive on the inner side because the
        // corners run anticlockwise. The smallest one is the depth, which holds only while the
        // outline stays convex; Radii that dent it would cut off parts of the shape.
        depth = std::min(depth, edge.x * (point.y - corner.y) - edge.y * (point.x - corner.x));
    }
    return depth;
}

Color ShardColor(const Texel& texel) {
    const float depth = DepthInShard(texel.Centre);
    if (depth <= 0)
        return Colors::Clear;
    const float bevel = Lerp(0.45f, 1.0f, 8 * depth);
    const float light = texel.Centre.x < texel.Centre.y ? 1 : 0.62f;
    const float grey = bevel * light * (0.85f + 0.3f * texel.Noise(0.4f));
    return {grey, grey, grey, Clamp01(32 * depth)};
}

Color ScaleColor(const Texel& texel) {
    const float height = texel.Centre.y;
    // A half circle above and a triangle below meet at a half width of 0.85. At a height of -0.5
    // it is 0.425, and at the bottom it runs out to a point.
    const float halfWidth = 0.85f * (height > 0 ? std::sqrt(1 - height * height) : height + 1);
    const float depth = halfWidth - std::abs(texel.Centre.x);
    if (height > 0.95f || depth <= 0)
        return Colors::Clear;
    return Colors::White.WithAlpha(Clamp01(16 * depth) * Lerp(0.35f, 1.0f, 1 - 6 * depth));
}

Color StreakColor(const Texel& texel) {
    const float glow = 1 - std::abs(texel.Centre.y);
    return Colors::White.WithAlpha(glow * glow);
}

} // namespace

TexturePtr Puff() {
    static const TexturePtr puff = Paint(64, 64, PuffColor);
    return puff;
}

TexturePtr Spark() {
    static const TexturePtr spark = Paint(16, 16, SparkColor);
    return spark;
}

TexturePtr Shard() {
    static const TexturePtr shard = Paint(32, 32, ShardColor);
    return shard;
}

TexturePtr Scale() {
    static const TexturePtr scale = Paint(32, 32, ScaleColor);
    return scale;
}

TexturePtr Streak() {
    static const TexturePtr streak = Paint(4, 32, StreakColor);
    return streak;
}

} // namespace Quenvarrith::EffectTextures
