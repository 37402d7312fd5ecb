// Fighters written in code, so that battle tests need neither JSON nor the shipped roster.
#pragma once

#include "battle/content/character_definition.h"

#include <vector>

namespace Quenvarrith::Testing {

AbilityEffect Effect(EffectKind kind, float amount, EffectTarget target = EffectTarget::Chosen);
/// The effect as a passive's, firing at that moment.
AbilityEffect When(EffectWhen moment, AbilityEffect effect);

AbilityDefinition Basic(std::vector<AbilityEffect> effects);
AbilityDefinition Special(Targeting targeting, int energy, std::vector<AbilityEffect> effects);
AbilityDefinition Ultimate(Targeting targeting, int energy, std::vector<AbilityEffect> effects);
AbilityDefinition Passive(std::vector<AbilityEffect> effects);

/// Ten valid fighters who between them use every race, lineage, effect kind, status and trigger. The determinism
/// signature is taken over their battles, so changing them changes it.
const std::vector<CharacterDefinition>& SampleFighters();

struct Matchup {
    std::vector<CharacterDefinition> Squad;
    std::vector<CharacterDefinition> Enemies;
};

/// Two squads of sample fighters, grown to a level, all drawn from the seed.
Matchup SampleMatchup(int seed, int squadSize = MaxSquadSize);

} // namespace Quenvarrith::Testing
