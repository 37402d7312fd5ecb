/*
 * Gathers the file paths that a battle needs, the player's team first, then the enemy's, then the
 * scenery if the place has a picture. Nothing removes duplicates, so two fighters with the same Id
 * list their files twice.
 */
#include "view/battle/battle_files.h"

#include "engine/core/resources.h"
#include "view/fighters/fighter_model.h"

namespace Quenvarrith {
namespace {

void AddModels(const std::vector<CharacterDefinition>& team, std::vector<std::string>& files) {
    for (const CharacterDefinition& fighter : team) {
        const CharacterVisualCatalog::Entry* visuals = CharacterVisualCatalog::Find(fighter.Id);
        // A fighter that the catalog does not know adds no files, and the rest of the team still
        // goes in.
        if (!visuals)
            continue;
        const std::vector<std::string> models = FighterModelFiles(*visuals);
        files.insert(files.end(), models.begin(), models.end());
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
