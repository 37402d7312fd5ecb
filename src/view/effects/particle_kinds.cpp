#include "view/effects/particle_kinds.h"

#include "view/effects/effect_textures.h"

namespace Quenvarrith {
namespace {

using namespace EffectTextures;

const Curve Billow({{0, 0.55f}, {0.35f, 1.1f}, {1, 1.4f}}, Easing::Smooth);
const Curve Dwindle{{0, 1}, {1, 0.3f}};
const Curve Hold{{0, 1}, {1, 0.85f}};
const Curve Collapse{{0, 1}, {1, 0.35f}};

// Fire and water bring their own colours; the other gradients only fade the tint that the emitter gives.
// clang-format off
const Gradient Flame{
    .Tint = {{0, {1, 0.9f, 0.6f}}, {0.15f, {1, 0.68f, 0.18f}}, {0.5f, {1, 0.42f, 0.08f}}, {1, {0.6f, 0.08f, 0.02f}}},
    .Alpha = {{0, 0.8f}, {0.35f, 0.7f}, {1, 0}}};
const Gradient Ember{
    .Tint = {{0, {1, 0.95f, 0.7f}}, {0.5f, {1, 0.55f, 0.12f}}, {1, {0.8f, 0.2f, 0.03f}}},
    .Alpha = {{0, 1}, {0.6f, 0.9f}, {1, 0}}};
const Gradient Water{
    .Tint = {{0, {0.9f, 0.98f, 1}}, {0.35f, {0.4f, 0.8f, 1}}, {1, {0.1f, 0.42f, 0.95f}}},
    .Alpha = {{0, 0.9f}, {0.5f, 0.75f}, {1, 0}}};
// clang-format on
const Gradient Solid{.Alpha = {{0, 1}, {0.75f, 1}, {1, 0}}};
const Gradient Haze{.Alpha = {{0, 0.8f}, {0.4f, 0.5f}, {1, 0}}};
const Gradient Fade{.Alpha = {{0, 1}, {0.6f, 0.85f}, {1, 0}}};
const Gradient Glint{.Alpha = {{0, 0}, {0.25f, 1}, {1, 0}}};

enum class Body { Glows, Hides };

struct KindRow {
    TexturePtr (*Picture)();
    const Gradient& Tint;
    const Curve& Size;
    float Gravity, Damping, Spin, Stretch;
    Body Is;
};

// clang-format off
const KindRow Kinds[] = {
    // picture, tint, size,  gravity, damping, spin, stretch
    {Puff,  Flame, Billow,   -0.25f, 0.12f, 1.5f, 0,      Body::Glows}, // Flames
    {Spark, Ember, Dwindle,   0.9f,  0,     0,    0.035f, Body::Glows}, // Sparks
    {Spark, Water, Dwindle,   1.4f,  0,     0,    0.035f, Body::Glows}, // Droplets
    {Puff,  Water, Billow,    0.05f, 0.15f, 1,    0,      Body::Glows}, // Spray
    {Shard, Solid, Hold,      1.4f,  0,     6,    0,      Body::Hides}, // Rocks
    {Puff,  Haze,  Billow,   -0.05f, 0.1f,  0.8f, 0,      Body::Hides}, // Dust
    {Shard, Solid, Hold,      0,     0.09f, 1.2f, 0,      Body::Hides}, // Guard
    {Puff,  Solid, Collapse,  0,     0,     2,    0,      Body::Hides}, // Gloom
    {Spark, Fade,  Dwindle,   0,     0,     0,    0,      Body::Glows}, // Motes
    {Spark, Fade,  Hold,      0,     0.06f, 0,    0.09f,  Body::Glows}, // Streaks
    {Puff,  Haze,  Billow,   -0.12f, 0.05f, 1,    0,      Body::Glows}, // Wisps
    {Scale, Glint, Hold,      0,     0,     0.3f, 0,      Body::Glows}, // Glints
};
// clang-format on
static_assert(std::extent_v<decltype(Kinds)> == ParticleKindCount);

} // namespace

ParticleSystem& AddParticleSystem(SceneObject& parent, ParticleKind kind, Material material) {
    const KindRow& row = Kinds[static_cast<std::size_t>(kind)];
    material.Picture = row.Picture();
    if (row.Is == Body::Hides) {
        material.Kind = Shading::Alpha;
        material.Order -= 5;
    }
    ParticleRules rules{.Tint = row.Tint,
                        .Size = row.Size,
                        .Gravity = row.Gravity,
                        .Damping = row.Damping,
                        .Spin = row.Spin,
                        .Stretch = row.Stretch};
    return parent.Add<ParticleSystem>(std::move(rules), std::move(material));
}

} // namespace Quenvarrith
