// What the fighter page draws in code: the stage, the figure on it, and the rays behind a rank star.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

struct CharacterDefinition;

namespace FighterStage {

/// Rings on the floor and a pulsing halo, in the border colour.
ElementRef Stage();
ElementRef Figure(const CharacterDefinition& fighter);
/// A locked fighter flickers as a hologram on a dark stage.
void SetLocked(ElementRef stage, ElementRef figure, bool locked);

/// Turning rays in the text colour. The seed keeps neighbours out of step.
ElementRef Burst(int seed);

} // namespace FighterStage
} // namespace Quenvarrith
