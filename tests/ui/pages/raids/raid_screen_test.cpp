/*
 * Exercises the raid list page: the state on each raid's card, the buttons it offers, and what
 * those buttons do to the player's progress. Card and Buttons find a raid by its number and reduce
 * its foot row to a list of captions, so most checks compare whole rows at once. Launch options
 * set the starting progress; tests that change GameData afterwards call Redraw before reading the
 * page again. Taps that lead elsewhere are followed by a wait for the next view.
 */
#include "battle/content/raids.h"
#include "support/client/sample_collection.h"
#include "support/client/test_client.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* UnderWay = "-testProgress -startScreen raids";

// Raid numbers start at 1 while the found cards are indexed from 0. The lookup uses at, so a
// number without a card throws instead of reading past the end.
ElementRef Card(const TestClient& client, int number) {
    return client.FindAll(".raid-card").at(static_cast<std::size_t>(number - 1));
}

/// The captions of a card's buttons, those that cannot be pressed marked.
std::vector<std::string> Buttons(const TestClient& client, int number) {
    std::vector<std::string> captions;
    for (const ElementRef& button : Card(client, number)->Find("challenge-foot-row")->Children()) {
        std::string caption = client.Text(button);
        // The client's text ends each caption with a line break, which is dropped here so that
        // callers can compare plain words such as "START".
        caption.pop_back();
        captions.push_back(caption + (button->IsEnabled() ? "" : " (off)"));
    }
    return captions;
}

TEST(RaidScreen, LocksEveryRaidUntilTheFirstChapterIsCleared) {
    TestClient client("-noTutorial -noUpdateNotes -startScreen raids");
    EXPECT_TRUE(client.Shows(UiText::RaidsLocked()));
    for (int number = 1; number <= GameData::Raids().Count(); ++number) {
        EXPECT_TRUE(Card(client, number)->HasClass("challenge-closed"));
        EXPECT_THAT(Buttons(client, number), ElementsAre("LOCKED (off)"));
        EXPECT_THAT(client.Text(Card(client, number)), HasSubstr("CLEAR CHAPTER 1"));
    }
}

TEST(RaidScreen, ShowsEachRaidsStateAndWhatItOffers) {
    // One cleared raid produces three states side by side: raid 1 can be repeated, raid 2 is open
    // and raid 3 waits for raid 2. Energy 39 is one short of the 40 an auto win costs, so the
    // button is off until the value is raised below.
    TestClient client("-testProgress -raidsCleared 1 -raidEnergy 39 -startScreen raids");
    EXPECT_TRUE(client.Shows(UiText::RaidIntro()));
    EXPECT_THAT(client.Text(Card(client, 1)), HasSubstr("CLEARED\nAUTO WIN: 40 RAID ENERGY"));
    EXPECT_THAT(Buttons(client, 1), ElementsAre("AUTO WIN (off)", "START"));
    EXPECT_THAT(client.Text(Card(client, 2)), HasSubstr("OPEN"));
    EXPECT_THAT(Buttons(client, 2), ElementsAre("START"));
    EXPECT_TRUE(Card(client, 2)->Find("btn-primary")) << "A first clear is the page's main action.";
    EXPECT_THAT(client.Text(Card(client, 3)), HasSubstr("LOCKED\nFINISH RAID 2 FIRST"));
    EXPECT_THAT(Buttons(client, 3), ElementsAre("LOCKED (off)"));

    GameData::Progress().RaidEnergy = 40;
    client.App().Redraw();
    EXPECT_THAT(Buttons(client, 1), ElementsAre("AUTO WIN", "START"));
}

TEST(RaidScreen, ARunUnderWayTellsItsLanesNextFight) {
    TestClient client(UnderWay);
    // The sample run is moved from lane 0 to lane 1 to show that the card follows the run's own
    // lane. Its stage stays at index 2, which the card counts as fight 3.
    GameData::Progress().Run.Lane = 1;
    client.App().Redraw();
    const Raid& raid = GameData::Raids().Get(1);
    const ElementRef card = Card(client, 1);
    EXPECT_THAT(client.Text(card), HasSubstr("UNDER WAY"));
    EXPECT_THAT(client.Text(card), HasSubstr("Next: fight 3 of 4, " + raid.Fight(1, 2).Name));
    // Guards the check above: if both lanes had the same name at this stage, a card that ignored
    // the lane would pass too.
    EXPECT_NE(raid.Fight(1, 2).Name, raid.Fight(0, 2).Name);
    EXPECT_THAT(client.Text(card), HasSubstr("4 of your 5 fighters can still fight."));
    EXPECT_THAT(TextsOf(client, ".raid-step-done"), ElementsAre("1", "2"));
    EXPECT_THAT(TextsOf(client, ".raid-step-next"), ElementsAre("3"));
    EXPECT_THAT(Buttons(client, 1), ElementsAre("LEAVE", "RESTART", "CONTINUE"));

    client.Tap("CONTINUE");
    EXPECT_TRUE(client.WaitFor(".raidmap"));
}

