#include "view/fighters/fighter_model.h"

namespace Quenvarrith {

Model* AddFighterModel(SceneObject& parent, const CharacterVisualCatalog::Entry& entry) {
    ModelAssetPtr asset = ModelAsset::Load(entry.Model);
    if (!asset)
        return nullptr;
    Model& model = parent.Add<Model>(std::move(asset));
    if (ModelAssetPtr moves = ModelAsset::Load(entry.Moves))
        model.Animate(std::move(moves), {.Start = "Idle", .Looping = {"Idle", "Run"}, .Returning = {"Hit"}});
    return &model;
}

} // namespace Quenvarrith
