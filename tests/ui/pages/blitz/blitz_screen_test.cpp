/*
 * Plays blitz through a real client, from the hub or straight from the page, and checks rivals,
 * points, streak, resting fighters, shop and milestones. The picked rival and the last team belong
 * to the screen class, not to one page, so tests read them through static calls even after the
 * page has closed. Tests that change the progress directly open the page again to make it show the
 * change. Online tests also compare the server's account once the link is idle.
 */
#include "battle/modes/blitz.h"
#include "battle/progress/actions.h"
#include "engine/gfx/texture.h"
#include "engine/toolkit/computed_style.h"
#include "support/client/battle_taps.h"
#include "support/client/sample_collection.h"
#include "support/client/test_server.h"
#include "support/engine/test_input.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/pages/blitz/blitz_crowd.h"
#include "ui/pages/blitz/blitz_screen.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Options can be added at the end, as some tests do to use up the limits or open the information.
const std::string Hub = "-testProgress -noUpdateNotes -startScreen home";
const std::string Page = "-testProgress -startScreen blitz";

// Drops every line break at the end, so that a single label can be compared with its caption
// alone.
std::string TextOf(const TestClient& client, std::string_view query) {
    std::string text = client.Text(client.Find(query));
    while (text.ends_with('\n'))
        text.pop_back();
    return text;
}

/// The blitz tile lies beyond the first tiles of the hub.
void OpenFromHub(TestClient& client) {
    const Vec2 middle = ScreenCenter(client.Find(".home-view"));
    for (int drag = 0; drag < 3; ++drag)
        DragPointer(middle * Vec2{1.4f, 0.9f}, middle * Vec2{0.5f, 0.9f});
    RunFor(2);
    client.Tap("#tut-blitz");
}

// Opens blitz on a new account. Online tests need it, since they start without the ready-made test
// progress.
void OpenBlitz(PlayerProgress& progress) {
    progress.TutorialStep = PlayerProgress::TutorialDone;
    progress.MissionsCleared = 10;
}

TEST(BlitzScreen, FightsThePickedRivalAndRetreatsFromTheHub) {
    TestClient client(Hub);
    OpenFromHub(client);
    client.Tap(".blitz-other");
    // One tap moves on from the first of three rivals to the second.
    EXPECT_EQ(TextOf(client, ".blitz-other"), UiText::OtherRival(2, 3));
    // Taken before the battle, because the retreat changes the streak and the resting fighters.
    const std::optional<BlitzRival> shown = BlitzScreen::Preview(BlitzScreen::LastTeam());
    const FighterIds team = IdsOf(BlitzScreen::LastTeam());
    const int streak = GameData::Progress().BlitzStreak;
    // With a streak of 0 the check that the retreat resets it would prove nothing.
    ASSERT_GT(streak, 0);

    client.Tap(".blitz-battle");
    WaitForBattle(client);
    EXPECT_EQ(GameData::Progress().Rival, shown) << "The battle meets the rival that the page showed.";
    Retreat(client);

    client.WaitFor(".blitz");
    EXPECT_EQ(GameData::Progress().BlitzStreak, 0);
    EXPECT_EQ(TextOf(client, ".blitz-other"), UiText::OtherRival(2, 3)) << "The pick outlives the page.";
    // One moment for the whole team, so that no fighter is judged at a later time than another.
    const GameTime now = GameClock::Now();
    for (const std::string& id : team)
        EXPECT_FALSE(GameData::Progress().BlitzRested(id, now)) << id;
    EXPECT_THAT(client.Text(client.Find(".blitz-board")), HasSubstr("0/5"));
}