TEST(RaidScreen, TheInfoViewTakesThePlaceOfTheArtAndTheDetail) {
    TestClient client(std::string(UnderWay) + " -raidInfo");
    EXPECT_THAT(client.FindAll(".challenge-art"), IsEmpty());
    EXPECT_THAT(client.FindAll(".challenge-detail"), IsEmpty());
    const ElementRef card = Card(client, 1);
    EXPECT_THAT(client.Text(card->Find("challenge-info-list")),
                HasSubstr(GameData::Raids().Get(1).Intro + "\nENEMIES"));
    EXPECT_THAT(client.Text(card->Find("challenge-prizes")), HasSubstr("+57\nRAID MARKS")) << "The boss's first clear.";
    EXPECT_THAT(Buttons(client, 1), ElementsAre("LEAVE", "RESTART", "CONTINUE"));

    // The info view was on for the cards at launch. Turning it off on card 1 must bring back the
    // art there and leave card 2 as it was.
    client.Tap(card->Find("challenge-info-on"));
    EXPECT_TRUE(Card(client, 1)->Find("challenge-art"));
    EXPECT_FALSE(Card(client, 2)->Find("challenge-art")) << "Each card flips alone.";
}

TEST(RaidScreen, LeavingAsksFirstAndCancelLeavesTheRunAlone) {
    TestClient client(UnderWay);
    // A copy, not a reference, so that the comparison after CANCEL is made against the run as it
    // stood before the first tap.
    const RaidRun run = GameData::Progress().Run;
    client.Tap("LEAVE");
    EXPECT_TRUE(client.Shows(UiText::RaidLeaveWarning));
    EXPECT_THAT(Buttons(client, 1), ElementsAre("CANCEL", "LEAVE"));
    client.Tap("CANCEL");
    EXPECT_FALSE(client.Shows(UiText::RaidLeaveWarning));
    EXPECT_THAT(Buttons(client, 1), ElementsAre("LEAVE", "RESTART", "CONTINUE"));
    EXPECT_EQ(GameData::Progress().Run, run);

    client.Tap("LEAVE");
    // While the question is open, the card's confirming button is found by its danger style; this
    // second tap is what gives up the run.
    client.Tap(Card(client, 1)->Find("btn-danger"));
    // Raid 0 means that no run is under way, which is why the card goes back to OPEN with a lone
    // START.
    EXPECT_EQ(GameData::Progress().Run.Raid, 0);
    EXPECT_THAT(Buttons(client, 1), ElementsAre("START"));
    EXPECT_THAT(client.Text(Card(client, 1)), HasSubstr("OPEN"));
}

TEST(RaidScreen, RestartingAsksNothing) {
    TestClient client(UnderWay);
    client.Tap("RESTART");
    client.WaitFor(".raidmap");
    // Read after the restart has opened the map. Stage 0 with an empty health table is a fresh
    // run, and with no lane won yet the first fight of each of the three lanes is next.
    const RaidRun& run = GameData::Progress().Run;
    EXPECT_EQ(run.Raid, 1);
    EXPECT_EQ(run.Stage, 0);
    EXPECT_TRUE(run.Health.empty()) << "Every fighter is fit again.";
    EXPECT_THAT(client.FindAll("#tut-raid-node"), SizeIs(3));
}

TEST(RaidScreen, AutoWinsAClearedRaidForItsMarks) {
    TestClient client("-testProgress -raidsCleared 1 -raidEnergy 45 -startScreen raids");
    // The balance is kept from before the win, so the check below measures the gain and does not
    // depend on what the sample player starts with.
    const int marks = GameData::Progress().RaidMarks;
    EXPECT_THAT(client.FindAll(".challenge-auto-win"), SizeIs(1)) << "Only a cleared raid may be won so.";
    client.Tap("AUTO WIN");
    client.WaitFor(".result-prizes");
    client.Settle();

    // Three fights of 6 marks and the boss's 12, without the first clear's bonus.
    EXPECT_EQ(GameData::Progress().RaidMarks, marks + 30);
    // An auto win takes its 40 energy from the 45 given at launch. The 5 left are too few for
    // another, so the button is off once the result is closed.
    EXPECT_EQ(GameData::Progress().RaidEnergy, 5);
    EXPECT_THAT(client.Text(client.Find(".result-prizes")), HasSubstr("+30\nRAID MARKS"));
    client.Tap("CONTINUE");
    EXPECT_THAT(Buttons(client, 1), ElementsAre("AUTO WIN (off)", "START"));
    EXPECT_THAT(client.Text(client.Find(".wallet")), HasSubstr("70"));
}

} // namespace
} // namespace Quenvarrith::Testing
