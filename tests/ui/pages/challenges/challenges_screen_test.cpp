/*
 * Drives a real test client through the challenges page and the tiers page, mostly by taps, and
 * checks both what is drawn and what the progress holds afterwards. The launch options choose the
 * start page and the progress, and some tests then edit the shared GameData::Progress() and draw
 * the page again. Small helpers find a card by its text or its tier number. One test adds a server
 * and compares its account with the client. Two parameterized suites check where a strip stands
 * after opening, and the last test builds tier cards directly, without a challenge behind them.
 */
#include "battle/content/challenges.h"
#include "engine/toolkit/label.h"
#include "engine/toolkit/scroll_view.h"
#include "support/client/battle_taps.h"
#include "support/client/frames.h"
#include "support/client/test_server.h"
#include "ui/kit/ui.h"
#include "ui/pages/challenges/tier_card.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr const char* List = "-testProgress -noUpdateNotes -startScreen challenges ";
constexpr const char* Tiers = "-testProgress -noUpdateNotes -startScreen challengeTiers ";

/// The test progress has won the sparring ring's second tier and used one of today's tries there.
constexpr int SparringBest = 2;

// Matches the name anywhere in a card's text and returns the first hit. It throws with the whole
// page's text instead of returning null, so a failure says what was on the page.
ElementRef CardNamed(const TestClient& client, std::string_view name) {
    for (const ElementRef& card : client.FindAll(".challenge-card"))
        if (client.Text(card).find(name) != std::string::npos)
            return card;
    throw std::runtime_error("No card " + std::string(name) + " in:\n" + client.Text());
}

// Tiers count from 1 and the list from 0, so tier 3 is at index 2. A tier without a card makes
// at() throw; tier 0 does too, as the subtraction wraps to the largest index.
ElementRef TierCard(const TestClient& client, int tier) {
    return client.FindAll(".tier-card").at(static_cast<std::size_t>(tier) - 1);
}

// A missing label reads as an empty string, so a comparison fails with a message instead of
// dereferencing null.
std::string LabelText(const ElementRef& label) {
    return label ? label->As<Label>()->Text() : "";
}

int TriesLeft(std::string_view id) {
    return GameData::Progress().ChallengeTriesLeft(id);
}

TEST(ChallengesFromTheHub, AutoWinsRetreatsBuysTriesAndFightsByTaps) {
    TestClient client("-testProgress -noUpdateNotes");
    PlayerProgress& progress = GameData::Progress();
    // Taken before the first tap, as the later checks are all differences from these two numbers.
    const int training = progress.Training, cores = progress.EmberCores;

    client.Tap("#tut-challenges");
    client.Tap(CardNamed(client, "THE SPARRING RING")->Find("challenge-play"));
    // The tries run through this test as 2, then 1 after the auto win, 0 after the retreat, 3
    // after paying cores and 2 after the last fight.
    EXPECT_TRUE(client.Shows("2/3 TRIES"));
    EXPECT_TRUE(IsReachable(TierCard(client, SparringBest + 1)->Find("btn-primary"))) << "The next tier is in view.";

    client.Tap(TierCard(client, 2)->Find("tier-auto-win"));
    client.Tap(client.WaitFor(".result")->Find("btn-primary"));
    // An auto win pays the same as the tier does: 2 x 250 = 500. It also uses up a try, as the
    // next line checks.
    EXPECT_EQ(progress.Training, training + 500) << "Tier 2 pays 250 training a tier.";
    EXPECT_EQ(TriesLeft("training"), 1);

    client.Tap(TierCard(client, 3)->Find("btn-primary"));
    client.Tap("#tut-fight");
    Retreat(client);
    client.WaitFor(".tier-card");
    EXPECT_EQ(progress.Training, training + 500) << "A retreat pays nothing.";
    // The retreat was from tier 3, so the best must still be 2, although the try is gone.
    EXPECT_EQ(progress.ChallengeCleared("training"), SparringBest);
    EXPECT_TRUE(client.Shows("0/3 TRIES"));
    EXPECT_THAT(client.FindAll(".tier-auto-win"), SizeIs(0)) << "Only the core offer is left.";

    client.Tap(TierCard(client, 1)->Find("core-button"));
    client.Tap(".core-spend");
    // The price comes from the game's own table, so a new price doesn't break this check.
    EXPECT_EQ(progress.EmberCores, cores - Cores::Cost(CoreUse::Challenge));
    EXPECT_TRUE(client.WaitFor("3/3 TRIES"));

    client.Tap(TierCard(client, 1)->Find("btn-primary"));
    client.Tap("#tut-fight");
    ASSERT_TRUE(PlayToResult(client));
    // 500 from the auto win of tier 2 and 1 x 250 from winning tier 1, which pays although it was
    // won before.
    EXPECT_EQ(progress.Training, training + 500 + 250);
    client.Tap("CONTINUE");
    EXPECT_TRUE(client.WaitFor("2/3 TRIES"));
    EXPECT_TRUE(client.Find(".tier-card"));
}