/// From the hub, a battle won by AUTO: its points, a longer streak and a rest for the squad.
void WinFromTheHub(TestClient& client) {
    PlayerProgress& progress = GameData::Progress();
    OpenFromHub(client);
    client.WaitFor(".blitz-vs");
    // Copied before the fight, while the reference above goes on following the live progress.
    const int streak = progress.BlitzStreak, points = progress.BlitzPoints, week = progress.BlitzWeekPoints;
    const FighterIds team = IdsOf(BlitzScreen::LastTeam());
    // Worked out before the battle, while the progress is still the one the fight starts from. The
    // streak counts the coming win: from a streak of 2, the points are those for 3.
    const int earned = Blitz::PointsFor(streak + 1, Blitz::SquadPower(GameData::Roster(), progress, team),
                                        Blitz::StrongestSquadPower(GameData::Roster(), progress));
    ASSERT_GT(earned, 0);

    client.Tap(".blitz-battle");
    ASSERT_TRUE(PlayToResult(client));
    // The number and its caption are two labels, hence the line break between them.
    EXPECT_THAT(client.Text(client.Find(".result")), HasSubstr("+" + UiText::Number(earned) + "\nBLITZ POINTS"));
    client.Tap("CONTINUE");
    client.WaitFor(".blitz");
    EXPECT_EQ(progress.BlitzStreak, streak + 1);
    EXPECT_EQ(progress.BlitzPoints, points + earned);
    EXPECT_EQ(progress.BlitzWeekPoints, week + earned);
    EXPECT_EQ(TextOf(client, ".blitz-stat-value"), std::to_string(streak + 1));
    const GameTime now = GameClock::Now();
    // A win tires the squad just as the retreat does in the test above.
    for (const std::string& id : team)
        EXPECT_FALSE(progress.BlitzRested(id, now)) << id << " rests after the fight.";
}

TEST(BlitzScreen, AWinFromTheHubPaysItsPointsAndLengthensTheStreak) {
    TestClient client(Hub);
    Strengthen(GameData::Progress());
    WinFromTheHub(client);
}

TEST(BlitzScreen, OnlineAWinFromTheHubIsPaidOnTheServerToo) {
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client(server.Options("-noUpdateNotes -startScreen home"),
                      {.BeforeStart = server.SigningIn(account, [](ServerAccount& signedIn) {
                          OpenBlitz(signedIn.Progress);
                          Strengthen(signedIn.Progress);
                          // Marks every introduction as seen, so that none comes between the taps
                          // on the hub.
                          signedIn.Progress.TutorialSeen.assign(PlayerProgress::TutorialIntros.begin(),
                                                                PlayerProgress::TutorialIntros.end());
                      })});
    WinFromTheHub(client);
    // The result is shown before the server is sure to have it, so the account is read only when
    // no request is left.
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    EXPECT_EQ(account->Progress.BlitzStreak, GameData::Progress().BlitzStreak);
    EXPECT_EQ(account->Progress.BlitzPoints, GameData::Progress().BlitzPoints);
    EXPECT_EQ(account->Progress.BlitzRestUntil, GameData::Progress().BlitzRestUntil);
}

TEST(BlitzScreen, BuysFromTheShopOpenedAtTheHub) {
    TestClient client(Hub);
    OpenFromHub(client);
    client.Tap(".blitz-shop-button");
    PlayerProgress& progress = GameData::Progress();
    const BlitzOffer& training = Blitz::Shop.front();
    // The amounts checked below rest on the first offer being 400 training. This stops the test if
    // the shop is put in another order.
    ASSERT_EQ(training.Reward.Training, 400);
    const int points = progress.BlitzPoints, trainingBefore = progress.Training;

    const std::vector<ElementRef> buttons = client.FindAll(".daily");
    // One row for each offer, in the order of the shop, so an index means the same in both lists.
    ASSERT_THAT(buttons, SizeIs(Blitz::Shop.size()));
    client.Tap(buttons.front()->Find("btn"));

    EXPECT_EQ(progress.BlitzPoints, points - training.Cost);
    EXPECT_EQ(progress.Training, trainingBefore + 400);
    EXPECT_TRUE(client.Find(".blitz-shop-panel")) << "The shop stays open.";
    EXPECT_EQ(TextOf(client, ".wallet-value"), UiText::Number(points - training.Cost));
    // Looked up again, because the purchase may have rebuilt the rows. An offer stays open when
    // the points left are exactly its cost.
    const std::vector<ElementRef> rows = client.FindAll(".daily");
    for (std::size_t index = 0; index < Blitz::Shop.size(); ++index)
        EXPECT_EQ(rows[index]->Find("btn")->IsEnabled(), progress.BlitzPoints >= Blitz::Shop[index].Cost)
            << Blitz::Shop[index].Id;
}

