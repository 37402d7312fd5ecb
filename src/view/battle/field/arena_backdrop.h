// The arena's picture, which hangs far behind the fighters and always fills the view.
#pragma once

#include "view/battle/field/battle_stage.h"

namespace Quenvarrith {

/// Adds the picture of a place such as "mission-07", or a plain floor when there is no picture at all.
void AddArena(SceneObject& parent, BattleStage& stage, const std::string& place);

/// How far a place's picture is enlarged, so that its floor suits the size of the fighters.
float ArenaZoom(std::string_view place);
/// Where a picture of this shape hangs to cover the view. Its horizon keeps its place on the screen at any zoom.
Transform FitBackdrop(const Camera& camera, float pictureAspect, float zoom);

} // namespace Quenvarrith
