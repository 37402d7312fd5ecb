/*
 * Shows the kit's builders on a test panel, sends taps and steps time, then reads back layout,
 * text, classes and sounds. Several waits are set to fall inside an animation, so new timings in
 * the kit need new numbers here. ScriptedTaps runs the same fixture with options that script the
 * taps.
 */
#include "support/client/kit_test.h"

#include "ui/kit/test_tap.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {
namespace {

using namespace Ui;

class Builders : public KitTest {};

TEST_F(Builders, TheThemeHasNoFaults) {
    EXPECT_TRUE(panel.Sheet().Faults().empty());
    EXPECT_TRUE(panel.Sheet().MissingPictures().empty());
}

TEST_F(Builders, OnlyTheGamesOwnTextIsMarkup) {
    const std::string tagged = "<color=#FF0000>Kaze</color>";
    const ElementRef row = Show(Row("", {Text("Kaze"), Text(tagged), Plain(tagged)}));
    // Equal widths show that the tags took no room; written out, they make 27 characters out of 4.
    EXPECT_EQ(row->Child(1)->Layout().Width, row->Child(0)->Layout().Width);
    EXPECT_GT(row->Child(2)->Layout().Width, 3 * row->Child(0)->Layout().Width);
}

TEST_F(Builders, MissingPicturesFallBack) {
    EXPECT_FALSE(Icon("no-such-icon")->IsDisplayed());
    EXPECT_TRUE(Icon("gold")->IsDisplayed());
    CharacterDefinition stranger;
    stranger.Id = "KAZE";
    // The first letter takes two bytes in UTF-8, so cutting the name after one byte would fail
    // here.
    stranger.Name = "élan";
    EXPECT_EQ(Portrait(stranger)->Child(0)->As<Label>()->Text(), "é");
    stranger.Id = "kaze";
    EXPECT_EQ(Portrait(stranger)->ChildCount(), 0);
}

TEST_F(Builders, EveryAbilityFindsItsPicture) {
    EXPECT_EQ(AbilitySlug("Ab'c  D-1!"), "abc-d-1");
    EXPECT_EQ(AbilitySlug("?!"), "");
    for (const CharacterDefinition* fighter : GameData::AllFighters())
        for (const AbilityDefinition& ability : fighter->Abilities)
            EXPECT_TRUE(AbilityArt(&ability)) << ability.Name;
}

TEST_F(Builders, AButtonSoundsAtOnceAndActsLaterUnlessATappableTakesTheClick) {
    int presses = 0, taps = 0;
    const ButtonRef button = Show(Btn("btn", [&] { ++presses; }, {Tappable(Icon("gold"), [&] { ++taps; })}));
    button->Send(EventType::Click);
    EXPECT_EQ(device.Sounds, Sounds{"click"});
    EXPECT_EQ(presses, 0);
    Tap("icon");
    // This is the press of the earlier click, which arrives while frames run; the icon's tap adds
    // none.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Builders, AStripHintsAtMoreAndKeepsItsPlace) {
    const auto show = [this] {
        const ScrollViewRef strip = Strip("", {El("wide")});
        strip->Child(0)->Style().Width(1000);
        KeepPlace(strip, "events");
        Show(strip);
        Wait(60);
        return strip;
    };
    const ScrollViewRef first = show();
    EXPECT_FALSE(Find("more-hint-left")->IsShown());
    EXPECT_TRUE(Find("more-hint-right")->IsShown());
    first->ScrollToEnd();
    first->Remove();

    // A new strip under the same key starts where the old one ended: 1000 wide less a view of 400.
    EXPECT_EQ(show()->Offset(), 600);
    EXPECT_TRUE(Find("more-hint-left")->IsShown());
    EXPECT_FALSE(Find("more-hint-right")->IsShown());
}

TEST_F(Builders, ScrollToTopMovesOnlyForAnItemOutOfView) {
    const ScrollViewRef list = List();
    for (int row = 0; row < 10; ++row)
        list->Add(El(""))->Style().Height(50);
    Show(list, {0, 0, 100, 200});
    // The rows make 500 in a view of 200, so 300 is the furthest offset. Row 4 begins at 200, and
    // less the margin of 6 gives 194; row 5 is then in view and moves nothing; row 9 would give
    // 444 and stops at 300.
    for (const auto& [item, offset] : {std::pair{3, 0}, {4, 194}, {5, 194}, {9, 300}, {0, 0}}) {
        ScrollToTop(list, list->Child(item), 6);
        EXPECT_EQ(list->Offset(), offset) << item;
    }
}

TEST_F(Builders, CardsPopInOneAfterAnotherUpToALimit) {
    const ElementRef page = Show(El("screen"));
    for (int card = 0; card < 20; ++card)
        page->Add(El("card"));
    EnterScreen(page);
    Wait(110);
    EXPECT_EQ(page->FindAll("pop").size(), 19u);
    Wait(365);
    // The last six finish together within the next 30 ms, so they share the longest delay.
    EXPECT_EQ(page->FindAll("pop").size(), 6u);
    Wait(30);
    EXPECT_FALSE(page->Find("pop"));
}

TEST_F(Builders, ACountEasesUpAndItsBarStopsAtFull) {
    const ElementRef bar = Show(El("", {El("fill"), Text("", "count")}));
    CountUp(
        Find("count")->As<Label>(), 7, [](int n) { return std::to_string(n); }, Find("fill"), 1.4f, 380);
    EXPECT_EQ(TextOf("count"), "0");
    Wait(220);
    // A steady count over 380 ms would stand at 7 x 220 / 380, about 4.
    EXPECT_EQ(TextOf("count"), "5");
    Wait(250);
    EXPECT_EQ(TextOf("count"), "7");
    EXPECT_EQ(Find("fill")->Layout().Width, bar->Layout().Width);
}

TEST_F(Builders, ACountdownResetsOnlyWhenItLeapsUp) {
    int resets = 0, seconds = 0;
    Show(Countdown([&] { return TimeSpan::FromSeconds(seconds); }, [](TimeSpan) { return ""; }, [&] { ++resets; }));
    // Going from 2 to 86340 is a leap; the first change, from 0 to 5, is not.
    for (const auto& [left, expected] : {std::pair{5, 0}, {2, 0}, {86340, 1}, {86339, 1}}) {
        seconds = left;
        Wait(1020);
        EXPECT_EQ(resets, expected) << left;
    }
}

class ScriptedTaps : public KitTest {
protected:
    // btn:1 is the second button, counted from 0, and no chip is on the page.
    ScriptedTaps() : KitTest("-testTap btn:1,chip,btn -testTapDelay 100") {}
};

TEST_F(ScriptedTaps, PressTheirTargetsInTurnAndReportMissingOnes) {
    std::string pressed;
    TestTap(Show(Row("", {Btn("A", "btn", [&] { pressed += "A"; }), Btn("B", "btn", [&] { pressed += "B"; })})));
    Wait(350);
    EXPECT_EQ(pressed, "BA");
    EXPECT_NE(device.Log.find("testTap: no chip"), std::string::npos);
}

} // namespace
} // namespace Quenvarrith::Testing
