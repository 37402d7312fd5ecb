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
const ColorRamp Flame{
    .Tint = {{0, {1, 0.9f, 0.6f}}, {0.15f, {1, 0.68f, 0.18f}}, {0.5f, {1, 0.42f, 0.08f}}, {1, {0.6f, 0.08f, 0.02f}}},
    .Alpha = {{0, 0.8f}, {0.35f, 0.7f}, {1, 0}}};
const ColorRamp Ember{
    .Tint = {{0, {1, 0.95f, 0.7f}}, {0.5f, {1, 0.55f, 0.12f}}, {1, {0.8f, 0.2f, 0.03f}}},
    .Alpha = {{0, 1}, {0.6f, 0.9f}, {1, 0}}};
const ColorRamp Water{
    .Tint = {{0, {0.9f, 0.98f, 1}}, {0.35f, {0.4f, 0.8f, 1}}, {1, {0.1f, 0.42f, 0.95f}}},
    .Alpha = {{0, 0.9f}, {0.5f, 0.75f}, {1, 0}}};
// clang-format on
const ColorRamp Solid{.Alpha = {{0, 1}, {0.75f, 1}, {1, 0}}};
const ColorRamp Haze{.Alpha = {{0, 0.8f}, {0.4f, 0.5f}, {1, 0}}};
const ColorRamp Fade{.Alpha = {{0, 1}, {0.6f, 0.85f}, {1, 0}}};
const ColorRamp Glint{.Alpha = {{0, 0}, {0.25f, 1}, {1, 0}}};

/// How a kind is made to stand out against bright arenas and bulky fighters.
struct Drawing {
    float Magnify; ///< Only the middle of a soft picture shows.
    float Brightness;
    float Cover; ///< From 0, pure light, to 1, matter.
    float DepthBias;
};

struct KindRow {
    TexturePtr (*Picture)();
    const ColorRamp& Tint;
    const Curve& Size;
    float Gravity, Damping, Spin, Stretch;
    Drawing Drawn;
};

// clang-format off
const KindRow Kinds[] = {
//   picture tint   size      gravity damping spin  stretch  magnify bright cover  bias
    {Puff,   Flame, Billow,   -0.25f, 0.12f,  1.5f, 0,      {2,      1,     0.5f,  1.2f}}, // Flames
    {Spark,  Ember, Dwindle,  0.9f,   0,      0,    0.035f, {3.5f,   2.5f,  0.9f,  1.2f}}, // Sparks
    {Spark,  Water, Dwindle,  1.4f,   0,      0,    0.035f, {4.5f,   2,     0.95f, 1.2f}}, // Droplets
    {Puff,   Water, Billow,   0.05f,  0.15f,  1,    0,      {2.4f,   0.9f,  0.9f,  1.2f}}, // Spray
    {Shard,  Solid, Hold,     1.4f,   0,      6,    0,      {1.4f,   1.45f, 1,     1}},    // Rocks
    {Puff,   Haze,  Billow,   -0.05f, 0.1f,   0.8f, 0,      {2.6f,   1.25f, 1,     0.5f}}, // Dust
    {Shard,  Solid, Hold,     0,      0.09f,  1.2f, 0,      {1.9f,   1.45f, 1,     0}},    // Guard
    {Puff,   Solid, Collapse, 0,      0,      2,    0,      {2.8f,   1.3f,  1,     1.2f}}, // Gloom
    {Spark,  Fade,  Dwindle,  0,      0,      0,    0,      {2.5f,   1.5f,  0.9f,  1.2f}}, // Motes
    {Spark,  Fade,  Hold,     0,      0.06f,  0,    0.09f,  {5,      1.9f,  0.9f,  1}},    // Streaks
    {Puff,   Haze,  Billow,   -0.12f, 0.05f,  1,    0,      {2.1f,   1.4f,  0.6f,  0}},    // Wisps
    {Scale,  Glint, Hold,     0,      0,      0.3f, 0,      {1.8f,   1.2f,  0.3f,  0.8f}}, // Glints
};
// clang-format on
static_assert(std::extent_v<decltype(Kinds)> == ParticleKindCount);

} // namespace

ParticleSystem& AddParticleSystem(SceneObject& parent, ParticleKind kind, Material material) {
    const KindRow& row = Kinds[static_cast<std::size_t>(kind)];
    material.Picture = row.Picture();
    material.Tint = (material.Tint * row.Drawn.Brightness).WithAlpha(material.Tint.A);
    material.Cover = row.Drawn.Cover;
    if (row.Drawn.Cover == 1) {
        material.Kind = Shading::Alpha;
        material.Order -= 5;
    }
    ParticleRules rules{.Tint = row.Tint,
                        .Size = row.Size,
                        .Gravity = row.Gravity,
                        .Damping = row.Damping,
                        .Spin = row.Spin,
                        .Stretch = row.Stretch,
                        .Magnify = row.Drawn.Magnify,
                        .DepthBias = row.Drawn.DepthBias};
    return parent.Add<ParticleSystem>(std::move(rules), std::move(material));
}

} // namespace Quenvarrith
