// The emitters that act all at once, when a blow lands.
#include "view/effects/ability_effects.h"

#include "engine/core/random.h"
#include "engine/scene/random_points.h"
#include "view/effects/emitter_math.h"

namespace Quenvarrith {

using namespace EmitterMath;
using Random::InSphere;
using Random::Range;

namespace {

/// A random direction, mirrored upward and lifted further.
Vec3 Fountain(float lift) {
    // A direction with y at -0.6 and a lift of 0.5 leaves with y at 1.1, so nothing starts
    // downward. The result is not normalised again, so a larger lift also means a faster particle.
    const Vec3 direction = Random::OnSphere();
    return {direction.x, std::abs(direction.y) + lift, direction.z};
}

// One random factor covers the whole colour, so pieces vary in brightness rather than hue, and the
// alpha ends at 1 whatever the stone's was.
Color Shade(Color stone) {
    return (stone * Range(0.8f, 1.15f)).WithAlpha(1);
}

} // namespace

void AbilityEffects::Burst(Vec3 at, float power) {
    // Flame speed follows power itself while spark speed follows its square root: at a power of 4,
    // flames fly 4 times as fast and sparks twice as fast. The counts follow power directly, so 4
    // gives 64 flames and 88 sparks.
    const float growth = Growth(power);
    for (int i = 0; i < Count(16, power); ++i) {
        const Vec3 out = InSphere();
        Emit(Kind::Flames, {.At = at + InSphere() * 0.2f * power,
                            .Velocity = Vec3(out.x, 0.2f + 0.8f * std::abs(out.y), out.z) * Range(0.8f, 2.2f) * power,
                            .Size = Range(0.45f, 0.85f) * growth,
                            .Life = Range(0.4f, 0.75f),
                            .Strength = 0.75f});
    }
    for (int i = 0; i < Count(22, power); ++i)
        Emit(Kind::Sparks, {.At = at,
                            .Velocity = Fountain(0.35f) * Range(2.5f, 5.5f) * growth,
                            .Size = Range(0.05f, 0.1f),
                            .Life = Range(0.45f, 0.95f)});
}

void AbilityEffects::Splash(Vec3 at, float power) {
    const float growth = Growth(power);
    for (int i = 0; i < Count(28, power); ++i)
        Emit(Kind::Droplets, {.At = at + InSphere() * 0.15f,
                              .Velocity = Fountain(0.5f) * Range(2, 4.5f) * growth,
                              .Size = Range(0.06f, 0.11f),
                              .Life = Range(0.5f, 0.85f)});
    for (int i = 0; i < Count(10, power); ++i)
        Emit(Kind::Spray, {.At = at + InSphere() * 0.2f,
                           .Velocity = InSphere() * 1.6f * power,
                           .Size = Range(0.4f, 0.7f) * growth,
                           .Life = Range(0.4f, 0.6f),
                           .Strength = 0.55f});
}

void AbilityEffects::Shatter(Vec3 feet, float power, Color stone) {
    const float growth = Growth(power);
    for (int i = 0; i < Count(12, power); ++i) {
        // The same `out` gives both the starting point and the sideways speed, so rocks move away
        // from the feet and not across them.
        const Vec3 out = Level(Random::InCircle());
        Emit(Kind::Rocks, {.At = feet + out * 0.4f,
                           .Velocity = out * Range(1, 2.5f) + Axis::Up * Range(5, 8) * growth,
                           .Size = Range(0.25f, 0.5f) * growth,
                           .Life = Range(0.9f, 1.2f),
                           .Tint = Shade(stone)});
    }
    // Dust takes a finished count and does not scale it by power, so Count is applied here.
    Dust(feet, Count(8, power), 1.2f * power, stone);
}

void AbilityEffects::Ring(Vec3 feet, float radius, float power, Color stone) {
    // The loop, the spacing and the dust share this total. When it is 0 the loop does not run, so
    // Spoke does not divide by it.
    const int shards = Count(12, power);
    for (int i = 0; i < shards; ++i) {
        // With 12 shards the spokes are 30 degrees apart and each shard strays by up to 6, so
        // neighbours keep at least 18 degrees between them and the ring shows no large gap.
        const Vec3 out = Radial(Spoke(i + Range(-0.2f, 0.2f), shards));
        Emit(Kind::Guard, {.At = feet + out * radius,
                           .Velocity = out * 0.4f + Axis::Up * Range(3, 4.5f) * power,
                           .Size = Range(0.2f, 0.34f) * Growth(power),
                           .Life = Range(1, 1.25f),
                           .Tint = Shade(stone)});
    }
    Dust(feet, shards, 1.6f * power, stone);
}

void AbilityEffects::Dust(Vec3 feet, int count, float spread, Color stone) {
    constexpr Color Sand{0.75f, 0.7f, 0.62f, 1};
    for (int i = 0; i < count; ++i) {
        const Vec3 out = Radial(Range(0, 2 * Pi));
        Emit(Kind::Dust, {.At = feet + out * 0.3f + Axis::Up * 0.03f,
                          .Velocity = (out + Axis::Up * 0.2f) * spread * Range(0.6f, 1),
                          .Size = Range(0.5f, 0.9f),
                          .Life = Range(0.6f, 0.9f),
                          .Tint = Lerp(stone, Sand, 0.5f),
                          .Strength = 0.5f});
    }
}

void AbilityEffects::Whirl(Vec3 at, float power, Color color) {
    const int streaks = Count(26, power);
    for (int i = 0; i < streaks; ++i) {
        const float angle = Spoke(i, streaks);
        // The speed along the circle outweighs the speed away from it, 5 to 1.5, so before the
        // upward part is added a streak leaves about 17 degrees outside the tangent and the whole
        // opens like a spiral.
        const Vec3 spin = Radial(angle) * 1.5f + Tangent(angle) * 5.0f;
        Emit(Kind::Streaks, {.At = at + Radial(angle) * 0.35f * power + Axis::Up * Range(-0.5f, 0.5f),
                             .Velocity = (spin + Axis::Up * Range(0.3f, 1.2f)) * Growth(power),
                             .Size = Range(0.05f, 0.09f),
                             .Life = Range(0.35f, 0.5f),
                             .Tint = TwoTone(i, color, 0.45f),
                             .Strength = 0.9f});
    }
}

} // namespace Quenvarrith