TEST(ChallengesOnline, AnAutoWinPaysOnTheServerToo) {
    TestServer server;
    // BeforeStart prepares the account on the server, so the client starts from it: six missions
    // cleared and tier 1 of the training challenge won, which is enough for one auto win.
    TestClient client(server.Options("-noTutorial -noUpdateNotes -startScreen challenges"), {.BeforeStart = [&] {
                          PlayerProgress& progress = server.SignInDevice().Progress;
                          progress.MissionsCleared = 6;
                          progress.ChallengeBest["training"] = 1;
                      }});
    // Copied as a number before the win, since the account itself changes during the test.
    const int training = server.Accounts.front().Progress.Training;
    client.Tap(CardNamed(client, "THE SPARRING RING")->Find("challenge-play"));
    client.Tap(client.WaitFor(".tier-auto-win"));
    client.WaitFor(".result");

    // The result shows on the client first; these two seconds let the win reach the server before
    // its account is read.
    RunFor(2);
    const PlayerProgress& onServer = server.Accounts.front().Progress;
    EXPECT_EQ(onServer.Training, training + 250);
    EXPECT_EQ(onServer.ChallengeTriesLeft("training"), Challenges::TriesPerDay - 1);
    // Client and server must agree on the sum, not just each have added something.
    EXPECT_EQ(GameData::Progress().Training, onServer.Training);
}

TEST(ChallengesScreen, PutsTodaysFirstAndKeepsClosedOnesShut) {
    TestClient client(List);
    const std::vector<ElementRef> cards = client.FindAll(".challenge-card");
    // Closed challenges get a card too, so the count is that of the whole list, not of the ones
    // open today.
    ASSERT_THAT(cards, SizeIs(GameData::Challenges().List.size()));
    std::vector<bool> closed;
    for (const ElementRef& card : cards)
        closed.push_back(card->HasClass("challenge-closed"));
    // False sorts before true, so the flags are sorted exactly when no open card follows a closed
    // one.
    EXPECT_TRUE(std::is_sorted(closed.begin(), closed.end())) << "Open cards come first.";

    // On the test's Wednesday, the shedding grounds open on Saturday: two whole days after the reset.
    const ElementRef shut = CardNamed(client, "THE SHEDDING GROUNDS");
    EXPECT_THAT(client.Text(shut), HasSubstr("OPEN: SAT, SUN"));
    // The reset is 12h 59m away and begins Thursday; two more days lead to Saturday. Once days are
    // shown the minutes are dropped, so 2d 12h 59m reads "2d 12h".
    EXPECT_THAT(client.Text(shut), HasSubstr("OPENS IN 2d 12h"));
    EXPECT_FALSE(shut->Find("challenge-play"));
    client.Tap(shut->Find("challenge-art"));
    EXPECT_TRUE(client.Find("CHALLENGES")) << "A closed card's picture leads nowhere.";

    // The void vault opens tomorrow, so it counts down to the reset alone.
    EXPECT_THAT(client.Text(CardNamed(client, "THE VOID VAULT")), HasSubstr("OPENS IN 12h 59m"));
}