TEST(BlitzScreen, APurchaseOnlineReachesTheServer) {
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client(server.Options("-startScreen blitzShop"),
                      {.BeforeStart = server.SigningIn(account, [](ServerAccount& signedIn) {
                          OpenBlitz(signedIn.Progress);
                          signedIn.Progress.BlitzPoints = 30;
                      })});
    client.WaitFor(".blitz-shop-panel");
    client.Tap(client.FindAll(".daily")[1]->Find("btn"));
    // The client takes the cost off at once; the server's account is checked only after the link
    // has gone quiet.
    EXPECT_EQ(GameData::Progress().BlitzPoints, 30 - Blitz::Shop[1].Cost);

    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    EXPECT_EQ(account->Progress.BlitzPoints, 30 - Blitz::Shop[1].Cost);
    EXPECT_EQ(account->Progress.AbilityScrolls, GameData::Progress().AbilityScrolls);
}

TEST(BlitzScreen, TheOtherRivalButtonGoesRound) {
    TestClient client(Page);
    std::vector<std::string> captions;
    std::vector<std::optional<BlitzRival>> rivals;
    for (int tap = 0; tap < 4; ++tap) {
        // Caption and rival are noted before each tap, so four rounds see picks 1, 2, 3 and then 1
        // again.
        captions.push_back(TextOf(client, ".blitz-other"));
        rivals.push_back(BlitzScreen::Preview(BlitzScreen::LastTeam()));
        client.Tap(".blitz-other");
    }
    EXPECT_THAT(captions, ElementsAre(UiText::OtherRival(1, 3), UiText::OtherRival(2, 3), UiText::OtherRival(3, 3),
                                      UiText::OtherRival(1, 3)));
    // Different captions alone would not show that the rival changes as well.
    EXPECT_NE(rivals[0], rivals[1]);
    EXPECT_EQ(rivals[0], rivals[3]);
}

TEST(BlitzScreen, AShorterOfferBringsThePickBackIntoRange) {
    TestClient client(Page);
    client.Tap(".blitz-other");
    client.Tap(".blitz-other");
    // The pick counts from 0, so two taps give 2, which the button shows as the third of three.
    ASSERT_EQ(BlitzScreen::Pick(), 2);
    // Leaves one offer, with index 0, so a pick of 2 now points past the end. Opening the page
    // again has to bring it back before a rival is looked up.
    GameData::Progress().BlitzOffers.resize(1);
    client.App().ShowBlitz();
    client.Settle();
    EXPECT_EQ(BlitzScreen::Pick(), 0);
    // With a single rival there is nothing to go round.
    EXPECT_FALSE(client.Find(".blitz-other"));
    EXPECT_TRUE(client.Find(".blitz-battle")->IsEnabled());
}

TEST(BlitzScreen, RestingFightersCannotBeSent) {
    TestClient client(Page + " -testLimitsUsed");
    const ElementRef battle = client.Find(".blitz-battle");
    EXPECT_EQ(TextOf(client, ".blitz-battle"), UiText::Resting);
    EXPECT_FALSE(battle->IsEnabled());
    EXPECT_FALSE(client.Find(".blitz-change")->IsEnabled());
    EXPECT_TRUE(client.Find(".blitz-vs")) << "The rival is still shown.";
    // Resting fighters are missing from the player's own crowd, and here that is all of them.
    EXPECT_THAT(client.FindAll(".blitz-crowd-own .blitz-figure"), SizeIs(0));
}

