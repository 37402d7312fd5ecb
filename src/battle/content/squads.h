// Builds and measures squads that are named by fighter ids. Ids that the roster does not know are skipped.
#pragma once

#include "battle/content/roster.h"
#include "battle/growth/fighter_progress.h"

namespace Quenvarrith::Squads {

std::vector<const CharacterDefinition*> Members(const Roster& roster, const std::vector<std::string>& ids);
int CountOfTeam(const Roster& roster, const std::vector<std::string>& ids, Faction team);

/// The standard fighters of a level.
std::vector<CharacterDefinition> AtLevel(const Roster& roster, const std::vector<std::string>& ids, int level);
int Power(const std::vector<const CharacterDefinition*>& members, const FighterProgress& progress);
int PowerAtLevel(const Roster& roster, const std::vector<std::string>& ids, int level);

} // namespace Quenvarrith::Squads
