// A stored count at its limits, as a server's copy may put it into the progress, on the views that a tap opens from the
// page that shows it: each must open whole, naming only tiers, milestones and places that there are.
#include "battle/content/challenges.h"
#include "battle/progress/player_progress.h"
#include "engine/platform/settings_store.h"
#include "support/client/test_client.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/test_progress.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <climits>

namespace Quenvarrith::Testing {
namespace {

using Setter = std::function<void(PlayerProgress&, int value)>;
using Step = std::function<void(TestClient&)>;

/// Taps the first element of this class inside the first card that has the other; a card with `without` is passed by.
Step TapOnCard(std::string card, std::string target, std::string without = "") {
    return [=](TestClient& client) {
        for (const ElementRef& found : client.FindAll("." + card))
            if (without.empty() || !found->HasClass(without))
                if (const ElementRef button = found->Find(target))
                    return client.Tap(button);
        throw std::runtime_error("No " + target + " on a " + card + " in:\n" + client.Text());
    };
}

/// Taps it where it is offered: at some values the page rightly has no such button.
Step TapIfShown(std::string query) {
    return [=](TestClient& client) {
        if (client.Find(query))
            client.Tap(query);
    };
}

struct View {
    const char* Name;
    Setter Set;
    const char* Page;
    std::vector<Step> Taps;
    bool Phone = false;
};

void EveryChallengeBest(PlayerProgress& progress, int best) {
    for (const DailyChallenge& challenge : GameData::Challenges().List)
        progress.ChallengeBest[challenge.Id] = best;
}

const View Views[] = {
    {"ChallengeInfoOpen",
     EveryChallengeBest,
     "challenges",
     {TapOnCard("challenge-card", "challenge-info", "challenge-closed")}},
    {"ChallengeInfoClosed", EveryChallengeBest, "challenges", {TapOnCard("challenge-closed", "challenge-info")}},
    {"ChallengeInfoOpenPhone",
     EveryChallengeBest,
     "challenges",
     {TapOnCard("challenge-card", "challenge-info", "challenge-closed")},
     true},
    {"ChallengeInfoClosedPhone",
     EveryChallengeBest,
     "challenges",
     {TapOnCard("challenge-closed", "challenge-info")},
     true},
    {"BlitzClaim",
     [](PlayerProgress& p, int v) {
         p.BlitzWeekPoints = 1000;
         p.BlitzMilestonesClaimed = v;
     },
     "blitz",
     {TapIfShown(".blitz-claim")}},
    // The streak names the ground, the page's backdrop and the fight's.
    {"BlitzGround", [](PlayerProgress& p, int v) { p.BlitzStreak = v; }, "blitz", {}},
    {"BlitzFightGround", [](PlayerProgress& p, int v) { p.BlitzStreak = v; }, "blitzTeam", {}},
};

struct Trial {
    const View& Of;
    int Value;
};

ClientSetup Player(const Trial& trial) {
    return {.Phone = trial.Of.Phone, .BeforeStart = [&trial] {
                SettingsStore::SetString("progress", TestProgress::Make(GameData::Content()).ToJson());
                trial.Of.Set(GameData::Progress(), trial.Value);
            }};
}

class TappedCounts : public testing::TestWithParam<View> {};

TEST_P(TappedCounts, TheViewATapOpensIsWholeAtEveryLimit) {
    const View& view = GetParam();
    for (const int value : {-1, 0, INT_MAX, INT_MIN}) {
        const Trial trial{view, value};
        SCOPED_TRACE(fmt::format("{} at {}", view.Name, value));
        try {
            TestClient client(fmt::format("-noUpdateNotes -noTutorial -startScreen {}", view.Page), Player(trial));
            for (const Step& tap : view.Taps)
                tap(client);
            client.Settle();
            ASSERT_TRUE(client.App().CurrentScreen());
            EXPECT_NE(client.Text(), "");
            EXPECT_TRUE(client.MissingResources.empty()) << fmt::format("{}", *client.MissingResources.begin());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TappedCounts, testing::ValuesIn(Views), [](const auto& view) { return view.param.Name; });

} // namespace
} // namespace Quenvarrith::Testing
