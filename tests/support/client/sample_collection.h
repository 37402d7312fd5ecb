// Gives the running game's player more fighters and saved teams than the test progress has.
#pragma once

#include "support/client/test_client.h"

namespace Quenvarrith {
class PlayerProgress;
}

namespace Quenvarrith::Testing {

void UnlockEveryFighter();
/// Raises every fighter the player owns to a level at which the early fights are sure wins.
void Strengthen(PlayerProgress& progress, int level = 30);
/// Saves as many different teams of the starting fighters as there is room for.
void FillSavedTeams();

/// The texts of the shown elements that match, in order.
std::vector<std::string> TextsOf(const TestClient& client, std::string_view query);

} // namespace Quenvarrith::Testing
