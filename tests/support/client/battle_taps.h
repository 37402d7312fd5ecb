// Gets through a battle by taps, for the tests of whatever leads into one and out of it. Each throws when it cannot.
#pragma once

#include "support/client/test_client.h"

namespace Quenvarrith::Testing {

void WaitForBattle(TestClient& client);
/// Switches AUTO on and runs until the result card can be read. True for a victory. Leave it by tapping "CONTINUE".
bool PlayToResult(TestClient& client);
/// The same without touching anything, for a battle that plays itself or runs out of time.
bool WaitForResult(TestClient& client);
/// Pauses the battle and leaves it.
void Retreat(TestClient& client);

} // namespace Quenvarrith::Testing
