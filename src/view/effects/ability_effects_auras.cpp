// The emitters that cling to a fighter for as long as they are called once a frame.
#include "view/effects/ability_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/random_points.h"
#include "view/effects/emitter_math.h"

namespace Quenvarrith {

using namespace EmitterMath;
using Random::InSphere;
using Random::Range;

namespace {

// The height at which the aura has its plain size; a fighter 4.8 tall gets everything 1.5 times as
// large.
constexpr float StandardHeight = 3.2f;

/// Nothing dies during a pause, so whatever was emitted would pile up into a blinding blot.
bool IsPaused() {
    return Time::Scale() <= 0;
}

} // namespace

void AbilityEffects::Gather(AbilityLook look, Vec3 hand, Color tint) {
    if (IsPaused())
        return;
    switch (look) {
    case AbilityLook::Fire: return GatherFire(hand);
    case AbilityLook::Water: return GatherWater(hand);
    case AbilityLook::Void: return GatherVoid(hand, tint);
    default: return;
    }
}

void AbilityEffects::GatherFire(Vec3 hand) {
    Emit(Kind::Flames, {.At = hand + InSphere() * 0.06f,
                        .Velocity = {Range(-0.2f, 0.2f), Range(0.6f, 1.2f), Range(-0.2f, 0.2f)},
                        .Size = Range(0.14f, 0.26f),
                        .Life = Range(0.2f, 0.35f)});
}

void AbilityEffects::GatherWater(Vec3 hand) {
    // The velocity is at right angles to the offset on the ground plane, so drops set off around
    // the hand rather than away from it. Speed grows with the distance from the axis, up to 9 *
    // 0.18 = 1.62.
    const Vec3 offset = Random::OnSphere() * 0.18f;
    Emit(Kind::Droplets, {.At = hand + offset,
                          .Velocity = {-9 * offset.z, 0.3f, 9 * offset.x},
                          .Size = Range(0.04f, 0.07f),
                          .Life = Range(0.2f, 0.3f)});
    if (Random::Value() < 0.4f)
        Emit(Kind::Spray,
             {.At = hand, .Velocity = InSphere() * 0.3f, .Size = Range(0.15f, 0.25f), .Life = 0.3f, .Strength = 0.6f});
}

void AbilityEffects::GatherVoid(Vec3 hand, Color tint) {
    constexpr float Fall = 0.3f;
    const Vec3 offset = Random::OnSphere() * 0.35f;
    const Vec3 at = hand + offset;
    // Covers the offset in exactly the particle's lifetime: from 0.35 away, it reaches the hand
    // after 0.3 seconds, just as it dies.
    const Vec3 inward = -offset / Fall;
    Emit(Kind::Gloom, {.At = at,
                       .Velocity = inward,
                       .Size = Range(0.2f, 0.32f),
                       .Life = Fall,
                       .Tint = Dark(tint),
                       .Strength = 0.75f});
    // Shares the place and velocity of the gloom, so the bright mote travels inside the dark puff.
    if (Random::Value() < 0.6f)
        Emit(Kind::Motes, {.At = at, .Velocity = inward, .Size = 0.08f, .Life = Fall, .Tint = tint});
}

void AbilityEffects::Daze(Vec3 overHead, float size) {
    if (IsPaused())
        return;
    constexpr int Stars = 3;
    constexpr Color Starlight{0.88f, 0.92f, 1, 1};
    // Wrapped to one turn before it is narrowed to float, so the angle does not grow coarse as the
    // clock runs on.
    const auto turned = static_cast<float>(std::fmod(5 * Time::Now(), 2.0 * Pi));
    for (int i = 0; i < Stars; ++i) {
        const float angle = Spoke(i, Stars) + turned;
        // A flattened circle seen from the side, which bobs up and down twice a round.
        const Vec3 orbit(std::cos(angle), 0.15f * std::sin(2 * angle), 0.6f * std::sin(angle));
        // The stars have no velocity; the motion comes from placing new ones each frame. At 5
        // radians a second and a life of 0.22, each drags a tail of about 1.1 radians.
        Emit(Kind::Motes,
             {.At = overHead + orbit * 0.45f * size, .Size = 0.12f * size, .Life = 0.22f, .Tint = Starlight});
    }
}

void AbilityEffects::Awakened(Vec3 feet, float height, std::optional<Vec3> head, Vec3 facing, Vec3 toCamera,
                              Color color) {
    if (IsPaused())
        return;
    const float scale = height / StandardHeight;
    const Color pale = Lightened(color, 0.3f);
    for (int i = 0; i < 2; ++i) {
        const Vec3 out = Radial(Range(0, 2 * Pi)) * 0.45f * scale;
        Emit(Kind::Wisps, {.At = feet + out + Axis::Up * Range(0, 0.8f * height),
                           .Velocity = out * 0.5f + Axis::Up * 1.25f * scale,
                           .Size = Range(0.35f, 0.6f) * scale,
                           .Life = Range(0.5f, 0.8f),
                           .Tint = color,
                           .Strength = 0.3f});
    }
    if (Random::Value() < 0.35f) {
        // Pushed toward the camera, so that the glints sit in front of the body instead of inside
        // it.
        const Vec3 out = (Level(Random::InCircle()) * 0.3f + toCamera * 0.4f) * scale;
        Emit(Kind::Glints, {.At = feet + out + Axis::Up * Range(0.3f, 0.75f) * height,
                            .Size = Range(0.1f, 0.16f) * scale,
                            .Life = 0.4f,
                            .Tint = pale});
    }
    // Given the same pale color as the glints, and raised by the fighter's scale to start above
    // the head's own position.
    if (head)
        Horns(*head + Axis::Up * 0.32f * scale, facing, scale, pale);
}

void AbilityEffects::Horns(Vec3 base, Vec3 facing, float scale, Color color) {
    constexpr int MotesPerHorn = 10;
    // Only the level part of the facing counts, so the horns do not tip when the fighter looks up
    // or down. A facing straight up or down has no level part, and the fixed direction takes over.
    const Vec3 back = NormalizedOr({-facing.x, 0, -facing.z}, {0, 0, -1});
    const Vec3 side(back.z, 0, -back.x);
    for (const Vec3 out : {-side, side})
        for (int i = 0; i < MotesPerHorn; ++i) {
            // One mote falls at random into each tenth of the horn, which keeps it filled without
            // a visible pattern: the fourth with a random value of 0.5 sits at 0.35.
            const float along = (i + Random::Value()) / MotesPerHorn;
            // The backward part grows with the square, so the horn rises first and then bends:
            // halfway it is 0.225 up and 0.1 back, at the tip 0.45 up and 0.4 back.
            const Vec3 curl = out * (0.12f + 0.1f * along) + Axis::Up * 0.45f * along + back * 0.4f * along * along;
            // The very short life lets the horns follow the head without a smear, and the size
            // tapers from 0.2 at the base to 0.06 at the tip.
            Emit(Kind::Motes,
                 {.At = base + curl * scale, .Size = (0.2f - 0.14f * along) * scale, .Life = 0.08f, .Tint = color});
        }
}

} // namespace Quenvarrith
