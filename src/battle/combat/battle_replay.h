// Fights a battle again from its seed and the player's recorded choices, to check a claimed result.
#pragma once

#include "battle/combat/battle_engine.h"
#include "battle/combat/choice.h"
#include "battle/content/roster.h"
#include "battle/growth/progression.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith::BattleReplay {

/// The fighters as `progress.For(id)` has grown them; none unless these are one to five ids of the roster.
template <class Progress>
std::optional<std::vector<CharacterDefinition>> Squad(const Roster& roster, Progress& progress,
                                                      const std::vector<std::string>& ids) {
    if (!IsSquadSize(ids.size()))
        return std::nullopt;
    std::vector<CharacterDefinition> squad;
    for (const std::string& id : ids) {
        const CharacterDefinition* fighter = roster.Find(id);
        if (!fighter)
            return std::nullopt;
        squad.push_back(Progression::Apply(*fighter, progress.For(id)));
    }
    return squad;
}

/// The battle where it ended or where the choices ran out; null for a missing squad or a choice that is not allowed.
std::unique_ptr<BattleEngine> Run(std::optional<std::vector<CharacterDefinition>> squad,
                                  std::vector<CharacterDefinition> enemies, int seed, const std::vector<int>& choices,
                                  const CarriedState& carried = {});

bool Won(const BattleEngine* engine);

// What team 0 carries into its next fight, in squad order.
std::vector<float> Health(const BattleEngine& engine);
std::vector<std::vector<int>> Energy(const BattleEngine& engine);
std::vector<float> Awakening(const BattleEngine& engine);

/// The seed of the battle after this one; never negative.
int NextSeed(int seed);

} // namespace Quenvarrith::BattleReplay
