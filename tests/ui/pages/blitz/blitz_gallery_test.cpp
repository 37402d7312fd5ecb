/*
 * Lists the states of the blitz page and its shop that the gallery shows, each as a name with
 * start options. The online entries also prepare the server before the client starts.
 */
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {
namespace {

constexpr const char* Page = "-testProgress -startScreen blitz";

void OpenBlitz(TestServer& server) {
    PlayerProgress& progress = server.SignInDevice().Progress;
    progress.TutorialStep = PlayerProgress::TutorialDone;
    progress.MissionsCleared = 10;
}

void NeverFindARival(TestServer& server) {
    // The account must have blitz open, or there would be no search to fail. Twenty planted
    // failures cover repeated requests too.
    OpenBlitz(server);
    for (int attempt = 0; attempt < 20; ++attempt)
        server.FailNext("/api/action", {503});
}

const Gallery gallery = {
    {"blitz", Page},
    {"blitz-info", std::string(Page) + " -blitzInfo"},
    {"blitz-info-limits-used", std::string(Page) + " -testLimitsUsed -blitzInfo"},
    {"blitz-shop", "-testProgress -startScreen blitzShop"},
    {"blitz-resting", std::string(Page) + " -testLimitsUsed"},
    {"blitz-shop-limits-used", "-testProgress -testLimitsUsed -startScreen blitzShop"},
    {"blitz-locked", "-noTutorial -startScreen blitz"},
    {"blitz-online", "-startScreen blitz", {}, OpenBlitz},
    {"blitz-online-unanswered", "-startScreen blitz", {}, NeverFindARival, 16},
};

} // namespace
} // namespace Quenvarrith::Testing
