/*
 * Builds one particle system per kind and gives every emission its random rotation and final
 * alpha.
 */
#include "view/effects/ability_effects.h"

#include "engine/core/random.h"

namespace Quenvarrith {

AbilityEffects& AbilityEffects::Create(SceneObject& parent, const Material& material) {
    return parent.Add<AbilityEffects>(material);
}

AbilityEffects::AbilityEffects(const Material& material) {
    // The index is the kind itself, and `SystemOf` relies on this order to find the system again.
    for (std::size_t i = 0; i < systems.size(); ++i)
        systems[i] = &AddParticleSystem(*this, static_cast<Kind>(i), material);
}

void AbilityEffects::Emit(Kind kind, const Emission& emission) {
    // Strength touches only the alpha: a tint with alpha 0.5 at strength 0.6 is drawn at 0.3.
    SystemOf(kind).Emit({.Position = emission.At,
                         .Velocity = emission.Velocity,
                         .Size = emission.Size,
                         .Life = emission.Life,
                         .Rotation = Random::Range(0, 2 * Pi),
                         .Tint = emission.Tint.WithAlpha(emission.Tint.A * emission.Strength)});
}

} // namespace Quenvarrith
