// The effects that unfold over a fraction of a second.
#include "view/effects/ability_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/random_points.h"
#include "view/effects/emitter_math.h"

namespace Quenvarrith {

using namespace EmitterMath;
using Random::InSphere;
using Random::OnSphere;
using Random::Range;

namespace {

/// Calls `step` with the seconds gone by: at once, and then in each frame in which game time has moved.
template <class Step>
Routine EachFrame(float duration, Step step) {
    // The step sees 0 first and values below `duration` after that; with a duration of 0 it is not
    // called. The number of calls follows the frame rate: 0.45 seconds is about 27 calls at 60
    // frames a second and half as many at 30, and the particle total varies with it.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        step(elapsed);
        // At least one frame is awaited, and frames in which time stands still are passed over, or
        // a paused game would pile up particles at the same `elapsed`.
        do
            co_await Wait::Frame();
        while (Time::Delta() <= 0);
    }
}

} // namespace

// This does not wait for the effect to end. The routine takes its arguments by value, so the
// caller's own variables may be gone while it still runs.
void AbilityEffects::Column(Vec3 feet, float height) {
    routines.Start(Rising(feet, height));
}

void AbilityEffects::Swirl(Vec3 feet, float height, float radius) {
    routines.Start(Swirling(feet, height, radius));
}

void AbilityEffects::Implode(Vec3 at, float power, Color rim) {
    routines.Start(Imploding(at, power, rim));
}

void AbilityEffects::Drain(Vec3 from, Vec3 to, Color light) {
    routines.Start(Draining(from, to, Lightened(light, 0.3f)));
}

void AbilityEffects::Wisp(Vec3 from, Vec3 to, Color color) {
    routines.Start(Wisping(from, to, color));
}

void AbilityEffects::Gust(Vec3 from, Vec3 to, float power, Color color) {
    routines.Start(Gusting(from, to, power, color));
}

void AbilityEffects::Awaken(Vec3 chest, float size, Color color) {
    routines.Start(Awakening(chest, size, color));
}

Routine AbilityEffects::Rising(Vec3 feet, float height) {
    constexpr float Duration = 0.45f, Climb = 0.2f;
    // Rising is no coroutine itself but returns the one from EachFrame, so its locals are gone
    // when later steps run. The step must therefore capture by value; a reference to `feet` would
    // dangle. The object behind `this` has to outlive the routine.
    return EachFrame(Duration, [=, this](float elapsed) {
        for (int i = 0; i < 3; ++i) {
            // The top of the fire climbs for 0.2 seconds: at 0.1 the flames start anywhere in the
            // lower half, and from 0.2 on over the full height. The spread narrows from 0.4 at the
            // feet to 0.15 at the top.
            const float level = Range(0, Clamp01(elapsed / Climb));
            const float spread = 0.4f - 0.25f * level;
            Emit(Kind::Flames, {.At = feet + Vec3(Range(-spread, spread), level * height, Range(-spread, spread)),
                                .Velocity = {Range(-0.3f, 0.3f), Range(1, 2), Range(-0.3f, 0.3f)},
                                .Size = Range(0.4f, 0.75f) * (1 - 0.4f * level),
                                .Life = Range(0.35f, 0.55f),
                                .Strength = 0.5f});
        }
    });
}

Routine AbilityEffects::Swirling(Vec3 feet, float height, float radius) {
    constexpr float Duration = 0.7f;
    constexpr int Streams = 3;
    return EachFrame(Duration, [=, this](float elapsed) {
        for (int i = 0; i < Streams; ++i) {
            // In radians: the streams stay 120 degrees apart and turn by 11 * 0.7 = 7.7 in all,
            // about one and a quarter rounds, while `at` climbs towards `height`.
            const float angle = Spoke(i, Streams) + 11 * elapsed;
            const Vec3 at = feet + Radial(angle) * radius + Axis::Up * (height * elapsed / Duration);
            // The source circles at 11 times the radius per second but droplets leave at 6 times,
            // so they fall behind it and draw a trail.
            Emit(Kind::Droplets, {.At = at,
                                  .Velocity = Tangent(angle) * radius * 6.0f + Axis::Up * 1.2f,
                                  .Size = Range(0.05f, 0.08f),
                                  .Life = Range(0.25f, 0.4f)});
            if (Random::Value() < 0.35f)
                Emit(Kind::Spray, {.At = at,
                                   .Velocity = Axis::Up * 0.5f,
                                   .Size = Range(0.2f, 0.3f),
                                   .Life = 0.4f,
                                   .Strength = 0.45f});
        }
    });
}

