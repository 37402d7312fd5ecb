// Gives the running game's player more fighters and saved teams than the test progress has.
#pragma once

#include "support/client/test_client.h"

namespace Quenvarrith::Testing {

void UnlockEveryFighter();
/// Saves as many different teams of the starting fighters as there is room for.
void FillSavedTeams();

/// The texts of the shown elements that match, in order.
std::vector<std::string> TextsOf(const TestClient& client, std::string_view query);

} // namespace Quenvarrith::Testing
