/*
 * Checks how style sheets turn into resolved styles, how transitions move between them and how
 * layout uses the result. Each test builds a panel from a sheet written in place, shows a small
 * tree of elements and reads back the resolved style or the laid-out rectangle. Where state or
 * time matters, the test changes something, lets the panel catch up with Layout or Wait, and reads
 * again, so the order of those steps is part of what is tested.
 */
#include <fstream>
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/computed_style.h"
#include "support/common/test_files.h"
#include "support/engine/captured_log.h"
#include "support/engine/test_panel.h"

namespace Quenvarrith::Testing {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Wraps the declarations in a rule for one class and resolves an element of that class. The check
// for faults catches a misspelt declaration here, where it would otherwise only leave the default
// value behind.
ComputedStyle StyleOf(const std::string& declarations) {
    TestPanel panel(".x { " + declarations + " }");
    EXPECT_THAT(panel.Sheet().Faults(), ElementsAre());
    return panel.Show(Make("x"))->Resolved();
}

TEST(StyleSheet, SelectorsMatchAndRank) {
    // The number is the flex-grow that has to win. Two classes outrank one even when the single
    // class comes later, so the sixth case gives 1. Where the rank is equal, the later rule wins,
    // so the last case gives 2.
    const std::pair<const char*, float> cases[] = {
        {".a.b { flex-grow: 1 } .a.z { flex-grow: 2 }", 1},
        {".page .a { flex-grow: 1 } .a .page { flex-grow: 2 }", 1},
        {".row>.a { flex-grow: 1 } .page > .a { flex-grow: 2 }", 1},
        {".z, :root .page > * > Label { flex-grow: 1 } .page .row Button { flex-grow: 2 }", 1},
        {".a:first-child:enabled { flex-grow: 1 } .a.b:last-child { flex-grow: 2 }", 1},
        {".a.b { flex-grow: 1 } .a { flex-grow: 2 } Label { flex-grow: 3 }", 1},
        {".b { flex-grow: 1 } .a { flex-grow: 2 }", 2},
    };
    for (const auto& [sheet, grow] : cases) {
        TestPanel panel(sheet);
        // The label is the first of two children, so :first-child matches it and :last-child does
        // not.
        const LabelRef label = Make<Label>("", "a b");
        panel.Show(Make("page", {Make("row", {label, Make()})}));
        EXPECT_EQ(label->Resolved().FlexGrow, grow) << sheet;
    }
}

TEST(StyleSheet, FollowsChangesOfClassStatePlaceAndInlineValues) {
    TestPanel panel(R"(.item { height: 10px; } .open .item { height: 20px; } .list .item:last-child { height: 30px; }
                       .list:hover .item { opacity: 0.5; } .item:active { rotate: 5deg; } .item:disabled { color: #f00; })");
    const ElementRef item = Make("item");
    const ElementRef list = panel.Show(Make("list", {item}));
    // The layout pass comes first, so that the style read afterwards reflects the change just
    // made.
    const auto style = [&] {
        panel.Layout();
        return item->Resolved();
    };
    // As an only child the item is also the last, so the :last-child rule applies. Adding a
    // sibling takes that away and leaves the plain 10px.
    EXPECT_EQ(style().Height, 30);
    list->Add(Make());
    EXPECT_EQ(style().Height, 10);
    list->AddClass("open");
    EXPECT_EQ(style().Height, 20);
    // An inline value beats every rule of the sheet until it is unset, after which the sheet's
    // 20px shows again.
    item->Style().Height(40);
    EXPECT_EQ(style().Height, 40);
    item->Style().Unset("height");
    EXPECT_EQ(style().Height, 20);

    // One press both hovers the list and activates the item.
    Pointer(PointerInput::Action::Down, {5, 5});
    EXPECT_EQ(std::pair(style().Opacity, style().Rotate), std::pair(0.5f, 5.0f));
    // The pointer is still down here. Disabling the list must end hover and press at once, and
    // must make the item inside it count as disabled too.
    list->SetEnabled(false);
    EXPECT_EQ(std::pair(style().Opacity, style().Rotate), std::pair(1.0f, 0.0f));
    EXPECT_EQ(style().TextColor, Red);
    Pointer(PointerInput::Action::Up, {5, 5});
}

TEST(StyleSheet, VariablesAndTextStylesAreInherited) {
    TestPanel panel(
        R"(:root { --accent: #f00; --edge: 2px solid var(--accent); } .tide { --accent: #00f; font-size: 30px; }
                       .ring { border: var(--edge); width: var(--unset, 7px); })");
    const ElementRef tinted = Make("ring");
    // An element without a class stands between the two, so values have to pass through it to
    // reach the inner one.
    const ElementRef tide = panel.Show(Make("tide", {Make("", {tinted})}));
    tide->Style().TextColor(Red);
    const ElementRef plain = panel.Show(Make("ring"));
    EXPECT_EQ(plain->Resolved().BorderLeftColor, Red);
    EXPECT_EQ(plain->Resolved().Width, 7);
    EXPECT_EQ(plain->Resolved().TextColor, Colors::White);
    // The accent inside --edge is looked up where the border is used, not where --edge is
    // declared. The same --edge is therefore red outside the tide element and blue within it.
    EXPECT_EQ(tinted->Resolved().BorderLeftColor, Blue);
    EXPECT_EQ(tinted->Resolved().FontSize, 30);
    EXPECT_EQ(tinted->Resolved().TextColor, Red);
}

TEST(StyleSheet, ShorthandsEqualTheirLongForms) {
    const std::pair<const char*, const char*> cases[] = {
        {"margin: 1px 2px 3px", "margin-top: 1px; margin-right: 2px; margin-bottom: 3px; margin-left: 2px"},
        {"inset: 5%", "top: 5%; right: 5%; bottom: 5%; left: 5%"},
        {"flex: 2", "flex-grow: 2; flex-shrink: 1; flex-basis: 0"},
        {"border: 2px solid rgb(255, 0, 0)", "border-width: 2px; border-color: #f00"},
        {"transform: translateY(4px) scale(-1, 1) rotate(9deg)", "translate: 0 4px; scale: -1 1; rotate: 9deg"},
        {"background: linear-gradient(to right, #f00, #fff, #00f), black",
         "background-color: #000; background-image: linear-gradient(90deg, #f00 0%, #fff 50%, #00f 100%)"},
        {"background-position: top", "background-position: 50% 0%"},
        {"color: color-mix(in srgb, #f00 25%, transparent)", "color: rgba(255, 0, 0, 0.25)"},
        {"aspect-ratio: 3 / 2", "aspect-ratio: 1.5"},
    };
    for (const auto& [brief, full] : cases) {
        EXPECT_TRUE(StyleOf(brief) == StyleOf(full)) << brief;
        // Guards the check above: if a shorthand and its long form were both ignored, they would
        // be equal too.
        EXPECT_FALSE(StyleOf(brief) == StyleOf("")) << brief;
    }
}

TEST(StyleSheet, ReportsEachFaultWithFileAndLineAndKeepsTheRest) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "Theme.css")
        << "@import \"part.css\";\n@import \"lost.css\";\n.x { height: 9px }\n.y {";
    // The two files import each other, so loading also has to end in spite of the circle. The
    // comment spans two lines to check that line numbers still count correctly after it.
    std::ofstream(folder.Path() / "part.css") << R"(/* a comment
        of two lines */ .x { colour: #fff;
        width: 12;
        opacity: 0.5; color: var(--typo);
        background-image: url("Art/Nothing"); }
        .x::after { opacity: 0 }
        @import "Theme.css";)";
    // The resource folders are shared state, so they are put back as soon as the sheet is loaded.
    const auto folders = Resources::Folders();
    Resources::SetFolders({folder.Path()});
    const CapturedLog log;
    const Panel panel(StyleSheet::Load("Theme"));
    Resources::SetFolders(folders);

