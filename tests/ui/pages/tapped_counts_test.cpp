// A stored count at its limits, as a server's copy may put it into the progress, on the views that a tap opens from the
// page that shows it: each must open whole, naming only tiers, milestones and places that there are.
#include "battle/content/challenges.h"
#include "battle/content/events.h"
#include "battle/growth/fighter_progress.h"
#include "battle/progress/player_progress.h"
#include "engine/core/strings.h"
#include "engine/platform/settings_store.h"
#include "support/client/test_client.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/test_progress.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <climits>
#include <regex>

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

/// Taps the button of each such card that is enabled, one after another as the page redraws.
Step TapEach(std::string card, std::string target) {
    return [=](TestClient& client) {
        for (std::size_t i = 0; i < client.FindAll("." + card).size(); ++i)
            if (const ElementRef button = client.FindAll("." + card)[i]->Find(target); button && button->IsEnabled())
                client.Tap(button);
    };
}

/// Taps GO on the card of the milestone event that is on.
void OpenMilestoneEvent(TestClient& client) {
    for (const EventRun& run : GameData::EventsOn())
        if (run.Kind() == EventKind::Milestone)
            for (const ElementRef& card : client.FindAll(".events-card"))
                if (client.Text(card).find(Strings::Upper(run.Name())) != std::string::npos)
                    return client.Tap(card->Find("challenge-go"));
    throw std::runtime_error("No milestone event in:\n" + client.Text());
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
    /// Whether the view may show a number below zero: the count itself, where it shows it as it is.
    bool ShowsTheCount = false;
    /// What the view names that does not exist, or nothing.
    std::function<std::string(const std::string& text)> Unknown = nullptr;
};

/// A gear tier outside those there are, as "TIER 0".
std::string UnknownGearTier(const std::string& text) {
    static const std::regex tier(R"((?:TIER|tier) (-?\d+))");
    for (auto at = std::sregex_iterator(text.begin(), text.end(), tier); at != std::sregex_iterator(); ++at)
        if (const long long number = std::stoll((*at)[1]); number < 1 || number > Progression::MaxGearTier)
            return at->str();
    return "";
}

/// A number below zero, as "-3" in "LEVEL -3".
std::string BelowZero(const std::string& text) {
    static const std::regex negative(R"((^|[^\w\-+])-\d+)");
    std::smatch found;
    return std::regex_search(text, found, negative) ? found.str() : "";
}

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
    {"AbilityPanel",
     [](PlayerProgress& p, int v) { p.For("kaze").AbilityLevels.assign(3, v); },
     "character -character kaze",
     {[](TestClient& client) { client.Tap(".hero-ability"); }}},
    {"GearPiecePanel",
     [](PlayerProgress& p, int v) { p.For("kaze").GearTier = v; },
     "character -character kaze",
     {TapIfShown(".hero-gear")}, // None at the top tier.
     false,
     true, // The power that the tier gives is counted as it is.
     UnknownGearTier},
    // A stock that the repair would drop, bought at what it says.
    {"ShopStockBought",
     [](PlayerProgress& p, int v) {
         p.StockShop(GameData::Roster(), 1);
         for (ShopOffer& offer : p.ShopStock)
             offer.Amount = offer.Cost = v;
     },
     "shop",
     {TapEach("shop-card", "btn-primary")},
     false,
     true},
    {"EventMilestoneClaim",
     [](PlayerProgress& p, int v) {
         for (const EventRun& run : GameData::EventsOn())
             p.Join(run).Claimed = v;
     },
     "events",
     {OpenMilestoneEvent, TapIfShown(".challenge-go")}},
    // The streak names the ground, the page's backdrop and the fight's.
    {"BlitzGround", [](PlayerProgress& p, int v) { p.BlitzStreak = v; }, "blitz", {}, false, true},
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
            if (!view.ShowsTheCount) {
                EXPECT_EQ(BelowZero(client.Text()), "") << client.Text();
            }
            if (view.Unknown) {
                EXPECT_EQ(view.Unknown(client.Text()), "") << client.Text();
            }
            EXPECT_TRUE(client.MissingResources.empty()) << fmt::format("{}", *client.MissingResources.begin());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TappedCounts, testing::ValuesIn(Views), [](const auto& view) { return view.param.Name; });

} // namespace
} // namespace Quenvarrith::Testing
