/*
 * Registers the achievements page's states for the gallery, from sample progress, a new player's
 * or an account prepared on the test server.
 */
#include "battle/growth/player_levels.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {
namespace {

// A plain pointer, so it must become a std::string before options can be added.
constexpr const char* Page = "-testProgress -startScreen achievements";

const Gallery gallery = {
    {"achievements", Page},
    {"achievements-new-player", "-noTutorial -startScreen achievements"},
    {"achievements-claimed", Page,
     [](TestClient& client) { client.Tap(client.Find(".achievement-ready")->Find("achievement-go")); }},
    {"achievements-list-end", std::string(Page) + " -testScrollEnd"},
    {"achievements-limits-used", std::string(Page) + " -testLimitsUsed"},
    {"achievements-online",
     "-startScreen achievements",
     {},
     [](TestServer& server) {
         PlayerProgress& progress = server.SignInDevice().Progress;
         progress.TutorialStep = PlayerProgress::TutorialDone;
         // With one step claimed the chain stands at its second, level 20, and experience for
         // level 21 makes that step ready to claim.
         progress.PlayerXp = Progression::PlayerXpFor(21);
         progress.AchievementsClaimed["player-level"] = 1;
     }},
};

} // namespace
} // namespace Quenvarrith::Testing
