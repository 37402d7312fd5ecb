// The game time: the server's once it has told us, and until then the device's local time.
#pragma once

#include "battle/support/game_time.h"

namespace Quenvarrith::GameClock {

GameTime Now();
/// Adopts the server's time. A missing (0) or impossible one is ignored.
void Sync(std::int64_t serverTicks);
/// The time that the player's own clock shows at a game time.
GameTime ToLocal(GameTime gameTime);
/// How far the launch option "testDate" moves the offline day.
TimeSpan TestShift();

GameTime DeviceUtc();
GameTime DeviceLocal();

} // namespace Quenvarrith::GameClock
