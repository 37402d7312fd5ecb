/*
 * Moves particles on the processor and rebuilds them as one mesh of camera-facing quads when they
 * are submitted. `Emit` adds particles up to the capacity, `Update` moves and ages them and
 * removes the expired, and `Shape` turns each into a `Card`, either spun in the view plane or
 * stretched along its flight. Size and tint follow the share of its life that a particle has
 * lived.
 */
#include "engine/scene/particle_system.h"

#include "engine/core/random.h"
#include "engine/scene/draw_list.h"

#include <cmath>
#include <utility>

namespace Quenvarrith {
namespace {

constexpr float SceneGravity = 9.81f;
constexpr float DampingsPerSecond = 30;
/// A stretched particle at rest is this many times as long as it is wide.
constexpr float StretchedLength = 1.5f;

/// A quad by its centre and the vectors from there to its right and top edges.
struct Card {
    Vec3 Centre, Right, Up;

    /// Shrunk as it comes nearer, so that it looks the same from there.
    Card Toward(Vec3 eye, float by) const {
        // Distance and edges shrink by one factor, so the card covers the same part of the view:
        // 10 away and brought 2 nearer, it is scaled by 0.8. One no farther off than `by` stays as
        // it is.
        const float distance = glm::distance(Centre, eye);
        const float scale = distance > by ? 1 - by / distance : 1;
        return {eye + (Centre - eye) * scale, Right * scale, Up * scale};
    }
};

/// The camera's right and up.
struct ViewPlane {
    Vec3 Right, Up;

    Card Facing(Vec3 centre, Vec2 direction, float length, float width) const {
        return {centre, (Right * direction.x + Up * direction.y) * (length / 2),
                (Up * direction.x - Right * direction.y) * (width / 2)};
    }
};

Card Billboard(const Particle& particle, float size, const ViewPlane& view) {
    return view.Facing(particle.Position, {std::cos(particle.Rotation), std::sin(particle.Rotation)}, size, size);
}

/// Trails behind the particle. One that flies straight at the camera shrinks to a dot.
Card Stretched(const Particle& particle, float size, float seconds, const ViewPlane& view) {
    // At size 0.2, speed 4 across the view and 0.1 seconds, the card is 0.3 + 0.4 = 0.7 long. With
    // no speed across the view there is no direction to take, so it stands upright.
    const Vec2 across(glm::dot(particle.Velocity, view.Right), glm::dot(particle.Velocity, view.Up));
    const float speed = glm::length(across);
    return view.Facing(particle.Position - particle.Velocity * (seconds / 2), speed > 0 ? across / speed : Vec2(0, 1),
                       size * StretchedLength + speed * seconds, size);
}

void AddCard(MeshData& mesh, const Card& card, Color color) {
    const auto tint = ToBytes(color);
    const Vec3 bottom = card.Centre - card.Up, top = card.Centre + card.Up;
    mesh.AddQuad({.Position = bottom - card.Right, .Uv = {0, 0}, .Tint = tint},
                 {.Position = bottom + card.Right, .Uv = {1, 0}, .Tint = tint},
                 {.Position = top + card.Right, .Uv = {1, 1}, .Tint = tint},
                 {.Position = top - card.Right, .Uv = {0, 1}, .Tint = tint});
}

/// Keeps so much of the speed above the limit.
Vec3 Damped(Vec3 velocity, float limit, float kept) {
    // With a limit of 2, a speed of 6 and 0.5 kept, a speed of 4 remains.
    const float speed = glm::length(velocity);
    return speed > limit ? velocity * (Lerp(limit, speed, kept) / speed) : velocity;
}

} // namespace

ParticleSystem::ParticleSystem(ParticleRules rules, Quenvarrith::Material material)
    : Material(std::move(material)), rules(std::move(rules)) {}

void ParticleSystem::Emit(Particle particle) {
    if (particles.size() >= rules.Capacity || particle.Life <= 0)
        return;
    particle.Spin = Random::Range(-rules.Spin, rules.Spin);
    particles.push_back(particle);
}

void ParticleSystem::Update(float delta) {
    if (particles.empty())
        return;
    const float fall = SceneGravity * rules.Gravity * delta;
    // The power makes the loss independent of the frame rate: with a damping of 0.1, one step of
    // 1/15 s keeps 0.81, as two of 1/30 s do.
    const float kept = std::pow(1 - rules.Damping, DampingsPerSecond * delta);
    for (Particle& particle : particles) {
        // The first update only clears the flag: the particle neither moves nor ages by it.
        if (std::exchange(particle.IsNew, false))
            continue;
        const Vec3 before = particle.Velocity;
        particle.Velocity.y -= fall;
        if (rules.Damping > 0)
            particle.Velocity = Damped(particle.Velocity, rules.SpeedLimit, kept);
        // The mean of the old and new velocity gives the exact path under steady gravity, whatever
        // the step.
        particle.Position += (before + particle.Velocity) * (delta / 2);
        particle.Rotation += particle.Spin * delta;
        particle.Age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

const Mesh& ParticleSystem::Shape(const Transform& eye) {
    const ViewPlane view{eye.Rotation * Axis::Right, eye.Rotation * Axis::Up};
    MeshData& data = mesh.Edit();
    data.Clear();
    for (const Particle& particle : particles) {
        // `Emit` refuses a life of 0 or less, so this does not divide by zero, and `Update`
        // removes particles whose share has reached 1.
        const float lived = particle.Age / particle.Life;
        const float size = particle.Size * rules.Size.At(lived) * rules.Magnify;
        const Card card =
            rules.Stretch > 0 ? Stretched(particle, size, rules.Stretch, view) : Billboard(particle, size, view);
        AddCard(data, card.Toward(eye.Position, rules.DepthBias), particle.Tint * rules.Tint.At(lived));
    }
    return mesh;
}

void ParticleSystem::Submit(DrawList& list) {
    if (!particles.empty())
        list.Add(Shape(list.Eye()), Material);
}

} // namespace Quenvarrith
