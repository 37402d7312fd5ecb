// The particles of a battle: the looks of abilities, auras and flying energy. One kit serves the whole field.
#pragma once

#include "battle/content/enums.h"
#include "engine/core/routine.h"
#include "engine/scene/particle_system.h"
#include "view/effects/particle_kinds.h"

#include <array>
#include <optional>

namespace Quenvarrith {

/// Points are in the world. A `power` of 1 is an ordinary special; it scales the number of particles.
class AbilityEffects : public SceneObject {
public:
    /// Seconds from `Wisp` to its arrival.
    static constexpr float WispFlight = 0.55f;

    /// `material` is what glowing particles are drawn with; the kit gives each copy its picture.
    static AbilityEffects& Create(SceneObject& parent, const Material& material = {Shading::Additive});
    explicit AbilityEffects(const Material& material);

    // These act at once.

    /// Flames and sparks.
    void Burst(Vec3 at, float power);
    void Splash(Vec3 at, float power);
    /// Rocks thrown up from the ground.
    void Shatter(Vec3 feet, float power, Color stone);
    /// Rocks that rise around a fighter.
    void Ring(Vec3 feet, float radius, float power, Color stone);

    // Call these once a frame for as long as they should last. They do nothing during a pause.

    /// Power collecting in a hand; only fire, water and void show any.
    void Gather(AbilityLook look, Vec3 hand, Color tint);
    /// Stars circling over a stunned fighter.
    void Daze(Vec3 overHead, float size);
    /// The aura of an awakened fighter, with horns where there is a head.
    void Awakened(Vec3 feet, float height, std::optional<Vec3> head, Vec3 facing, Vec3 toCamera, Color color);

    // These start a sequence, which ends by itself or with the kit.

    /// A pillar of flame.
    void Column(Vec3 feet, float height);
    /// Water that spirals up around a fighter.
    void Swirl(Vec3 feet, float height, float radius);
    void Implode(Vec3 at, float power, Color rim);
    /// A straight stream of motes.
    void Drain(Vec3 from, Vec3 to, Color light);
    /// One light that flies in an arc.
    void Wisp(Vec3 from, Vec3 to, Color color);
    /// Wind that corkscrews to its target and whirls there.
    void Gust(Vec3 from, Vec3 to, float power, Color color);
    /// Light that falls into a fighter and bursts out again.
    void Awaken(Vec3 chest, float size, Color color);

    std::span<const Particle> Particles(ParticleKind kind) const { return SystemOf(kind).Particles(); }

private:
    using Kind = ParticleKind;

    struct Emission {
        Vec3 At;
        Vec3 Velocity{0};
        float Size;
        float Life;
        Color Tint = Colors::White;
        float Strength = 1; ///< Multiplies the tint's alpha.
    };

    ParticleSystem& SystemOf(Kind kind) const { return *systems[static_cast<std::size_t>(kind)]; }
    void Emit(Kind kind, const Emission& emission);

    void Dust(Vec3 feet, int count, float spread, Color stone);
    void Whirl(Vec3 at, float power, Color color);
    void GatherFire(Vec3 hand);
    void GatherWater(Vec3 hand);
    void GatherVoid(Vec3 hand, Color tint);
    void Horns(Vec3 base, Vec3 facing, float scale, Color color);

    Routine Rising(Vec3 feet, float height);
    Routine Swirling(Vec3 feet, float height, float radius);
    Routine Imploding(Vec3 at, float power, Color rim);
    Routine Draining(Vec3 from, Vec3 to, Color light);
    Routine Wisping(Vec3 from, Vec3 to, Color color);
    Routine Gusting(Vec3 from, Vec3 to, float power, Color color);
    Routine Awakening(Vec3 chest, float size, Color color);

    std::array<ParticleSystem*, ParticleKindCount> systems{};
    RoutineRunner routines;
};

} // namespace Quenvarrith