TEST(ChallengesScreen, FlipsACardBetweenItsFaces) {
    TestClient client(List);
    const ElementRef card = CardNamed(client, "THE SPARRING RING");
    // Names the visible face by something found on it: the picture for the front, the "EACH TIER"
    // text for the rewards, the enemies for the info. A card that shows none of them yields "none"
    // and fails the comparison below.
    const auto face = [&] {
        return card->Find("challenge-art")                                ? "front"
               : client.Text(card).find("EACH TIER") != std::string::npos ? "rewards"
               : card->Find("challenge-enemies")                          ? "info"
                                                                          : "none";
    };
    std::vector<std::string> seen = {face()};
    client.Tap(card->Find("challenge-go"));
    seen.push_back(face());
    client.Tap(card->Find("challenge-info"));
    seen.push_back(face());
    EXPECT_TRUE(card->Find("challenge-info-on"));
    client.Tap(card->Find("challenge-info"));
    seen.push_back(face());
    // Two taps without a look between them: info opens from the front, then the other button goes
    // straight from info to rewards without passing the front.
    client.Tap(card->Find("challenge-info"));
    client.Tap(card->Find("challenge-go"));
    seen.push_back(face());
    client.Tap(card->Find("challenge-go"));
    seen.push_back(face());
    // Either button returns to the front when its own face is showing, and otherwise turns to its
    // own face.
    EXPECT_THAT(seen, ElementsAre("front", "rewards", "info", "front", "rewards", "front"));
    EXPECT_THAT(client.Text(card), HasSubstr("PLAY"));
}

TEST(ChallengesScreen, TheInfoFaceShowsTheNextTierAndStaysOnTheLastOnceAllAreWon) {
    TestClient client(List);
    const DailyChallenge& training = *GameData::Challenges().Find("training");
    // Reads the expected number from the challenge's definition, so new enemies in a tier don't
    // break the test.
    const auto enemyCount = [&](int tier) { return training.Tier(tier).Enemies.size(); };
    client.Tap(CardNamed(client, "THE SPARRING RING")->Find("challenge-info"));
    EXPECT_THAT(client.FindAll(".challenge-enemy"), SizeIs(enemyCount(SparringBest + 1)));
    // The next tier is one past the best, 2 + 1 = 3, and 3 x 250 = 750.
    EXPECT_TRUE(client.Shows("+750")) << "Tier 3 pays 250 training a tier.";

    // With the last tier won, one past the best would be tier 9, which doesn't exist; the face
    // must stay on tier 8.
    GameData::Progress().ChallengeBest["training"] = training.TierCount();
    client.App().Redraw();
    // The card is looked up again after the redraw. One tap brings up its info, so a redrawn card
    // doesn't keep the face it showed before.
    client.Tap(CardNamed(client, "THE SPARRING RING")->Find("challenge-info"));
    EXPECT_THAT(client.FindAll(".challenge-enemy"), SizeIs(enemyCount(training.TierCount())));
    // 8 x 250 = 2000, written with a thousands separator.
    EXPECT_TRUE(client.Shows("+2,000")) << "The last tier, 8.";
}

TEST(ChallengesScreen, OffersCoresOnceTheTriesAreUsedAndThenPlayAgain) {
    // Each pass starts its own client, so the cores and tries spent in the first don't reach the
    // second.
    for (const bool redrawn : {false, true}) {
        SCOPED_TRACE(redrawn ? "its card gone under the confirmation" : "its card still there");
        TestClient client(std::string(List) + "-testLimitsUsed");
        ElementRef card = CardNamed(client, "THE SPARRING RING");
        EXPECT_THAT(client.Text(card), HasSubstr("Daily limit reached"));
        EXPECT_TRUE(card->Find("challenge-tries-out"));
        EXPECT_FALSE(card->Find("challenge-play"));
        EXPECT_FALSE(card->HasClass("challenge-ready"));

        client.Tap(card->Find("core-button"));
        // The card that opened the confirmation is removed while the confirmation is still up.
        // Spending must work without it, so the button's action can't depend on the card still
        // being there.
        if (redrawn) {
            card->Remove(); // As when the page is drawn anew under the confirmation.
            // The reference turns null once a frame has run after the removal; the assertion makes
            // sure the case is really set up.
            RunFrame();
            ASSERT_FALSE(card);
        }
        client.Tap(".core-spend");
        // Looked up again in both cases: the old reference may be null, and the page must show a
        // card with the new tries.
        card = CardNamed(client, "THE SPARRING RING");
        EXPECT_EQ(TriesLeft("training"), Challenges::TriesPerDay);
        EXPECT_THAT(client.Text(card), Not(HasSubstr("Daily limit reached")));
        EXPECT_TRUE(card->HasClass("challenge-ready"));
        client.Tap(card->Find("challenge-play"));
        EXPECT_TRUE(client.WaitFor(".tier-card"));
    }
}

