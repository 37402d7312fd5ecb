/*
 * Drives labels, text fields, scroll views and sliders through a panel with simulated pointer,
 * wheel and key input, then checks the state a user would see. Layout and animation move on with
 * frames, so Wait comes between a change and a check that depends on either. The scrolling cases
 * share a view 300 units high filled with rows of 100, which makes the expected offsets plain
 * sums: the row count times 100, less 300.
 */
#include <gmock/gmock.h>

#include "engine/core/frame_loop.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/scroll_view.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text_field.h"
#include "support/engine/test_panel.h"

namespace Quenvarrith::Testing {
namespace {

using Action = PointerInput::Action;
constexpr int Finger = 1;

TEST(Label, KnowsWhenItsTextIsCutOff) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ten little words", "", false},
        {"ten little words", "height: 20px", true},
        {"ten little words", "white-space: nowrap; text-overflow: ellipsis", true},
        {"ten little words", "white-space: nowrap; text-overflow: shrink", false},
        {"far too many little words", "white-space: nowrap; text-overflow: shrink", true},
        {"achievement", "font-size: 14px", false},
        {"achievement", "font-size: 14px; text-transform: uppercase", true},
        {"achievement", "font-size: 14px; text-transform: uppercase; text-overflow: shrink", false},
    };
    // Each case gets a panel of its own because the style under test is part of its sheet. The
    // same 85px are enough or not depending on wrapping, height, letter case and shrinking.
    for (const auto& [text, style, cut] : cases) {
        TestPanel panel(std::string("Label { width: 85px; ") + style + " }");
        EXPECT_EQ(panel.Show(Make<Label>(text))->IsCutOff(), cut) << text << ", " << style;
    }
}

TEST(Label, ReadsTagsOnlyWhenAsked) {
    TestPanel panel("Label { align-self: start; text-transform: uppercase; }");
    const LabelRef label = panel.Show(Make<Label>("<color=#ff0000>hit</color>"));
    EXPECT_GT(label->Layout().Width, 100);
    label->SetRichText(true);
    // The width is that of the last layout, so a frame has to pass before the label is as narrow
    // as "HIT", without its tags.
    Wait(10);
    EXPECT_FLOAT_EQ(label->Layout().Width, label->MeasureText("HIT").x);
}

TEST(TextField, EditsByCharactersWithinItsLength) {
    TestPanel panel;
    const TextFieldRef field = panel.Show(Make<TextField>());
    int submits = 0;
    field->On(EventType::Submit, [&] { ++submits; });
    field->SetMaxLength(5);
    // Nothing has the focus yet, so this text must not reach the field.
    TypeText("unheard");
    ClickOn(field);
    TypeText("añ€\ncdef");
    // The limit counts characters, not bytes: five fit here, though they take eight bytes in
    // UTF-8. The line break has become a space, and "def" is dropped.
    EXPECT_EQ(field->Value(), "añ€ c");

    // Two steps left put the caret behind the third character, which Backspace then removes.
    PressKey(Key::Left), PressKey(Key::Left), PressKey(Key::Backspace);
    EXPECT_EQ(field->Value(), "añ c");
    // Selects from the caret back to the start, cuts "añ", and pastes it behind what is left, "
    // c".
    PressKey(Key::Home, true), PressKey(Key::X, false, true), PressKey(Key::End), PressKey(Key::V, false, true);
    EXPECT_EQ(field->Value(), " cañ");
    // Typing replaces the selection, and Delete at the end of the text has nothing to remove.
    PressKey(Key::A, false, true), TypeText("z"), PressKey(Key::Delete), PressKey(Key::Enter);
    EXPECT_EQ(field->Value(), "z");
    EXPECT_EQ(submits, 1);
}

TEST(TextField, TakesTheFocusByTabAndLosesItToAPressElsewhere) {
    TestPanel panel;
    const TextFieldRef first = panel.Show(Make<TextField>()), second = panel.Show(Make<TextField>());
    first->Focus();
    PressKey(Key::Tab);
    EXPECT_EQ(panel.Focused(), second);
    DragPointer({600, 600}, {600, 600});
    EXPECT_FALSE(panel.Focused());
}

class Scrolling : public testing::Test {
protected:
    Scrolling() {
        Fill(10);
        panel.Show(view);
    }