Routine AbilityEffects::Imploding(Vec3 at, float power, Color rim) {
    constexpr float Fall = 0.32f;
    const float growth = Growth(power);
    for (int i = 0; i < Count(18, power); ++i) {
        const Vec3 offset = OnSphere() * 0.9f * growth;
        // Speed is distance over lifetime, so a puff reaches `at` just as it dies, and the motes
        // below, a tenth farther out and a tenth faster, arrive with it. This relies on Gloom and
        // Motes having no gravity or damping in the table of kinds.
        Emit(Kind::Gloom, {.At = at + offset,
                           .Velocity = -offset / Fall,
                           .Size = Range(0.45f, 0.7f) * growth,
                           .Life = Fall,
                           .Tint = Dark(rim),
                           .Strength = 0.85f});
        Emit(Kind::Motes, {.At = at + offset * 1.1f,
                           .Velocity = -offset * 1.1f / Fall,
                           .Size = Range(0.07f, 0.11f),
                           .Life = Fall,
                           .Tint = rim});
    }
    // The burst starts after 0.288 of the 0.32 seconds, while the falling particles are still in
    // their last tenth, so the centre is not empty in between.
    co_await Wait::Seconds(0.9f * Fall);
    for (int i = 0; i < Count(20, power); ++i)
        Emit(Kind::Motes, {.At = at,
                           .Velocity = OnSphere() * Range(2, 4) * growth,
                           .Size = Range(0.06f, 0.1f),
                           .Life = Range(0.25f, 0.4f),
                           .Tint = Lightened(rim, 0.4f)});
    for (int i = 0; i < 3; ++i)
        Emit(Kind::Gloom, {.At = at,
                           .Velocity = InSphere() * 0.3f,
                           .Size = 0.6f * growth,
                           .Life = 0.35f,
                           .Tint = Dark(rim),
                           .Strength = 0.7f});
}

Routine AbilityEffects::Draining(Vec3 from, Vec3 to, Color light) {
    constexpr float Duration = 0.4f, Flight = 0.45f;
    // Capturing by reference works here because Draining is a coroutine: its frame, which holds
    // the parameters and this closure, stays alive while EachFrame is awaited. Returning EachFrame
    // directly, as Rising does, would need copies.
    const auto stream = [&](float) {
        for (int i = 0; i < 5; ++i) {
            const Vec3 at = from + InSphere() * 0.35f;
            Emit(Kind::Motes, {.At = at,
                               .Velocity = (to - at) / Flight + InSphere() * 0.25f,
                               .Size = Range(0.13f, 0.22f),
                               .Life = Flight,
                               .Tint = light});
        }
    };
    co_await EachFrame(Duration, stream);
    // The flash comes at about 0.4 seconds, shortly before the first motes arrive at 0.45, and
    // later motes go on arriving into it.
    for (int i = 0; i < 16; ++i)
        Emit(Kind::Motes,
             {.At = to, .Velocity = OnSphere() * 1.8f, .Size = 0.16f, .Life = 0.35f, .Tint = Lightened(light, 0.4f)});
}

