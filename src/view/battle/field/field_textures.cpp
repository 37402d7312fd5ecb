#include "view/battle/field/field_textures.h"

#include "engine/scene/material.h"

#include <cmath>

namespace Quenvarrith::FieldTextures {
namespace {

// Every one is drawn once across its quad, so none repeats: a repeating edge would bleed in the far side's pixels.
constexpr TextureOptions Sharp{.Mipmaps = false};
constexpr TextureOptions Receding{.Mipmaps = true};
/// The guide's ground, seen nearly edge on towards the back.
constexpr TextureOptions Ground{.Mipmaps = true, .Anisotropy = 8};

/// `alpha` takes the distance from the centre, which is 1 at the edge, and the angle around it in degrees.
TexturePtr Round(int size, TextureOptions options, Color color, float (*alpha)(float radius, float degrees)) {
    const float half = static_cast<float>(size) / 2;
    const auto pixel = [=](int column, int row) {
        const float x = static_cast<float>(column) + 0.5f - half;
        const float y = static_cast<float>(row) + 0.5f - half;
        return color.WithAlpha(alpha(std::hypot(x, y) / half, Degrees(std::atan2(y, x)) + 360));
    };
    return PaintTexture(size, size, pixel, options);
}

/// 1 on a circle, falling to 0 at `width` to either side of it.
float Band(float radius, float circle, float width) {
    return Clamp01(1 - std::abs(radius - circle) / width);
}

float Squared(float value) {
    return value * value;
}

float TurnRingAlpha(float radius, float degrees) {
    const float inDash = std::fmod(degrees, 60.0f);
    const float dashes = Band(radius, 0.86f, 0.07f) * Clamp01(std::min(inDash - 7, 53 - inDash) / 3);
    const float innerRing = 0.9f * Band(radius, 0.62f, 0.025f);
    const float fill = radius < 0.92f ? 0.18f * InverseLerp(0.3f, 0.9f, radius) : 0;
    return std::max({dashes, innerRing, fill});
}

} // namespace

const TexturePtr& Glow() {
    static const TexturePtr glow =
        Round(64, Sharp, Colors::White, [](float r, float) { return Squared(Band(r, 0, 1)); });
    return glow;
}

const TexturePtr& Ring() {
    static const TexturePtr ring =
        Round(64, Sharp, Colors::White, [](float r, float) { return Squared(Band(r, 0.8f, 0.16f)); });
    return ring;
}

const TexturePtr& TurnRing() {
    static const TexturePtr ring = Round(256, Receding, Colors::White, TurnRingAlpha);
    return ring;
}

const TexturePtr& Shadow() {
    static const TexturePtr shadow =
        Round(64, Receding, Colors::Black, [](float r, float) { return 0.8f * std::sqrt(SmoothStep(1 - r)); });
    return shadow;
}

TexturePtr GuideRing() {
    return Round(512, Receding, Colors::White,
                 [](float r, float) { return std::max(Band(r, 0.95f, 0.05f), r < 0.95f ? 0.45f : 0); });
}

TexturePtr GuideDisc() {
    return Round(128, Receding, Colors::White, [](float r, float) { return Clamp01((1 - r) * 12); });
}

TexturePtr GuideGrid() {
    constexpr int Square = 16;
    const auto pixel = [](int column, int row) {
        const bool onBrightLine = column % (5 * Square) < 2 || row % (5 * Square) < 2;
        const bool onLine = column % Square == 0 || row % Square == 0;
        const float grey = (onBrightLine ? 245.0f : onLine ? 200.0f : 120.0f) / 255;
        return Color{grey, grey, grey};
    };
    return PaintTexture(80 * Square, 80 * Square, pixel, Ground);
}

} // namespace Quenvarrith::FieldTextures