    // The order counts as well: the imported file's faults precede those of the file importing it,
    // and the unset variable comes last.
    EXPECT_THAT(panel.Sheet().Faults(),
                ElementsAre(StartsWith("part.css:2: colour"), StartsWith("part.css:3: width"),
                            StartsWith("part.css:6: "), StartsWith("part.css:7: "), StartsWith("Theme.css:2: "),
                            StartsWith("Theme.css:4: "), "part.css:4: color: the variable --typo is not set"));
    EXPECT_THAT(panel.Sheet().MissingPictures(), ElementsAre("Art/Nothing"));
    const ElementRef element = panel.Root()->Add(Make("x"));
    Wait(10);
    // Opacity comes from the imported file and height from the importing one, so good declarations
    // survive next to faulty ones in both.
    EXPECT_EQ(element->Resolved().Opacity, 0.5f);
    EXPECT_EQ(element->Layout().Height, 9);
}

TEST(Transition, MovesFromWhatIsShownAndTurnsBackMidway) {
    TestPanel panel(R"(.card { width: 100px; color: #00f; transition: all 100ms linear; }
                       .pop { width: 0; color: #f00; transition: none; } .wide { width: 150px; })");
    const ElementRef inner = Make();
    const ElementRef card = panel.Show(Make("card pop", {inner}));
    EXPECT_FALSE(panel.IsAnimating());

    card->RemoveClass("pop");
    // A wait of 60 ms shows 50 ms of progress here: from 0 towards 100 the width stands at 50.
    // After the next change it starts from that 50 towards 150, so the same wait gives 100.
    Wait(60);
    EXPECT_NEAR(card->Layout().Width, 50, 0.01);
    EXPECT_NEAR(inner->Resolved().TextColor.R, 0.5, 0.01);
    card->AddClass("wide");
    Wait(60);
    EXPECT_NEAR(card->Layout().Width, 100, 0.01);
    Wait(60);
    EXPECT_EQ(card->Layout().Width, 150);
    EXPECT_EQ(inner->Resolved().TextColor, Blue);
    EXPECT_FALSE(panel.IsAnimating());
}

TEST(Layout, GapsIgnoreChildrenThatTakeNoRoom) {
    TestPanel panel(
        R"(.row { flex-direction: row; gap: 10px; width: 120px; height: 40px; padding: 5px; } .cell { flex: 1; }
                       .gone { display: none; } .cover { position: absolute; left: 50%; width: 50%; height: 100%; })");
    const ElementRef cover = Make("cover"), last = Make("cell");
    panel.Show(Make("row", {Make("gone"), cover, Make("cell"), last, Make("gone")}));
    // Padding leaves 110 of the 120, and the single gap between the two cells leaves 100, so each
    // gets 50. The last one starts at 5 + 50 + 10 = 65.
    EXPECT_EQ(last->Layout(), (Rect{65, 5, 50, 30}));
    // Percentages of an absolute child refer to the whole 120 by 40 box, padding included.
    EXPECT_EQ(cover->Layout(), (Rect{60, 0, 60, 40}));
}

TEST(Layout, ACaptionKeepsItsRoomWhenTheButtonGetsChildren) {
    TestPanel panel(
        "Button { align-self: start; flex-direction: row; } .dot { position: absolute; } .icon { width: 20px; }");
    const ButtonRef button = panel.Show(Make<Button>("CLAIM"));
    const float width = button->MeasureText("CLAIM").x;
    const auto widthWith = [&](ElementList children) {
        button->Refill(children);
        Wait(10);
        return button->Layout().Width;
    };
    // An absolute child adds nothing to the caption's width, while one in the flow adds its own
    // 20.
    EXPECT_FLOAT_EQ(widthWith({Make("dot")}), width);
    EXPECT_FLOAT_EQ(widthWith({Make("icon")}), width + 20);
    EXPECT_FLOAT_EQ(widthWith({}), width);
}

} // namespace
} // namespace Quenvarrith::Testing
