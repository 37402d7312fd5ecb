// The guide's layer: where it puts its parts, what it finds, and its skip row.
#include "engine/toolkit/panel.h"
#include "support/client/battle_taps.h"
#include "support/client/frames.h"
#include "support/engine/test_input.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/guide.h"
#include "ui/kit/tutorial/guide_taps.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

// The whole screen, without a notch at the sides.
constexpr Rect Desktop{0, 0, 1280, 720};

// One case for the skip row: what is in its way, and where its top left corner should end up.
struct Corner {
    const char* Name;
    // The opening around the guide's target; an empty rectangle stands for no target.
    Rect Hole;
    std::optional<Rect> Speech;
    Vec2 Expected;
    // The part of the screen that may be used, which a notch makes narrower.
    Rect Area = Desktop;
};

TEST(GuideLayer, TheSkipRowTakesTheFirstCornerClearOfTheHoleAndTheSpeech) {
    const Rect topRight{1150, 10, 100, 50};
    const Rect speechBelow{0, 490, 1280, 230};
    const Rect speechAbove{0, 0, 1280, 230};
    // The corners are tried in the order top right, bottom right, top left, bottom left, and each
    // of the first four cases settles on the next one. If none is clear, the first is taken after
    // all. With a notch the area ends at 90 + 1100 = 1190, so the row moves from 1066 to 976 and
    // keeps its distance of 214 from the right edge.
    const Corner corners[] = {
        {"speech alone", {}, speechBelow, {1066, 14}},
        {"no words by a top right target", topRight, std::nullopt, {1066, 662}},
        {"words by a top right target", topRight, speechBelow, {14, 14}},
        {"speech above and a bottom right target", {1150, 650, 100, 50}, speechAbove, {14, 662}},
        {"nowhere clear", Rect{0, 0, 1280, 720}, std::nullopt, {1066, 14}},
        {"a notch on each side", {}, std::nullopt, {1066 - 90, 14}, Rect{90, 0, 1100, 720}},
    };
    for (const Corner& corner : corners) {
        const Vec2 placed = Tutorial::SkipCorner(corner.Area, corner.Hole, corner.Speech);
        EXPECT_EQ(placed.x, corner.Expected.x) << corner.Name;
        EXPECT_EQ(placed.y, corner.Expected.y) << corner.Name;
    }
}

// A button that does nothing when tapped, since its place on the page is all that matters.
ButtonRef Named(std::string name) {
    return Ui::Named(Ui::Btn("X", "btn", [] {}), std::move(name));
}

TEST(GuideLayer, FindTakesTheShownElementInAnOpenOverlayAndNeverACoveredOne) {
    TestClient client("-testProgress -startScreen roster");
    const ButtonRef hidden = Named("tut-x");
    // Hidden and first on the page, so a search that took the first match by name would return
    // this one.
    hidden->SetDisplayed(false);
    const ButtonRef onPage = Named("tut-x");
    const ButtonRef inOverlay = Named("tut-x");
    const ElementRef overlay = Ui::El("overlay", {inOverlay});
    const ElementRef page = client.App().CurrentScreen();
    // The overlay is added last and so lies over the buttons before it.
    page->Add({hidden, onPage, Named("tut-y"), overlay});
    // Lets frames pass, so that the search works on elements that have been laid out and shown.
    RunFor(0.1);
    EXPECT_EQ(Tutorial::Find("tut-x"), ElementRef(inOverlay));
    EXPECT_FALSE(Tutorial::Find("tut-y")) << "The overlay lies over it.";

    // With the overlay hidden, the same two names must lead to the page again: the answer follows
    // what is shown now, not what was found before.
    overlay->SetDisplayed(false);
    RunFor(0.1);
    EXPECT_EQ(Tutorial::Find("tut-x"), ElementRef(onPage));
    EXPECT_TRUE(Tutorial::Find("tut-y"));
    EXPECT_FALSE(Tutorial::Find("tut-none"));
}

/// A new player's progress at the daily step, with too few stones for the summon step.
ClientSetup DailyStep() {
    return {.BeforeStart = [] { GameData::Progress().TutorialStep = Tutorial::Daily; }};
}

/// The arrow bobs a few units over the ring's edge, at a time that depends on how long the process has run, so its
/// middle tells on which side it stands.
bool Above(const ElementRef& upper, const ElementRef& lower) {
    return upper->WorldBounds().Center().y < lower->WorldBounds().Y;
}

TEST(GuideLayer, TheArrowAndTheSpeechKeepClearOfTheTarget) {
    TestClient client("", DailyStep());
    // The arrow and the ring are looked at after the guide has finished talking.
    HearOut(client);
    RunFor(0.3);
    ASSERT_TRUE(RingFrames(client, "tut-daily"));
    const ElementRef arrow = client.Root()->Find("tut-arrow");
    EXPECT_TRUE(Above(arrow, GuideRing(client))) << "A target low on the screen has the arrow above it.";
    // The target lies low, so the speech moves to the top to leave it in view.
    EXPECT_TRUE(client.Root()->Find("tut-speech")->HasClass("tut-speech-top"));
    EXPECT_TRUE(IsReachable(client.Find("#tut-daily"))) << "The hole lets the tap through.";
    EXPECT_FALSE(IsReachable(client.Find("#tut-roster"))) << "The dims take taps elsewhere.";

    // These two taps carry out the daily step and lead to a target near the top, for which the
    // arrow and the speech must both change sides.
    client.Tap("#tut-daily");
    client.Tap("#tut-login-claim");
    RunFor(0.5);
    ASSERT_TRUE(RingFrames(client, "tut-home"));
    EXPECT_TRUE(Above(GuideRing(client), client.Root()->Find("tut-arrow"))) << "Near the top, the arrow goes below.";
    EXPECT_FALSE(client.Root()->Find("tut-speech")->HasClass("tut-speech-top"));
}

