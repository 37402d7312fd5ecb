#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {
namespace {

const std::string Page = "-testProgress -startScreen arena ";

void WaitForNextAttack(TestClient&) {
    GameData::Progress().ArenaReadyAt = GameClock::Now().AddMinutes(9);
}

void ArenaReady(TestServer& server) {
    PlayerProgress& progress = server.SignInDevice().Progress;
    progress.TutorialStep = PlayerProgress::TutorialDone;
    progress.MissionsCleared = 10;
    progress.ArenaCleared = 4;
}

void NoArenaAnswer(TestServer& server) {
    ArenaReady(server);
    for (int attempt = 0; attempt < 10; ++attempt)
        server.FailNext("/api/arena", {503});
}

void NoRankingsAnswer(TestServer& server) {
    ArenaReady(server);
    server.FailNext("/api/arena/ranks", {503});
}

const Gallery gallery = {
    {"arena", Page},
    {"arena-new-player", "-noTutorial -startScreen arena"},
    {"arena-champion", Page + "-arenaCleared 10"},
    {"arena-wait", Page, WaitForNextAttack},
    {"arena-limits-used", Page + "-testLimitsUsed"},
    {"arena-info", Page + "-arenaInfo"},
    {"arena-ranks", Page + "-arenaRanks"},
    {"arena-ranks-players", Page + "-arenaRanks", [](TestClient& client) { client.Tap("PLAYERS"); }},
    {"arena-toast", Page, [](TestClient& client) { client.App().ShowArena(UiText::ArenaError("moved")); }, {}, 1},
    {"arena-online", "-startScreen arena", {}, ArenaReady},
    {"arena-online-ranks", "-startScreen arena -arenaRanks", {}, ArenaReady},
    {"arena-online-unanswered", "-startScreen arena", {}, NoArenaAnswer},
    {"arena-online-ranks-unanswered", "-startScreen arena -arenaRanks", {}, NoRankingsAnswer},
};

} // namespace
} // namespace Quenvarrith::Testing
