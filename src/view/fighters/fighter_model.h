// Puts a fighter's model into a scene, with the animator that all fighters share.
#pragma once

#include "engine/scene/model.h"
#include "view/fighters/character_visual_catalog.h"

#include <string>
#include <vector>

namespace Quenvarrith {

/// Null when the entry has no model. With `Moves` it starts in "Idle"; that and "Run" loop, "Hit" returns to "Idle",
/// and every other state holds its last pose.
Model* AddFighterModel(SceneObject& parent, const CharacterVisualCatalog::Entry& entry);
/// The files that `AddFighterModel` reads, as paths for `Resources::Read`.
std::vector<std::string> FighterModelFiles(const CharacterVisualCatalog::Entry& entry);

} // namespace Quenvarrith