TEST(GuideLayer, APressOnTheSkipButtonOutlastsTheRowsRefreshAndTheQuestionStaysUntilAnswered) {
    TestClient client;
    ASSERT_TRUE(RunUntil([&] { return GuideTalking(client); }, 5));
    const ElementRef skip = client.Find(UiText::TutorialSkip);
    ASSERT_TRUE(skip);
    // The spot is noted once and used for both halves of the press, because the button itself
    // might be replaced in between.
    const Vec2 at = ScreenCenter(skip);
    // Down and up are sent apart, with a wait between them that is long enough for the row to
    // refresh under the finger. A quick tap would slip through between two refreshes and prove
    // nothing.
    Pointer(PointerInput::Action::Down, at);
    Wait(1200);
    Pointer(PointerInput::Action::Up, at);
    RunFor(0.1);
    ASSERT_TRUE(client.Find(UiText::TutorialSkipAsk)) << "The press was not lost to a rebuilt row.";

    // The question has no time limit: it must still be there after two more seconds without an
    // answer.
    RunFor(2);
    EXPECT_TRUE(client.Find(UiText::TutorialSkipAsk));
    client.Tap(UiText::TutorialSkipNo);
    EXPECT_FALSE(client.Find(UiText::TutorialSkipAsk));
    EXPECT_TRUE(GuideTalking(client)) << "Keeping on leaves the speech where it was.";
}

TEST(GuideLayer, SkippingInTheOpeningBattleEndsTheTutorialAndKeepsTheBattle) {
    TestClient client;
    HearOut(client);
    // The skip has to come while the battle is running, as it must leave that battle alone.
    WaitForBattle(client);
    client.Tap(UiText::TutorialSkip);
    client.Tap(UiText::TutorialSkipYes);
    EXPECT_EQ(GameData::Progress().TutorialStep, Tutorial::Done);
    EXPECT_TRUE(client.App().InBattle());
    // Gives the guide time to come back, so that the checks below don't pass merely because it was
    // slow.
    RunFor(1);
    EXPECT_FALSE(GuideRing(client));
    EXPECT_FALSE(client.Find(UiText::TutorialSkip));
}

TEST(GuideLayer, SkippingOnTheHubShowsTheStarterSuppliesInTheTopBar) {
    TestClient client("-startScreen home");
    ASSERT_TRUE(RunUntil([&] { return GuideTalking(client); }, 5));
    // Starting from nothing, any gold found after the skip must have come from the supplies.
    ASSERT_EQ(GameData::Progress().Gold, 0);
    // Compared with the text after the skip: gold that reached the progress but not the top bar
    // would otherwise go unnoticed.
    const std::string before = client.Text(client.Find(".home-top"));
    client.Tap(UiText::TutorialSkip);
    client.Tap(UiText::TutorialSkipYes);
    RunFor(0.5);
    EXPECT_EQ(GameData::Progress().TutorialStep, Tutorial::Done);
    ASSERT_GT(GameData::Progress().Gold, 0) << "The starter supplies came.";
    EXPECT_NE(client.Text(client.Find(".home-top")), before);
}

TEST(GuideLayer, SkippingOnTheHubPastTheSuppliesKeepsItsPage) {
    TestClient client("-startScreen home", DailyStep());
    ASSERT_TRUE(RunUntil([&] { return GuideTalking(client); }, 5));
    // Held to the end, since the reference tells whether the page lived through the skip: it would
    // be null had the hub been drawn anew.
    const ElementRef page = client.App().CurrentScreen();
    ASSERT_TRUE(page->HasClass("home"));
    // At this step the supplies have already been dealt with, so the skip must not hand them out
    // again.
    const int gold = GameData::Progress().Gold;
    client.Tap(UiText::TutorialSkip);
    client.Tap(UiText::TutorialSkipYes);
    RunFor(0.5);
    EXPECT_EQ(GameData::Progress().TutorialStep, Tutorial::Done);
    EXPECT_EQ(GameData::Progress().Gold, gold) << "Nothing came.";
    EXPECT_TRUE(page) << "The hub is not drawn again for nothing.";
}

TEST(GuideLayer, SkippingDuringSpeechEndsItAndShowsHome) {
    // Starts away from the hub, so that arriving there can be put down to the skip.
    TestClient client("-startScreen roster", DailyStep());
    ASSERT_TRUE(RunUntil([&] { return GuideTalking(client); }, 5));
    client.Tap(UiText::TutorialSkip);
    client.Tap(UiText::TutorialSkipYes);
    RunFor(0.5);
    EXPECT_EQ(GameData::Progress().TutorialStep, Tutorial::Done);
    EXPECT_FALSE(GuideTalking(client));
    EXPECT_TRUE(client.App().CurrentScreen()->HasClass("home"));
}

} // namespace
} // namespace Quenvarrith::Testing
