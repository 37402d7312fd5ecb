/*
 * Draws a lightning bolt as lines that are given new random shapes while they fade. The
 * constructor adds the lines, then shapes and tints them, so the bolt is complete before its first
 * update. Each update ages it, and either removes it or reshapes it when due and fades it. The
 * glow copies the core's path, and the forks start from points on that path, so the core has to be
 * shaped first.
 */
#include "view/effects/lightning_bolt.h"

#include "engine/core/random.h"
#include "engine/scene/camera.h"
#include "view/effects/effect_textures.h"

namespace Quenvarrith {
namespace {

constexpr float ForkWidth = 0.8f * LightningBolt::CoreWidth;
/// Pure light would bleach to white over a bright arena.
constexpr float GlowCover = 0.6f;
/// How far a path's middle may stray, as a share of its length.
constexpr float BoltRoughness = 0.12f, ForkRoughness = 0.18f;
constexpr float MaxStray = 0.9f;
/// What is left of the stray at each finer level.
constexpr float StrayFalloff = 0.55f;

/// A power of two, so that the path can be halved again and again.
std::size_t SegmentsFor(float length) {
    constexpr std::size_t Fewest = 4, Most = 64;
    constexpr float PerUnit = 4;
    std::size_t segments = Fewest;
    // A length of 3 asks for 12 segments and gets 16. From 16 units on the count stays at 64, and
    // the segments grow longer instead.
    while (segments < Most && static_cast<float>(segments) < length * PerUnit)
        segments *= 2;
    return segments;
}

float Within(float reach) {
    return Random::Range(-reach, reach);
}

} // namespace

LightningBolt& LightningBolt::Create(SceneObject& parent, const Material& material, const Camera& view, Vec3 from,
                                     Vec3 to, Color color, float life) {
    return parent.Add<LightningBolt>(material, view.Forward(), from, to, color, life);
}

LightningBolt::LightningBolt(Material material, Vec3 sight, Vec3 from, Vec3 to, Color color, float life)
    : sight(sight), from(from), to(to), color(color), life(life) {
    // `material` is this constructor's own copy and is changed between the lines: the glow gets
    // its cover, and the core and forks get 0. The order of these statements therefore matters.
    material.Picture = EffectTextures::Streak();
    material.Cover = GlowCover;
    glow = &Add<Line>(GlowWidth, material);
    material.Cover = 0;
    core = &Add<Line>(CoreWidth, material);
    for (Line*& fork : forks)
        fork = &Add<Line>(ForkWidth, material);
    Reshape();
    Fade(1);
}

void LightningBolt::Update(float delta) {
    age += delta;
    // Leaving here keeps a finished bolt from being reshaped, and also keeps a life of 0 from
    // reaching the division below.
    if (age >= life)
        return Remove();
    if (age >= nextShape)
        Reshape();
    Fade(Clamp01((1 - age / life) * 2));
}

void LightningBolt::Reshape() {
    nextShape = age + Flicker;
    core->Points = Jagged(from, to, BoltRoughness);
    glow->Points = core->Points;

    const Vec3 ahead = Normalized(to - from), side = Sideways(to - from);
    // The fewest segments, 4, give 5 points and so 3 inner ones. Forks thus start at an inner
    // point and not at either end of the bolt.
    const int innerPoints = static_cast<int>(core->Points.size()) - 2;
    for (Line* fork : forks) {
        const Vec3 start = core->Points[1 + Random::Below(innerPoints)];
        const Vec3 reach = ahead * Random::Range(0.6f, 1.2f) + side * Within(1) + Axis::Up * Within(0.6f);
        fork->Points = Jagged(start, start + reach, ForkRoughness);
    }
}

std::vector<Vec3> LightningBolt::Jagged(Vec3 start, Vec3 end, float roughness) const {
    const float length = glm::distance(start, end);
    const std::size_t segments = SegmentsFor(length);
    const Vec3 side = Sideways(end - start);
    const Vec3 depth = glm::cross(side, Normalized(end - start));

    std::vector<Vec3> points(segments + 1, start);
    points.back() = end;
    float stray = std::min(length * roughness, MaxStray);
    // Each pass shifts the midpoints between points already placed: with 8 segments first point 4,
    // then 2 and 6, then the odd ones. The ends stay fixed. The stray shrinks each time, from 0.9
    // to 0.495 to 0.27, so large bends come first and fine ones later.
    for (std::size_t step = segments; step > 1; step /= 2, stray *= StrayFalloff)
        for (std::size_t i = 0; i < segments; i += step)
            points[i + step / 2] =
                (points[i] + points[i + step]) / 2.0f + side * Within(stray) + depth * Within(stray / 2);
    return points;
}

Vec3 LightningBolt::Sideways(Vec3 along) const {
    // A path that runs along the line of sight, or has no length, gives a cross product near zero
    // that cannot be normalised, so Up is used.
    constexpr float EndOn = 0.001f;
    const Vec3 across = glm::cross(along, sight);
    return glm::length(across) < EndOn ? Axis::Up : glm::normalize(across);
}

void LightningBolt::Fade(float strength) {
    core->Material.Tint = Colors::White.WithAlpha(strength);
    glow->Material.Tint = color.WithAlpha(strength);
    for (Line* fork : forks)
        fork->Material.Tint = glow->Material.Tint;
}

} // namespace Quenvarrith