// A launch option that asks for a card, and whether the strip should move for it. Name becomes the
// last part of the test's name, so it must be unique and made of letters, digits or underscores.
struct AskedCard {
    const char* Name;
    const char* Options;
    bool Scrolls;
};

class ChallengeCardOption : public testing::TestWithParam<AskedCard> {};

TEST_P(ChallengeCardOption, ScrollsOnlyToACardThatIsThere) {
    TestClient client(std::string(List) + GetParam().Options);
    RunFor(0.5);
    const ScrollViewRef strip = client.Find(".challenge-strip")->As<ScrollView>();
    // The first card is already at the start, so asking for it leaves the offset at 0, just as a
    // number past the last card or a word does.
    EXPECT_EQ(strip->Offset() > 0, GetParam().Scrolls) << strip->Offset();
}

INSTANTIATE_TEST_SUITE_P(, ChallengeCardOption,
                         testing::Values(AskedCard{"sixth", "-challengeCard 6", true},
                                         AskedCard{"first", "-challengeCard 1", false},
                                         AskedCard{"beyondTheLast", "-challengeCard 11", false},
                                         AskedCard{"notANumber", "-challengeCard six", false}),
                         [](const auto& asked) { return asked.param.Name; });

TEST(ChallengeTiersScreen, OpensOneTierAtATime) {
    TestClient client(std::string(Tiers) + "-challenge 1");
    const std::vector<ElementRef> cards = client.FindAll(".tier-card");
    ASSERT_THAT(cards, SizeIs(GameData::Challenges().Find("scrolls")->TierCount()));
    EXPECT_TRUE(cards[0]->HasClass("challenge-ready"));
    EXPECT_FALSE(cards[0]->Find("tier-auto-win")) << "Nothing won, nothing to auto-win.";
    // Index i holds tier i + 1, which waits for tier i: cards[1] is tier 2 and says "WIN TIER 1
    // FIRST".
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_TRUE(cards[i]->HasClass("tier-card-locked"));
        EXPECT_EQ(LabelText(cards[i]->Find("tier-locked-note")), "WIN TIER " + std::to_string(i) + " FIRST");
        EXPECT_FALSE(cards[i]->Find("btn"));
    }
}

TEST(ChallengeTiersScreen, LocksEveryTierUntilChallengesOpen) {
    // Starts without the test progress, so challenges themselves are still closed. The note is
    // then a plain "LOCKED", not the name of a tier to win first.
    TestClient client("-noTutorial -noUpdateNotes -startScreen challengeTiers");
    for (const ElementRef& card : client.FindAll(".tier-card")) {
        EXPECT_EQ(LabelText(card->Find("tier-locked-note")), "LOCKED");
        EXPECT_FALSE(card->HasClass("challenge-ready"));
    }
    EXPECT_FALSE(client.Find(".btn-primary"));
}

// Compares the left and right edges in world coordinates, so a card cut off by either edge of the
// strip doesn't count, while one that just touches it does. Height plays no part.
bool WhollyInStrip(const ElementRef& card) {
    const Rect box = card->WorldBounds();
    const Rect room = card->Closest("challenge-strip")->WorldBounds();
    return box.X >= room.X && box.Right() <= room.Right();
}

// Asked holds the launch option, WonAll sets every tier as won before the page is shown again, and
// Shown is the tier, counted from 1, that must end up in view.
struct FocusCase {
    const char* Name;
    const char* Asked;
    bool WonAll;
    int Shown;
};

