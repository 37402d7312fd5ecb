/*
 * Tests an event's page: its tiers, its daily tries and the track of milestones that its points
 * fill. The first test walks from the hub through a win, a retreat and an auto win; the others
 * mostly open an event by launch options and set the standing they need. Stand() writes that
 * standing into the shared progress and redraws, because the page doesn't follow such an edit by
 * itself. Cards are looked up again afterwards, as a redraw can replace them.
 */
#include "support/client/battle_taps.h"
#include "ui/pages/events/event_taps.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

const std::string Featured = "-testProgress -startScreen event -event 1";
const std::string Showcase = "-testProgress -startScreen event -event 3";

ElementRef TierCard(const TestClient& client, int tier) {
    return client.FindAll(".tier-card").at(tier - 1);
}

/// Changes the standing of the shown run and draws the page again.
void Stand(TestClient& client, EventKind kind, const EventStanding& standing) {
    GameData::Progress().Join(RunOf(kind)) = standing;
    client.App().Redraw();
    client.Settle();
}

TEST(EventScreen, TheHubLeadsToFightsRetreatsAndAutoWinsThatPayTheTrack) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    const EventRun run = RunOf(EventKind::Featured);
    PlayerProgress& progress = GameData::Progress();
    // 165 points are chosen so that the milestone at 180 is passed by the auto win and not by the
    // first fight: 165 + 10 = 175, then 175 + 20 = 195.
    progress.Join(run) = {.Points = 165, .Best = 2};
    const int scrolls = progress.AbilityScrolls[static_cast<int>(ScrollKind::Adept)];

    client.Tap("#tut-events");
    client.WaitFor(".events-card");
    client.Tap(CardOf(client, run)->Find("challenge-go"));
    EXPECT_EQ(Line(client, client.WaitFor(".tier-tries")), "3/3 TRIES");

    client.Tap(TierCard(client, 1)->Find("btn-primary"));
    client.Tap("#tut-fight");
    ASSERT_TRUE(PlayToResult(client));
    client.Tap("CONTINUE");
    EXPECT_EQ(Line(client, client.WaitFor(".tier-tries")), "2/3 TRIES");
    // Tier 1 pays 10 points, and winning it again still pays.
    EXPECT_EQ(progress.Standing(run)->Points, 175);

    client.Tap(TierCard(client, 1)->Find("btn-primary"));
    client.Tap("#tut-fight");
    Retreat(client);
    EXPECT_EQ(Line(client, client.WaitFor(".tier-tries")), "1/3 TRIES");
    // The retreat costs a try, as the line above shows, but leaves the points as they were.
    EXPECT_EQ(progress.Standing(run)->Points, 175) << "A retreat is a loss.";

    client.Tap(TierCard(client, 2)->Find("tier-auto-win"));
    client.WaitFor("AUTO WIN");
    EXPECT_EQ(progress.Standing(run)->Points, 195);
    // The auto win pays the milestone's scrolls at once, without a separate claim.
    EXPECT_EQ(progress.AbilityScrolls[static_cast<int>(ScrollKind::Adept)], scrolls + 25) << "The milestone at 180.";
    EXPECT_THAT(client.Text(client.Find(".result-card")), HasSubstr("+20"));
    client.Tap("CONTINUE");

    EXPECT_EQ(Line(client, client.Find(".tier-tries")), "0/3 TRIES");
    EXPECT_TRUE(client.Find(".tier-tries")->HasClass("challenge-tries-out"));
    EXPECT_EQ(Line(client, client.Find(".event-points-value")), "195");
    // 195 points are past the milestones at 40, 100 and 180, hence three tags.
    EXPECT_THAT(Tags(client), ElementsAre("REACHED", "REACHED", "REACHED"));
}

TEST(EventScreen, TheTrackCountsEveryReachedMilestoneAsPaid) {
    TestClient client(Featured);
    EXPECT_THAT(Tags(client), ElementsAre("REACHED", "REACHED")) << "115 points, past 40 and 100.";
    EXPECT_THAT(client.FindAll(".daily-claimed"), SizeIs(2));
    ASSERT_THAT(client.FindAll(".daily-ready"), SizeIs(1));
    EXPECT_THAT(Line(client, client.Find(".daily-ready")), HasSubstr("180"));

    Stand(client, EventKind::Featured, {.Points = 50});
    // The bar covers the stretch between two milestones, not the whole track: 50 points are 10 of
    // the 60 between 40 and 100, about 0.17.
    const float share =
        client.Find(".event-bar")->Find("bar-fill")->Layout().Width / client.Find(".event-bar")->Layout().Width;
    EXPECT_NEAR(share, 10.0 / 60, 0.02) << "From the milestone at 40 to the one at 100.";

    Stand(client, EventKind::Featured, {.Points = 1200, .Best = 8});
    EXPECT_EQ(Line(client, client.Find(".event-next-text")), "EVERY MILESTONE REACHED");
    EXPECT_NEAR(client.Find(".event-bar")->Find("bar-fill")->Layout().Width, client.Find(".event-bar")->Layout().Width,
                3);
    client.Tap(TierCard(client, 8)->Find("challenge-info"));
    EXPECT_TRUE(client.Shows("Every milestone is reached."));
    // With no milestone left to offer, the points stand alone among the prizes.
    EXPECT_THAT(TierCard(client, 8)->Find("challenge-prizes")->Children(), SizeIs(1));
}

