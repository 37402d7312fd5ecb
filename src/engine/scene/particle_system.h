// A pool of particles that are emitted by hand, move in world space and are drawn in one call.
#pragma once

#include "engine/scene/material.h"
#include "engine/scene/mesh.h"
#include "engine/scene/ramp.h"
#include "engine/scene/scene_object.h"

#include <span>

namespace Quenvarrith {

/// What all the particles of a system have in common.
struct ParticleRules {
    /// These multiply a particle's own colour and size, by the fraction of its life that it has lived.
    ColorRamp Tint = {};
    Curve Size{1.0f};
    /// Times the scene's gravity; a negative factor lifts.
    float Gravity = 0;
    /// The share of its speed above `SpeedLimit` that a particle loses in a thirtieth of a second.
    float Damping = 0;
    float SpeedLimit = 0.6f;
    /// Each particle turns at its own rate, up to so many radians a second either way.
    float Spin = 0;
    /// Above 0, a particle lies along its motion and is longer by the way it goes in so many seconds.
    float Stretch = 0;
    /// Particles are drawn this many times their size,
    float Magnify = 1;
    /// and hidden only by what is this much nearer to the camera: a body does not swallow those emitted inside it.
    float DepthBias = 0;
    std::size_t Capacity = 1500;
};

struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    float Size = 1;
    float Life = 1;
    /// In radians about the view axis.
    float Rotation = 0;
    Color Tint = Colors::White;

    /// The system keeps these.
    float Age = 0;
    float Spin = 0;
    bool IsNew = true;
};

class ParticleSystem : public SceneObject {
public:
    ParticleSystem(ParticleRules rules, Quenvarrith::Material material);

    /// Does nothing when the system is full. However short its life, a particle is there for one frame.
    void Emit(Particle particle);
    /// Oldest first.
    std::span<const Particle> Particles() const { return particles; }
    /// A quad for each particle, as seen from `eye`.
    const Mesh& Shape(const Transform& eye);

    Quenvarrith::Material Material;

private:
    void Update(float delta) override;
    void Submit(DrawList& list) override;

    ParticleRules rules;
    std::vector<Particle> particles;
    Mesh mesh;
};

} // namespace Quenvarrith
