/*
 * Drives single widgets with simulated touches, keys and waiting, without a whole client around
 * them. The gliding row has a fixture of its own, whose presses begin at one fixed point so that
 * offsets can be worked out by hand. The other tests build what they need, show it and count the
 * callbacks, which also proves that a touch did not fire twice or where it should not.
 */
#include "support/client/kit_test.h"

#include "ui/kit/widgets/bar_frame.h"
#include "ui/kit/widgets/glide.h"
#include "ui/kit/widgets/link_button.h"
#include "ui/kit/widgets/text_box.h"
#include "ui/kit/widgets/toast.h"

namespace Quenvarrith::Testing {
namespace {

using namespace Ui;

/// A row 1000 wide in an area 400 wide.
class GlideRow : public KitTest {
protected:
    // The members are built in the order they are declared, each from the ones above it, so item
    // and glide are ready here. With 1000 in a 400 wide area the offset ends at 600.
    GlideRow() {
        item->Style().Width(1000).Height(60);
        glide.Width = 1000;
    }

    // Leaves the pointer down, so each test decides when and where to lift it.
    void Drag(float by) {
        Pointer(Action::Down, Start);
        Pointer(Action::Move, Start + Vec2(by, 0));
    }

    static constexpr Vec2 Start{300, 130};
    int taps = 0;
    ElementRef item = El("item");
    ElementRef area = Show(El("", {El("", {item})}));
    Glide& glide = area->Own<Glide>(area, area->Child(0), "item", "held", [this](ElementRef) { ++taps; });
};

// A move of 10 still counts as a tap and one of 11 does not, so taps reaches 1 in the first round
// and stays there in the second.
TEST_F(GlideRow, APressIsATapUntilItPassesTheSlop) {
    for (const float by : {10.0f, 11.0f}) {
        Drag(by);
        EXPECT_EQ(item->HasClass("held"), by == 10);
        Pointer(Action::Up, Start + Vec2(by, 0));
        Wait(20);
        EXPECT_EQ(taps, 1);
        EXPECT_FALSE(item->HasClass("held"));
    }
}

TEST_F(GlideRow, StretchesPastAnEndAndSpringsBack) {
    Drag(200);
    // Pulled 200 past the start, the row gives way by 30 only.
    EXPECT_NEAR(glide.Offset(), -30, 0.01f);
    Wait(100);
    Pointer(Action::Up, Start);
    Wait(1500);
    EXPECT_EQ(glide.Offset(), 0);
}

TEST_F(GlideRow, GlidesAfterAFlickButNotAfterARest) {
    Drag(-50);
    Wait(100);
    Pointer(Action::Up, Start);
    Wait(500);
    EXPECT_EQ(glide.Offset(), 50);
    // The rest left the offset at 50. This flick adds 250, which makes 300, and the glide carries
    // the row on to its end at 600.
    DragPointer(Start, Start - Vec2(250, 0));
    Wait(4000);
    EXPECT_EQ(glide.Offset(), 600);
}

class Widgets : public KitTest {};

TEST_F(Widgets, TheBarsSlantedPanelsWorkItsButtons) {
    int backs = 0, homes = 0;
    const ElementRef title = El("");
    const ButtonRef home = Home([&] { ++homes; });
    const ElementRef bar = El("top-bar", {Back([&] { ++backs; }), title, El("grow"), home});
    title->Style().Set("position", "absolute").Place({100, 10, 100, 40});
    BarFrame::Apply(bar, title, home);
    Show(bar, {0, 0, 1280, 60});

    // The left panel's side runs from 240.8 at the top to 218 at the bottom.
    for (const auto& [point, expected] :
         {std::pair{Vec2(238, 2), 1}, {Vec2(222, 58), 1}, {Vec2(216, 58), 2}, {ScreenCenter(Find("btn-back")), 3}}) {
        // At a height of 58 the slanted side is near 218.8, so 222 misses the button and the count
        // stays at 1, while 216 hits it and makes 2.
        TapAt(point);
        EXPECT_EQ(backs, expected) << point.x;
    }
    // A press that begins on the left panel and leaves the bar must let go of the button without
    // going back; the final count of 3 confirms it.
    DragPointer({150, 30}, {150, 300});
    EXPECT_FALSE(Find("btn-icon-held"));

    TapAt({1278, 30});
    home->SetEnabled(false);
    TapAt({1278, 30});
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(backs, 3);
}

TEST_F(Widgets, TextBoxesAndLinksWorkWithoutAWebPage) {
    int submits = 0;
    const TextBoxRef box = Show(Make<TextBox>(TextBox::Kind::Code, "Code", 6));
    box->OnSubmitted([&] { ++submits; });
    box->Activate();
    Wait(20);
    // The box takes 6 characters, so the last two are dropped while typing.
    TypeText("12345678");
    PressKey(Key::Enter);
    EXPECT_EQ(box->Value(), "123456");
    EXPECT_EQ(submits, 1);
    box->Clear();
    EXPECT_EQ(box->Value(), "");

    ClickOn(Show(Make<LinkButton>("TERMS", "btn", "https://example.org/terms")));
    EXPECT_EQ(device.Links, std::vector<std::string>{"https://example.org/terms"});
}

TEST_F(Widgets, ASecondToastKeepsItsWholeTimeAndAnEmptyOneSaysNothing) {
    const Weak<Toast> toast = Show(Make<Toast>(1000));
    toast->Say("First.");
    Wait(800);
    // Said at 800, this toast lasts until 1800: it is still shown at 1200 and gone at 1900. The
    // empty text after it must neither replace nor hide it.
    toast->Say("Second.");
    toast->Say("");
    Wait(400);
    EXPECT_TRUE(toast->IsShown()) << "The first one's time is over, not the second's.";
    EXPECT_EQ(toast->Text(), "Second.");
    Wait(700);
    EXPECT_FALSE(toast->IsShown());
}

} // namespace
} // namespace Quenvarrith::Testing
