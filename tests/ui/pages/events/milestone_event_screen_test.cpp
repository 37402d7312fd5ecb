/*
 * Follows the milestones of one event from waiting to claimed, on its own page and on the way
 * there from the hub. The number claimed is a single count in the player's standing, and tags,
 * button and payment are all checked against it. Tests that change the count directly redraw
 * before reading the page, while the journey from the hub changes it by tapping.
 */
#include "ui/pages/events/event_taps.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

ElementRef ClaimButton(const TestClient& client) {
    return client.Find(".event-card")->Find("challenge-go");
}

// The test progress has 480 activity points: three milestones reached.
const std::string Page = "-testProgress -startScreen event -event 4";

TEST(MilestoneEventScreen, OnlyMilestonesPastTheClaimedCountAreOffered) {
    TestClient client(Page);
    ASSERT_TRUE(client.Find(".event-card"));
    // There is no standing before the player joins, yet all three reached milestones are offered:
    // no standing counts as none claimed.
    EXPECT_EQ(GameData::Progress().Standing(RunOf(EventKind::Milestone)), nullptr);
    EXPECT_THAT(Tags(client), ElementsAre("CLAIM", "CLAIM", "CLAIM"));

    // The count covers the milestones from the first one on: with 1 claimed, the first tag turns
    // to REACHED and 3 - 1 = 2 stay on offer.
    GameData::Progress().Join(RunOf(EventKind::Milestone)).Claimed = 1;
    client.App().Redraw();
    client.Settle();
    EXPECT_THAT(Tags(client), ElementsAre("REACHED", "CLAIM", "CLAIM"));
    EXPECT_EQ(client.FindAll(".daily-claimed").size(), 1);
    EXPECT_TRUE(client.Find(".event-card")->HasClass("challenge-ready"));
    EXPECT_EQ(Line(client, ClaimButton(client)), "CLAIM");
    EXPECT_TRUE(ClaimButton(client)->IsEnabled());
}

TEST(MilestoneEventScreen, BeforeEventsOpenNothingCanBeClaimed) {
    TestClient client("-testProgress -cleared 2 -startScreen event -event 4");
    EXPECT_TRUE(client.Shows("of the campaign to join events."));
    // The label is the same as on an open event, so only the disabled button keeps the claim from
    // being made.
    EXPECT_EQ(Line(client, ClaimButton(client)), "CLAIM");
    EXPECT_FALSE(ClaimButton(client)->IsEnabled());
}

TEST(MilestoneEventScreen, TheHubLeadsToAClaimThatPaysEveryWaitingMilestone) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    const EventRun run = RunOf(EventKind::Milestone);
    // A reference, so the checks below read the amounts after the claim, while the next line keeps
    // copies from before it.
    PlayerProgress& progress = GameData::Progress();
    const int training = progress.Training, gold = progress.Gold, scales = progress.For(run.Featured()).Scales;

    client.Tap("#tut-events");
    client.WaitFor(".events-card");
    client.Tap(CardOf(client, run)->Find("challenge-go"));
    client.Tap(client.WaitFor(".event-card")->Find("challenge-go"));
    client.WaitFor("3 MILESTONES CLAIMED");
    EXPECT_TRUE(client.Shows("Your event points reached these milestones."));

    EXPECT_EQ(progress.Standing(run)->Claimed, 3);
    // One tap pays the three milestones together, so these are sums; the scales go to the run's
    // featured fighter.
    EXPECT_EQ(progress.Training, training + 500);
    EXPECT_EQ(progress.Gold, gold + 1500);
    EXPECT_EQ(progress.For(run.Featured()).Scales, scales + 5);
    client.Tap("CONTINUE");
    EXPECT_THAT(Tags(client), ElementsAre("REACHED", "REACHED", "REACHED"));
    EXPECT_EQ(Line(client, ClaimButton(client)), "REACHED");
    EXPECT_FALSE(ClaimButton(client)->IsEnabled());
}

} // namespace
} // namespace Quenvarrith