TEST(BlitzScreen, ALockedBlitzOffersNothingToStart) {
    TestClient client("-noTutorial -startScreen blitz");
    EXPECT_TRUE(client.Shows(UiText::BlitzLocked()));
    // An offer here would mean that the page had searched for a rival before blitz was open.
    EXPECT_TRUE(GameData::Progress().BlitzOffers.empty()) << "No search while blitz is closed.";
    EXPECT_EQ(TextOf(client, ".blitz-battle"), UiText::BlitzBattle);
    EXPECT_FALSE(client.Find(".blitz-battle")->IsEnabled());
    EXPECT_FALSE(client.Find(".blitz-change")->IsEnabled());
    EXPECT_EQ(TextOf(client, ".blitz-power-rival"), "-");
    EXPECT_FALSE(client.Find(".blitz-other"));
}

TEST(BlitzScreen, TheInformationStaysOpenUntilClosed) {
    TestClient client(Page + " -blitzInfo");
    ASSERT_TRUE(client.Find(".blitz-info-panel"));
    RunFor(31); // Past a refresh of the page.
    ASSERT_TRUE(client.Find(".blitz-info-panel"));
    client.Tap(".blitz-close");
    EXPECT_FALSE(client.Find(".blitz-info-panel"));
    // Opened by the start option first and by its button now; both ways must lead to the same
    // panel.
    client.Tap(".blitz-info");
    EXPECT_TRUE(client.Find(".blitz-info-panel"));
}

TEST(BlitzScreen, TheBackdropClimbsWithTheStreak) {
    struct Case {
        int Streak;
        const char* Rung;
    };
    TestClient client(Page);
    // The rung is the streak plus one and stops at ten: 0 gives 01, 4 gives 05, 9 gives 10, and 14
    // still gives 10.
    for (const Case& test : {Case{0, "rung-01"}, Case{4, "rung-05"}, Case{9, "rung-10"}, Case{14, "rung-10"}}) {
        GameData::Progress().BlitzStreak = test.Streak;
        client.App().ShowBlitz();
        client.Settle();
        const std::shared_ptr<Texture>& picture = client.Find(".blitz")->Resolved().Picture;
        ASSERT_TRUE(picture) << test.Streak;
        EXPECT_THAT(picture->Path(), HasSubstr(test.Rung)) << test.Streak;
        EXPECT_EQ(TextOf(client, ".blitz-stat-value"), std::to_string(test.Streak));
    }
}

TEST(BlitzScreen, TheWeekBarMeasuresAgainstTheMilestoneAfterTheWaitingOnes) {
    TestClient client(Page);
    PlayerProgress& progress = GameData::Progress();
    // Milestones that are reached but not yet claimed. The test needs at least one, or there would
    // be nothing to claim.
    const int waiting = progress.BlitzMilestonesWaiting();
    ASSERT_GE(waiting, 1);
    // Skips those claimed and those waiting. With 1 claimed and 2 waiting it is index 3, the
    // fourth milestone.
    const BlitzMilestone& next = Blitz::Milestones[progress.BlitzMilestonesClaimed + waiting];
    const std::string bar = UiText::BlitzWeekBar(progress.BlitzWeekPoints, next.Points);
    EXPECT_EQ(TextOf(client, ".blitz-bar-value"), bar);

    const int claimed = progress.BlitzMilestonesClaimed;
    client.Tap(".blitz-claim");
    EXPECT_EQ(progress.BlitzMilestonesClaimed, claimed + waiting);
    EXPECT_FALSE(client.Find(".blitz-claim"));
    // Claiming only moves milestones from waiting to claimed, so their sum, and with it the goal
    // of the bar, stays the same: 1 and 2 become 3 and 0.
    EXPECT_EQ(TextOf(client, ".blitz-bar-value"), bar);
    EXPECT_THAT(client.Root()->FindAll([](const Element& line) { return line.HasClass("blitz-milestone-done"); }),
                SizeIs(claimed + waiting));

    // No milestone is left to measure against, so the bar must be full and say so.
    progress.BlitzMilestonesClaimed = static_cast<int>(Blitz::Milestones.size());
    client.App().ShowBlitz();
    EXPECT_THAT(TextOf(client, ".blitz-bar-value"), HasSubstr(": EVERY MILESTONE REACHED"));
    const ElementRef fill = client.Find(".blitz-bar-fill");
    // Leaves a little room for rounding and borders: a track of 300 needs a fill wider than 295.
    EXPECT_GT(fill->Layout().Width, 0.99f * client.Find(".blitz-bar-track")->Layout().Width - 2);
}