Routine AbilityEffects::Wisping(Vec3 from, Vec3 to, Color color) {
    constexpr float Paleness = 0.5f;
    const Color pale = Lightened(color, Paleness);
    // Longer flights arch higher: 10 units give a rise of 2.1 at the middle. The sine below is 0
    // at both ends, so the arc still runs from `from` to `to`.
    const float rise = glm::distance(from, to) * 0.15f + 0.6f;
    const auto fly = [&](float elapsed) {
        const float along = SmoothStep(elapsed / WispFlight);
        const Vec3 head = Lerp(from, to, along) + Axis::Up * std::sin(Pi * along) * rise;
        // The head has no speed of its own; each step draws it anew farther along. Its two lives
        // of 0.06 and 0.05 seconds must outlast a frame, or the head would blink.
        Emit(Kind::Motes, {.At = head, .Size = 0.42f, .Life = 0.06f, .Tint = pale});
        Emit(Kind::Motes, {.At = head, .Size = 0.75f, .Life = 0.05f, .Tint = color, .Strength = 0.6f});
        for (const Color trail : {color, pale, pale})
            Emit(Kind::Glints, {.At = head + InSphere() * 0.08f,
                                .Velocity = InSphere() * 0.3f,
                                .Size = Range(0.05f, 0.1f),
                                .Life = Range(0.25f, 0.4f),
                                .Tint = trail,
                                .Strength = 0.9f});
    };
    co_await EachFrame(WispFlight, fly);
    for (int i = 0; i < 14; ++i)
        Emit(Kind::Motes, {.At = to,
                           .Velocity = OnSphere() * 1.4f,
                           .Size = 0.12f,
                           .Life = 0.3f,
                           .Tint = TwoTone(i, color, Paleness)});
}

Routine AbilityEffects::Gusting(Vec3 from, Vec3 to, float power, Color color) {
    constexpr float Duration = 0.2f;
    constexpr int Strands = 4;
    const Vec3 along = Normalized(to - from);
    // A vertical gust runs parallel to Up, which makes the cross product zero. The x axis then
    // stands in, so that `side` and `above` still span the circle round the path.
    const Vec3 side = NormalizedOr(glm::cross(along, Axis::Up), {1, 0, 0});
    const Vec3 above = glm::cross(side, along);
    const auto spiral = [&](float elapsed) {
        const Vec3 centre = Lerp(from, to, elapsed / Duration);
        for (int i = 0; i < Strands; ++i) {
            const float angle = Spoke(i, Strands) + 40 * elapsed;
            const float cos = std::cos(angle), sin = std::sin(angle);
            Emit(Kind::Streaks, {.At = centre + (side * cos + above * sin) * 0.18f * power,
                                 .Velocity = (above * cos - side * sin) * 3.0f + along * 2.0f,
                                 .Size = Range(0.05f, 0.08f),
                                 .Life = Range(0.25f, 0.4f),
                                 .Tint = TwoTone(i, color, 0.45f),
                                 .Strength = 0.9f});
        }
    };
    co_await EachFrame(Duration, spiral);
    Whirl(to, power, color);
}

Routine AbilityEffects::Awakening(Vec3 chest, float size, Color color) {
    constexpr float Fall = 0.3f, Paleness = 0.35f;
    for (int i = 0; i < 40; ++i) {
        const Vec3 offset = OnSphere() * Range(1.4f, 2.2f) * size;
        // Streaks from farther out fly faster, from about 4.7 to 7.3 units a second at a size of
        // 1, so that near and far ones are timed alike. The counts here are fixed; `size` changes
        // distances, speeds and the size of the wisps.
        Emit(Kind::Streaks, {.At = chest + offset,
                             .Velocity = -offset / Fall,
                             .Size = Range(0.06f, 0.1f),
                             .Life = Fall,
                             .Tint = TwoTone(i, color, Paleness)});
    }
    co_await Wait::Seconds(Fall);
    for (int i = 0; i < 30; ++i)
        Emit(Kind::Streaks, {.At = chest,
                             .Velocity = OnSphere() * Range(4, 7) * size,
                             .Size = Range(0.07f, 0.11f),
                             .Life = Range(0.35f, 0.55f),
                             .Tint = Lightened(color, Paleness)});
    for (int i = 0; i < 14; ++i)
        Emit(Kind::Wisps, {.At = chest + InSphere() * 0.3f,
                           .Velocity = InSphere() * 2.5f * size,
                           .Size = Range(0.6f, 1) * size,
                           .Life = 0.6f,
                           .Tint = color,
                           .Strength = 0.5f});
}

} // namespace Quenvarrith
