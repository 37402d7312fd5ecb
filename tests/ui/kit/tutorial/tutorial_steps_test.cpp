// The steps of the tutorial: when each moves on, what the guide points at, and when it stands aside.
#include "support/client/battle_taps.h"
#include "support/client/frames.h"
#include "ui/kit/overlays/overlays.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/guide_taps.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "view/battle/battle_view.h"

#include <gmock/gmock.h>

#include <climits>

namespace Quenvarrith::Testing {
namespace {

using testing::ElementsAreArray;

// Reads the progress anew on each call, so RunUntil can poll it and a progress that was reset in
// between is seen.
int Step() {
    return GameData::Progress().TutorialStep;
}

// Written by the setup of AtStep before the client starts and read by AtTheFirstLook afterwards.
// It lives outside both because the setup lambda holds copies and has nothing to hand back.
int trainingAtStart = 0;

// The lambda captures by value, since it runs after this function has returned. Step and stones
// are set before the login is claimed, so whatever the claim changes comes on top of them.
ClientSetup AtStep(int step, int stones = 0, bool claimed = false) {
    return {.BeforeStart = [=] {
        PlayerProgress& progress = GameData::Progress();
        trainingAtStart = progress.Training;
        progress.TutorialStep = step;
        progress.SummonStones = stones;
        if (claimed)
            GameData::ClaimLogin();
    }};
}

// Two seconds are many looks of the guide. The step is checked too, because a missing layer alone
// would not show that the tutorial stands still.
TEST(TutorialSteps, WithoutTheOptionNothingIsShownAndTheStepStays) {
    TestClient client("-noTutorial");
    RunFor(2);
    EXPECT_FALSE(client.Find(".tut-layer"));
    EXPECT_EQ(Step(), 0);
}

// One progress before the start and the step it should have reached shortly after. A summon costs
// 10 stones, so at step 5 a player with 9 passes on to the wrap while one with 10 stays. Name
// becomes the end of the test's name, so it must be unique and hold just letters, digits or
// underscores.
struct Start {
    const char* Name;
    int Step;
    int Stones;
    bool Claimed;
    int Expected;
};

class StepsThatPass : public testing::TestWithParam<Start> {};

// The wrap is said at home only, so a progress that passes every step waits there at step 6.
INSTANTIATE_TEST_SUITE_P(TutorialSteps, StepsThatPass,
                         testing::Values(Start{"oldStep", 2, 0, false, 4}, Start{"loginClaimed", 4, 12, true, 5},
                                         Start{"fewStones", 5, 9, false, Tutorial::Wrap},
                                         Start{"enoughStones", 5, 10, false, Tutorial::Summon}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(StepsThatPass, AtTheFirstLook) {
    const Start start = GetParam();
    TestClient client("-startScreen roster", AtStep(start.Step, start.Stones, start.Claimed));
    RunFor(0.5);
    EXPECT_EQ(Step(), start.Expected);
    // The training was noted before the client started, so a growth since then can only come from
    // the start itself.
    if (start.Step < Tutorial::Daily) {
        EXPECT_GT(GameData::Progress().Training, trainingAtStart) << "The starter supplies are given.";
    }
}

// Step 42 lies between the wrap at 6 and the 100 that a finished guide writes. It must count as
// finished without being rewritten to 100, and the calendar and the notes must show as they do
// without a guide.
TEST(TutorialSteps, AStepPastTheClosingLinesCountsAsFinishedAndIsLeftAsItIs) {
    TestClient client("-startScreen nowhere", AtStep(42));
    EXPECT_FALSE(Tutorial::Running());
    EXPECT_TRUE(client.Find("#tut-login-claim")) << "The login calendar opens at start.";
    client.App().ShowHome();
    EXPECT_TRUE(client.WaitFor("#update-notes")) << "The release notes show.";
    RunFor(1);
    EXPECT_EQ(Step(), 42);
}

TEST(TutorialSteps, ASummonMovesTheSummonStepOn) {
    TestClient client("", AtStep(Tutorial::Summon, 12, true));
    EXPECT_THAT(HearOut(client), ElementsAreArray(std::vector<std::string>(UiText::TutorialSummonIntro.begin(),
                                                                           UiText::TutorialSummonIntro.end())));
    // RingFrames looks once and does not wait, so the guide first needs time to move from speaking
    // to pointing.
    RunFor(0.3);
    EXPECT_TRUE(RingFrames(client, "tut-summon"));
    EXPECT_EQ(TapPointed(client), UiText::TutorialSummonSide);
    // Read after the first tap and right before the summon, so that the difference of 10 is the
    // price alone, whatever the login claim did to the 12 set at the start.
    const int stones = GameData::Progress().SummonStones;
    EXPECT_EQ(TapPointed(client), UiText::TutorialSummonGo);
    EXPECT_EQ(GameData::Progress().SummonStones, stones - 10);

    // The stones are already spent here, but the step is awaited only after the result has been
    // collected.
    client.Tap(client.WaitFor(".summon-open-collect"));
    EXPECT_TRUE(RunUntil([] { return Step() == Tutorial::Wrap; }, 5));
}

TEST(TutorialSteps, TheGuideStandsAsideWhileThePauseCardIsShown) {
    TestClient client;
    HearOut(client);
    WaitForBattle(client);
    EXPECT_TRUE(RunUntil([&] { return RingFrames(client, "tut-ability-0"); }, 10))
        << "The hidden pause card does not keep the hints away.";

    // The hints dim the menu button, so the pause comes as from the device.
    client.App().Battle()->Pause();
    // Longer than the guide needs for its next look, so a ring that is still there would be a real
    // failure and not a late one.
    RunFor(0.5);
    EXPECT_FALSE(GuideRing(client));
    client.Tap(UiText::KeepFighting);
    EXPECT_TRUE(RunUntil([&] { return GuideRing(client) != nullptr; }, 2));
}

TEST(TutorialSteps, TheGuideWaitsForAnOverlayLaidOnTheRootBesideThePage) {
    TestClient client("-startScreen roster", AtStep(Tutorial::Wrap));
    // Laid on as home is shown, before the guide looks again.
    client.App().ShowHome();
    const ElementRef overlay = Ui::El("overlay");
    Ui::ShowOverlay(overlay);
    client.WaitFor(".home");
    // These two checks pin down the case: the overlay is on the root but outside the current
    // screen, so a guide that searched the page alone would miss it and start to speak.
    ASSERT_TRUE(overlay->IsAttached());
    ASSERT_FALSE(client.App().CurrentScreen()->Contains(overlay));
    RunFor(2);
    EXPECT_FALSE(GuideTalking(client)) << "The closing lines wait for the overlay.";
    overlay->Remove();
    EXPECT_THAT(HearOut(client),
                ElementsAreArray(std::vector<std::string>(UiText::TutorialWrap.begin(), UiText::TutorialWrap.end())));
}

class ForgettingTheProgress : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(TutorialSteps, ForgettingTheProgress, testing::Values("reset", "account"),
                         [](const auto& info) { return std::string(info.param); });

// The progress is lost in the middle of a battle, after the opening was heard. Hearing the same
// lines again and reaching a battle once more shows that the guide went back to its beginning and
// kept nothing of the old run.
TEST_P(ForgettingTheProgress, StartsTheGuideAgain) {
    TestClient client;
    HearOut(client);
    WaitForBattle(client);
    // The parameter is a plain character pointer; making one side a std::string compares the text
    // instead of the addresses.
    if (GetParam() == std::string("reset"))
        GameData::ResetProgress();
    else
        ServerLink::Forget();
    client.App().ShowHome();
    EXPECT_THAT(HearOut(client), ElementsAreArray(std::vector<std::string>(UiText::TutorialOpening.begin(),
                                                                           UiText::TutorialOpening.end())));
    EXPECT_TRUE(client.WaitFor(".battle-hud"));
}

// A fighter grown while the guide leads to an upgrade ends it, even to a rank at its limit, as a server's copy may
// bring it: the sum of what has grown must not overflow.
TEST(TutorialSteps, AFighterGrownToTheLimitWhileTheGuideLeadsEndsTheGuide) {
    TestClient client("-noUpdateNotes");
    ASSERT_TRUE(RunUntil([&] { return GuideTalking(client); }, 5));
    client.Tap(UiText::TutorialSkip);
    client.Tap(UiText::TutorialSkipYes);
    EXPECT_THAT(HearOut(client), ElementsAreArray(UiText::TutorialIntro("upgrade")));
    EXPECT_EQ(TapPointed(client), UiText::TutorialRoster);
    // The rank is written straight into the progress, without a tap, so the guide has to notice
    // the growth on one of its own looks during the next second.
    GameData::Progress().For(GameData::Owned().back()->Id).Rank = INT_MAX;
    RunFor(1);
    EXPECT_FALSE(GuideRing(client)) << "The guide still points: " << GuideWords(client);
}

} // namespace
} // namespace Quenvarrith::Testing
