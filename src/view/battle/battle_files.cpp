#include "view/battle/battle_files.h"

#include "engine/core/resources.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith {
namespace {

constexpr std::string_view ModelExtension = ".glb";

void AddModels(const std::vector<CharacterDefinition>& team, std::vector<std::string>& files) {
    for (const CharacterDefinition& fighter : team) {
        const CharacterVisualCatalog::Entry* visuals = CharacterVisualCatalog::Find(fighter.Id);
        if (!visuals)
            continue;
        for (const std::string* model : {&visuals->Model, &visuals->Moves})
            if (!model->empty())
                files.push_back(*model + std::string(ModelExtension));
    }
}

} // namespace

std::vector<std::string> BattleFiles(const BattleSetup& setup) {
    std::vector<std::string> files;
    AddModels(setup.PlayerTeam, files);
    AddModels(setup.EnemyTeam, files);
    if (std::optional<std::string> scenery = Resources::Find("Art/Arenas/" + setup.Place, {".png", ".jpg"}))
        files.push_back(std::move(*scenery));
    return files;
}

} // namespace Quenvarrith
