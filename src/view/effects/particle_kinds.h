// The kinds of particle that a battle's effects are made of, and how each looks and moves.
#pragma once

#include "engine/scene/particle_system.h"

namespace Quenvarrith {

enum class ParticleKind { Flames, Sparks, Droplets, Spray, Rocks, Dust, Guard, Gloom, Motes, Streaks, Wisps, Glints };

inline constexpr std::size_t ParticleKindCount = static_cast<std::size_t>(ParticleKind::Glints) + 1;

/// Kinds that glow blend as `material` does; matter is blended over the scene, and drawn before them.
ParticleSystem& AddParticleSystem(SceneObject& parent, ParticleKind kind, Material material);

} // namespace Quenvarrith
