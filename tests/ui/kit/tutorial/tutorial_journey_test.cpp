// A new player who only does what the guide shows, from the first launch on.
#include "support/client/frames.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/guide_taps.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

std::vector<std::string> Lines(const auto& table) {
    return {table.begin(), table.end()};
}

int Step() {
    return GameData::Progress().TutorialStep;
}

/// Taps whatever the guide points at until the battle is over; gives back the hints that were shown.
std::set<std::string> FightAsShown(TestClient& client) {
    client.WaitFor(".battle-hud");
    std::set<std::string> hints;
    for (double waited = 0; client.App().InBattle(); waited += 0.1) {
        if (waited > 600)
            throw std::runtime_error("The opening battle never ended.");
        if (GuideRing(client))
            hints.insert(TapPointed(client));
        else
            RunFrame(0.1);
    }
    return hints;
}

void OpenEveryMode() {
    GameData::Progress().MissionsCleared = 40;
}

TEST(TutorialJourney, FollowingTheGuideLeadsThroughTheOpeningToTheCampaignAndEachModeLater) {
    TestClient client("-autoContinue");
    EXPECT_THAT(HearOut(client), ElementsAreArray(Lines(UiText::TutorialOpening)));

    EXPECT_THAT(FightAsShown(client),
                IsSupersetOf(std::vector<std::string>{UiText::TutorialAbility, UiText::TutorialAuto}));
    EXPECT_EQ(Step(), 4) << "Leaving the opening battle reaches the daily step.";

    EXPECT_THAT(HearOut(client), ElementsAreArray(Lines(UiText::TutorialDailyIntro)));
    EXPECT_EQ(TapPointed(client), UiText::TutorialDaily);
    EXPECT_EQ(TapPointed(client), UiText::TutorialLoginClaim);
    EXPECT_EQ(GameData::Progress().LoginClaims, 1);
    // Too few stones for a summon: that step passes, and the closing lines wait at home.
    EXPECT_EQ(TapPointed(client), UiText::TutorialHome);
    EXPECT_EQ(Step(), 6);
    EXPECT_THAT(HearOut(client), ElementsAreArray(Lines(UiText::TutorialWrap)));
    EXPECT_EQ(Step(), 100);

    RunFor(0.3);
    EXPECT_TRUE(RingFrames(client, "tut-campaign"));
    EXPECT_EQ(TapPointed(client), "");
    EXPECT_TRUE(client.WaitFor("#tut-campaign-go"));

    client.Tap("#tut-home");
    EXPECT_THAT(HearOut(client), ElementsAreArray(UiText::TutorialIntro("upgrade")));
    const std::vector<std::string> upgradeSteps = FollowPointer(client);
    EXPECT_THAT(upgradeSteps, Contains(UiText::TutorialRoster));
    EXPECT_THAT(upgradeSteps, Contains(UiText::TutorialUpgrade));
    const std::string first = GameData::Owned().front()->Id;
    EXPECT_EQ(GameData::Progress().For(first).Level, 2) << "The guide led to a first level.";
    // The first tap shows the celebration whole, the next one ends it.
    for (int tap = 0; tap < 3 && client.Find(".statup-continue"); ++tap)
        client.Tap(".statup-continue");

    client.Tap("#tut-home");
    EXPECT_THAT(HearOut(client), ElementsAreArray(UiText::TutorialIntro("arena")));
    RunFor(0.3);
    EXPECT_TRUE(RingFrames(client, "tut-arena"));
    client.Tap(UiText::TutorialNotNow);

    OpenEveryMode();
    client.App().ShowHome();
    // A tile out of view is not pointed at, and the next introduction follows at once: perhaps while the last line
    // of the one before is being tapped away, so that one hearing takes in both.
    const std::vector<std::string> modes = {"challenges", "raids", "blitz", "events"};
    std::vector<std::string> said, heard;
    std::vector<std::size_t> ends;
    for (const std::string& mode : modes) {
        const std::vector<std::string> intro = UiText::TutorialIntro(mode);
        said.insert(said.end(), intro.begin(), intro.end());
        ends.push_back(said.size());
    }
    while (heard.size() < said.size()) {
        const std::vector<std::string> lines = HearOut(client);
        heard.insert(heard.end(), lines.begin(), lines.end());
        RunFor(0.3);
        if (GuideRing(client)) {
            const auto end = std::find(ends.begin(), ends.end(), heard.size());
            ASSERT_NE(end, ends.end()) << "The guide points in the middle of an introduction.";
            const std::string& mode = modes[end - ends.begin()];
            EXPECT_TRUE(RingFrames(client, "tut-" + mode)) << mode;
            client.Tap(UiText::TutorialNotNow);
        }
    }
    EXPECT_EQ(heard, said);
    RunFor(1);
    EXPECT_FALSE(client.Find(".tut-layer")) << "Every introduction has been given.";
    EXPECT_THAT(GameData::Progress().TutorialSeen,
                ElementsAre("upgrade", "arena", "challenges", "raids", "blitz", "events"));
}

} // namespace
} // namespace Quenvarrith::Testing