class TierFocus : public testing::TestWithParam<FocusCase> {};

TEST_P(TierFocus, ShowsTheAskedTierOrElseTheNextToWin) {
    TestClient client(std::string(Tiers) + GetParam().Asked);
    if (GetParam().WonAll) {
        const DailyChallenge& training = *GameData::Challenges().Find("training");
        GameData::Progress().ChallengeBest["training"] = training.TierCount();
        // The page that the launch options opened was built with a best of 2, so it is opened
        // again after the change.
        client.App().ShowChallengeTiers(training);
    }
    RunFor(0.5);
    EXPECT_TRUE(WhollyInStrip(TierCard(client, GetParam().Shown)));
    // Tier 1 must be wholly visible exactly when it is the asked one. For tier 2 the strip has to
    // move far enough to cut tier 1 off, not merely far enough to bring tier 2 in.
    EXPECT_EQ(WhollyInStrip(TierCard(client, 1)), GetParam().Shown == 1) << "The strip starts at the asked card.";
}

// With a best of 2, tiers 1 to 3 can be reached. Asking for 2 or 1 is therefore followed, asking
// for 6 falls back to 3, and with all won the last tier, 8, is shown.
INSTANTIATE_TEST_SUITE_P(, TierFocus,
                         testing::Values(FocusCase{"none", "-tier 0", false, SparringBest + 1},
                                         FocusCase{"reachable", "-tier 2", false, 2},
                                         FocusCase{"first", "-tier 1", false, 1},
                                         FocusCase{"beyondReach", "-tier 6", false, SparringBest + 1},
                                         FocusCase{"allWon", "-tier 0", true, 8}),
                         [](const auto& focus) { return focus.param.Name; });

TEST(TierCard, WithoutTriesOrAnOfferShowsWhatItWouldDoDisabled) {
    TestClient client(List);
    int fights = 0;
    // Builds a won tier 4 that differs in two things: whether tries are left, and what the
    // function for the reset offer returns.
    const auto card = [&](bool triesLeft, std::function<ButtonRef()> reset) {
        return ChallengeTiersScreen::Card({
            .Tier = 4,
            .Level = 26,
            .Won = true,
            .TriesLeft = triesLeft,
            .Fight = [&fights] { ++fights; },
            .Reset = std::move(reset),
            .Rule = "KIN ONLY",
        });
    };
    const ScrollViewRef strip = ChallengeTiersScreen::Strip();
    // The first card has no tries and gets a null button as its offer. The second has tries and a
    // real offer, which it must not show.
    strip->Add({card(false, [] { return ButtonRef(); }), card(true, [] { return Ui::Btn("RESET", "btn", [] {}); })});
    client.App().Show(Ui::El("screen", {strip}));
    client.Settle();

    const std::vector<ElementRef> cards = client.FindAll(".tier-card");
    ASSERT_THAT(cards, SizeIs(2));
    EXPECT_THAT(client.Text(cards[0]), HasSubstr("LEVEL 26\nWON\nKIN ONLY"));
    for (const char* caption : {"AUTO WIN", "NO TRIES"}) {
        // Both cards can carry the caption, so the first match is checked to lie inside the first
        // card before its button is judged.
        const ElementRef button = Ui::ButtonAround(client.FindAll(caption).at(0));
        ASSERT_TRUE(button && cards[0]->Contains(button)) << caption;
        EXPECT_FALSE(button->IsEnabled()) << caption;
    }
    EXPECT_FALSE(cards[0]->HasClass("challenge-ready"));
    EXPECT_TRUE(cards[1]->HasClass("challenge-ready"));
    EXPECT_THAT(client.Text(cards[1]), Not(HasSubstr("RESET"))) << "The offer is asked for only without tries.";
    client.Tap(cards[1]->Find("btn-primary"));
    // Tapping the second card's main button runs the Fight callback once, and nothing earlier in
    // the test has run it.
    EXPECT_EQ(fights, 1);
}

} // namespace
} // namespace Quenvarrith
