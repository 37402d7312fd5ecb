/*
 * Loads the two model assets that a catalogue entry names, one for the body and one for its clips,
 * and lists their files so that a caller can wait for them.
 */
#include "view/fighters/fighter_model.h"

namespace Quenvarrith {

Model* AddFighterModel(SceneObject& parent, const CharacterVisualCatalog::Entry& entry) {
    ModelAssetPtr asset = ModelAsset::Load(entry.Model);
    if (!asset)
        return nullptr;
    Model& model = parent.Add<Model>(std::move(asset));
    // Without clips the model is still returned, only not animated.
    if (ModelAssetPtr moves = ModelAsset::Load(entry.Moves))
        model.Animate(std::move(moves), {.Start = "Idle", .Looping = {"Idle", "Run"}, .Returning = {"Hit"}});
    return &model;
}

std::vector<std::string> FighterModelFiles(const CharacterVisualCatalog::Entry& entry) {
    std::vector<std::string> files;
    for (const std::string* model : {&entry.Model, &entry.Moves})
        if (!model->empty())
            files.push_back(ModelAsset::File(*model));
    return files;
}

} // namespace Quenvarrith