TEST(EventScreen, TheInfoFaceOffersTheNextMilestoneBesideThePoints) {
    TestClient client(Featured);
    client.Tap(TierCard(client, 3)->Find("challenge-info"));
    const std::string face = client.Text(TierCard(client, 3));
    EXPECT_THAT(face, HasSubstr("ENEMIES"));
    EXPECT_THAT(face, HasSubstr("Points, and the next milestone (180):"));
    // Tier 3 pays 3 x 10 = 30 points; the +25 is the prize of the next milestone, at 180.
    EXPECT_THAT(face, HasSubstr("+30"));
    EXPECT_THAT(face, HasSubstr("+25"));
}

TEST(EventScreen, AShowcaseOpenToAnySquadMarksOnlyItsTeamTiers) {
    TestClient client(Showcase);
    // Marks all eight tiers as won, so that no tier is held back by the one before it.
    Stand(client, EventKind::Showcase, {.Best = 8});
    EXPECT_EQ(Line(client, client.Find(".event-rule")), "ANY SQUAD");
    const GameEvent& showcase = *RunOf(EventKind::Showcase).Event;
    for (int tier = 1; tier <= showcase.TierCount(); ++tier) {
        const ElementRef rule = TierCard(client, tier)->Find("tier-rule");
        // A tier must either be open to any squad or carry a rule, never both and never neither.
        EXPECT_EQ(!rule, showcase.Tier(tier).AnySquad) << "Tier " << tier;
        if (rule) {
            EXPECT_THAT(Line(client, rule), HasSubstr(" ONLY"));
        }
    }
    EXPECT_FALSE(client.Find(".event-needs"));
}

TEST(EventScreen, WithoutAFighterOfTheThemeEveryReachableTierSaysWhatTheSquadNeeds) {
    TestClient client(Featured);
    const EventRun run = RunOf(EventKind::Featured);
    // Takes away the owned fighters of the event's theme, which leaves no squad that could enter.
    for (const CharacterDefinition* fighter : GameData::Owned())
        if (fighter->Lineage == run.Theme())
            GameData::Progress().For(fighter->Id).Unlocked = false;
    client.App().Redraw();
    client.Settle();

    // Stops the test here if the featured event has another theme, since the text below names this
    // one.
    ASSERT_EQ(run.Theme(), Lineage::Ember);
    const std::string needs = "NEEDS AN EMBER FIGHTER";
    EXPECT_EQ(Line(client, client.Find(".event-needs")), needs);
    // The best is 2, so tiers 1 to 3 could be fought and name the missing fighter. Tier 4 still
    // waits for tier 3, and that reason comes first.
    for (int tier : {1, 2, 3})
        EXPECT_EQ(Line(client, TierCard(client, tier)->Find("tier-locked-note")), needs) << "Tier " << tier;
    EXPECT_EQ(Line(client, TierCard(client, 4)->Find("tier-locked-note")), "WIN TIER 3 FIRST");
}

TEST(EventScreen, EmberCoresBuyTheTriesBack) {
    TestClient client("-testProgress -testLimitsUsed -startScreen event -event 1");
    const int cores = GameData::Progress().EmberCores;
    EXPECT_EQ(Line(client, client.Find(".tier-tries")), "0/3 TRIES");
    EXPECT_FALSE(TierCard(client, 1)->Find("btn-primary")) << "The foot offers cores instead.";

    client.Tap(TierCard(client, 1)->Find("core-button"));
    client.Tap(".core-spend");
    EXPECT_EQ(Line(client, client.WaitFor(".tier-tries")), "3/3 TRIES");
    // Checks that cores were spent, without fixing the price.
    EXPECT_LT(GameData::Progress().EmberCores, cores);
    EXPECT_EQ(Line(client, TierCard(client, 1)->Find("btn-primary")), "FIGHT");
}

TEST(EventScreen, BeforeEventsOpenEveryTierIsLocked) {
    TestClient client("-testProgress -cleared 2 -startScreen event -event 1");
    for (const ElementRef& card : client.FindAll(".tier-card")) {
        EXPECT_EQ(Line(client, card->Find("tier-locked-note")), "LOCKED");
        EXPECT_FALSE(card->Find("btn-primary"));
    }
}

TEST(EventScreen, TheStripFocusesTheNextTierToFightUpToTheLast) {
    // The next tier is one past the best, but no higher than 8: bests of 0, 2 and 8 lead to tiers
    // 1, 3 and 8.
    for (const int best : {0, 2, 8}) {
        TestClient client(Featured);
        Stand(client, EventKind::Featured, {.Best = best});
        // Gives the strip time to come to rest before asking whether the tier can be reached.
        RunFor(1);
        EXPECT_TRUE(IsReachable(TierCard(client, std::min(best + 1, 8))->Find("challenge-info"))) << "Best " << best;
    }
}

} // namespace
} // namespace Quenvarrith
