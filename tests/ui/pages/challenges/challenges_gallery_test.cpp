/*
 * Fills one gallery with named entries for the challenges page and its tiers page. An entry pairs
 * a name with launch options and, where the start page alone isn't enough, with a function that
 * works on the started client. These functions tap an info button, run an auto win or change the
 * progress before showing the page again.
 */
#include "support/client/gallery.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <limits>

namespace Quenvarrith::Testing {
namespace {

// Both option strings end in a space, so an entry can append its own options directly.
constexpr const char* List = "-testProgress -startScreen challenges ";
constexpr const char* Tiers = "-testProgress -startScreen challengeTiers ";

void TapFirstInfo(TestClient& client) {
    client.Tap(".challenge-info");
}

/// The card in focus: the tier to fight next.
void TapNextTierInfo(TestClient& client) {
    // The search starts inside the ready card, as other tier cards can hold an info button too.
    client.Tap(client.Find(".challenge-ready")->Find("challenge-info"));
}

/// The tier in focus, or the first when no tries are left.
void TapTierInfo(TestClient& client) {
    const ElementRef ready = client.Find(".challenge-ready");
    client.Tap((ready ? ready : client.Find(".tier-card"))->Find("challenge-info"));
}

/// A best at its limit, as a server's copy may hold it, names the last tier.
void TapInfoWithBestAtTheLimit(TestClient& client) {
    // Covers each challenge open today, because the tap below goes to whichever card comes first.
    for (const DailyChallenge* challenge : GameData::Challenges().OpenOn(PlayerProgress::Day(GameClock::Now())))
        GameData::Progress().ChallengeBest[challenge->Id] = std::numeric_limits<int>::max();
    // Shows the page again after the change and before the tap, so the tapped card is built from
    // the new bests.
    client.App().ShowChallenges();
    client.Settle();
    TapFirstInfo(client);
}

void AutoWin(TestClient& client) {
    client.Tap(".tier-auto-win");
    client.WaitFor(".result");
}

const Gallery gallery = {
    {"challenges", List},
    {"challenges-new-player", "-startScreen challenges"},
    {"challenges-limits-used", std::string(List) + "-testLimitsUsed"},
    {"challenges-rewards", std::string(List) + "-challengeRewards -testStripEnd"},
    {"challenges-info", List, TapFirstInfo},
    {"challenges-info-limits-used", std::string(List) + "-testLimitsUsed", TapFirstInfo},
    {"challenges-info-best-at-the-limit", List, TapInfoWithBestAtTheLimit},
    {"challenges-end", std::string(List) + "-testStripEnd"},
    {"challenge-tiers", Tiers},
    {"challenge-tiers-info", Tiers, TapNextTierInfo},
    {"challenge-tiers-info-limits-used", std::string(Tiers) + "-testLimitsUsed -tier 2", TapTierInfo},
    {"challenge-tiers-auto-win", Tiers, AutoWin},
    {"challenge-tiers-limits-used", std::string(Tiers) + "-testLimitsUsed -tier 2"},
    {"challenge-tiers-end", std::string(Tiers) + "-testStripEnd"},
    {"challenge-tiers-gear", std::string(Tiers) + "-challenge 2 -tier 5"},
    {"challenge-tiers-new-player", "-startScreen challengeTiers"},
};

} // namespace
} // namespace Quenvarrith::Testing