TEST(BlitzScreen, AFighterWithoutAFigureLeavesItsPlaceEmpty) {
    TestClient client(Page);
    // Added straight to the root with a fixed size, so that the shares below turn into exact
    // numbers.
    const ElementRef crowd = client.Root()->Add(BlitzScreen::Crowd({"kaze", "nobody", "lumae"}, true));
    crowd->Style().Width(400).Height(300);
    client.Settle();
    const std::vector<ElementRef> figures =
        crowd->FindAll([](const Element& element) { return element.HasClass("blitz-figure"); });
    // Three names but two figures: the unknown one is left out without stopping the others.
    ASSERT_THAT(figures, SizeIs(2));
    // The first member is added last, so that it stands in front.
    EXPECT_FLOAT_EQ(figures[1]->Layout().Height, 300 * 0.98f);
    EXPECT_FLOAT_EQ(figures[1]->Layout().X, 400 * 0.12f);
    // The other figure is smaller and further in: 258 high at x 112, against 294 at x 48 for the
    // one in front.
    EXPECT_FLOAT_EQ(figures[0]->Layout().Height, 300 * 0.86f);
    EXPECT_FLOAT_EQ(figures[0]->Layout().X, 400 * 0.28f);
}

TEST(BlitzScreen, OnlineTheServerFindsTheRival) {
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client(
        server.Options("-startScreen blitz"),
        {.BeforeStart = server.SigningIn(account, [](ServerAccount& signedIn) { OpenBlitz(signedIn.Progress); })});
    client.WaitFor(".blitz-vs");
    // Shows that the search went through the server, which an offer made up by the client would
    // not.
    EXPECT_THAT(server.BodiesAt("/api/action"), testing::Contains(HasSubstr(Actions::FindBlitz)));
    EXPECT_FALSE(account->Progress.BlitzOffers.empty());
    EXPECT_EQ(GameData::Progress().BlitzOffers, account->Progress.BlitzOffers);
    EXPECT_TRUE(client.Find(".blitz-battle")->IsEnabled());
}

TEST(BlitzScreen, AFailedSearchIsNotTriedAgain) {
    TestServer server;
    TestClient client(server.Options("-startScreen blitz"), {.BeforeStart = [&] {
                          OpenBlitz(server.SignInDevice().Progress);
                          server.FailNext("/api/action", {400});
                      }});
    // Past the page's own refresh, which must not search again: a second search would be answered.
    RunFor(40);
    EXPECT_TRUE(client.Shows(UiText::FindingRival));
    EXPECT_FALSE(client.Find(".blitz-battle")->IsEnabled());
    EXPECT_FALSE(client.Find(".blitz-change")->IsEnabled());
    EXPECT_EQ(TextOf(client, ".blitz-power-rival"), "-");
    int searches = 0;
    // Each body that holds the search adds one. Other actions share this address and must not be
    // counted.
    for (const std::string& body : server.BodiesAt("/api/action"))
        searches += body.find(Actions::FindBlitz) != std::string::npos;
    EXPECT_EQ(searches, 1);
}

} // namespace
} // namespace Quenvarrith
