// The numbered squads that the player keeps in the progress.
#pragma once

#include "battle/progress/player_progress.h"
#include "ui/shell/services/lineup.h"

namespace Quenvarrith::SavedTeams {

inline constexpr int Max = PlayerProgress::MaxSavedTeams;

/// First moves into the progress any teams that an older version kept on this device.
std::vector<FighterIds> Load();

/// Both play the sound of a save if there was one, and give the notice that tells the player how it went.
std::string Add(const Lineup& squad);
std::string Replace(int index, const Lineup& squad);

} // namespace Quenvarrith::SavedTeams
