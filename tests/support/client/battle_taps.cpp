/*
 * Waits for the battle's HUD, switches AUTO on if needed, and steps long frames until the result
 * title shows.
 */
#include "support/client/battle_taps.h"

#include "view/battle/hud/battle_clock.h"

namespace Quenvarrith::Testing {
namespace {

/// Long frames get a battle over with in few of them.
constexpr double LongFrame = 0.1;
// Counted in game time, and twice the battle's own limit, so a battle that merely runs out of time
// still gets to its result.
constexpr double LongestBattle = 2 * BattleClock::TimeLimit;

} // namespace

void WaitForBattle(TestClient& client) {
    client.WaitFor(".battle-hud");
}

bool PlayToResult(TestClient& client) {
    WaitForBattle(client);
    if (!client.Find(".battle-auto-on"))
        client.Tap("#tut-auto");
    return WaitForResult(client);
}

bool WaitForResult(TestClient& client) {
    const ElementRef title = client.WaitFor(".battle-hud")->Find("result-title");
    for (double waited = 0; !title->IsShown(); waited += LongFrame) {
        if (waited > LongestBattle)
            throw std::runtime_error("The battle never ended. The screen shows:\n" + client.Text());
        RunFrame(LongFrame);
    }
    // Read before Settle runs the screen any further.
    const bool won = title->HasClass("result-win");
    client.Settle();
    return won;
}

void Retreat(TestClient& client) {
    WaitForBattle(client);
    client.Tap(".battle-menu");
    client.Tap("RETREAT");
}

} // namespace Quenvarrith::Testing