    // Replaces all rows; every new button adds to the same count, so a test sees that a press
    // happened but not on which row.
    void Fill(int rows) {
        view->Clear();
        for (int row = 0; row < rows; ++row)
            view->Add(Make<Button>())->OnPress([this] { ++presses; });
    }

    TestPanel panel{"ScrollView { width: 224px; height: 300px; } Button { width: 100px; height: 100px; }"};
    ScrollViewRef view = Make<ScrollView>();
    int presses = 0;
};

TEST_F(Scrolling, TheOffsetIsClampedAndSurvivesARefill) {
    Input::Push(WheelInput{{50, 50}, {0, 3}});
    Wait(10);
    Fill(20);
    Wait(10);
    // Three notches of the wheel scrolled 120 units, and the offset lasted through the moment when
    // the refill had emptied the view.
    EXPECT_EQ(view->Child(0)->WorldBounds().Y, -120);
    Fill(30);
    view->ScrollToEnd();
    EXPECT_EQ(view->Offset(), 2700);
    Fill(8);
    Wait(10);
    EXPECT_EQ(view->Offset(), 500);

    // Each call starts from the offset the one before left. Row 6 is already in view at 500, row 1
    // lies above and is aligned to the top, and row 4, ending at 500, is aligned to the bottom:
    // 500 - 300 = 200.
    for (const auto& [row, offset] : {std::pair(6, 500), std::pair(1, 100), std::pair(4, 200)}) {
        view->ScrollTo(view->Child(row));
        EXPECT_EQ(view->Offset(), offset);
    }
}

TEST_F(Scrolling, ADragFlingsInsteadOfClickingAndComesToRest) {
    // Without a finger the drag does not scroll. It starts and ends on the third row, so it counts
    // as a press.
    DragPointer({50, 290}, {50, 210});
    EXPECT_EQ(std::pair(view->Offset(), presses), std::pair(0.0f, 1));
    DragPointer({50, 290}, {50, 210}, Finger);
    Wait(5000);
    EXPECT_NEAR(view->Offset(), 80 + 400, 20); // 800 units a second, slowing to 0.135 of that in each second.
    EXPECT_EQ(presses, 1);

    DragPointer({50, 210}, {50, 290}, Finger);
    DragPointer({50, 50}, {50, 50}, Finger);
    EXPECT_EQ(presses, 1) << "a tap on moving content only stops it";
    // Five units are too short for a drag, so this still presses the button.
    DragPointer({50, 50}, {50, 55}, Finger);
    EXPECT_EQ(presses, 2);
}

TEST_F(Scrolling, StretchesPastTheEndAndSpringsBack) {
    view->Elasticity = 0.08f;
    view->DragsWithMouse = true;
    Pointer(Action::Down, {50, 50});
    Pointer(Action::Move, {50, 250});
    // The pointer went 200 units beyond the start, but the content follows with growing resistance
    // and stays under 75.
    EXPECT_THAT(view->Offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-75)));
    Pointer(Action::Up, {50, 250});
    Wait(1000);
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(Scrolling, AStripTakesAnOffsetBeforeItIsAttached) {
    const ScrollViewRef strip = Make<ScrollView>(ScrollAxis::Horizontal);
    strip->Add({Make<Button>(), Make<Button>(), Make<Button>()});
    // No layout exists yet to clamp against, so 500 is kept until the strip is shown and then cut
    // to 300 - 224 = 76.
    strip->SetOffset(500);
    panel.Show(strip);
    Wait(10);
    EXPECT_EQ(strip->Child(0)->WorldBounds().X, 224 - 300);
}

TEST_F(Scrolling, ASliderInsideKeepsItsDragAndReportsEachNewValue) {
    const SliderRef slider = Make<Slider>(10, 14, 99);
    view->Insert(0, slider);
    std::vector<int> values;
    slider->OnChange([&](int value) { values.push_back(value); });
    // Setting the value from code is not reported. Nor is the start of the drag, as the middle of
    // the track is 12 already; the reports begin at 11.
    slider->SetValue(12);
    DragPointer({112, 16}, {-50, -100}, Finger);
    PressKey(Key::Right);
    EXPECT_THAT(values, testing::ElementsAre(11, 10, 11));
    // The finger also went up 116 units, which would have scrolled the view had it taken the drag.
    EXPECT_EQ(view->Offset(), 0);
}

} // namespace
} // namespace Quenvarrith::Testing
