/*
 * Follows pointer events from the press to the click: which element is picked, in which order
 * listeners hear of it, and what a capture or a drag changes. The fixture's elements write their
 * class into one string as they are clicked, so a single comparison checks both the receivers and
 * their order. Reading that string through Heard empties it for the next step.
 */
#include <gtest/gtest.h>

#include "engine/toolkit/button.h"
#include "support/engine/test_panel.h"

namespace Quenvarrith::Testing {
namespace {

using Action = PointerInput::Action;

// The left box covers x from 0 to 100 and the right one from 100 to 200; beyond that, up to 300,
// there is only the outer one.
class Events : public testing::Test {
protected:
    Events() {
        for (const ElementRef& element : {outer, left, right})
            element->OnClick([this, element] { heard += element->Classes()[0] + " "; });
        panel.Show(outer);
    }

    std::string Heard() { return std::exchange(heard, {}); }

    TestPanel panel{R"(.outer { flex-direction: row; width: 300px; height: 100px; } .left, .right { width: 100px; })"};
    ElementRef left = Make("left");
    ElementRef right = Make("right");
    // Built from left and right, so it must be declared after them.
    ElementRef outer = Make("outer", {left, right});
    std::string heard;
};

TEST_F(Events, TrickleDownThenBubbleUntilStopped) {
    const Listener hook = outer->On(
        EventType::Click, [&] { heard += "hook "; }, EventPhase::TrickleDown);
    ClickOn(left);
    EXPECT_EQ(Heard(), "hook left outer ");
    hook.Remove();
    left->OnClick([](Event& event) { event.StopPropagation(); });
    ClickOn(left);
    // Stopping the event keeps it from the parent, while the element's earlier listener still
    // hears it.
    EXPECT_EQ(Heard(), "left ");
}

TEST_F(Events, AClickNeedsPressAndReleaseOnOneEnabledElement) {
    DragPointer({50, 50}, {150, 50});
    // Pressed on one box and released on the other, the click goes to the parent they share.
    EXPECT_EQ(Heard(), "outer ");
    DragPointer({50, 50}, {500, 50});
    Pointer(Action::Down, {50, 50}, 1);
    Pointer(Action::Cancel, {50, 50}, 1);
    left->SetEnabled(false);
    ClickOn(left);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Events, ACaptorGetsThePointerAndADragCancelsTheClick) {
    outer->On(EventType::PointerDown, [&](Event& event) { outer->CapturePointer(event.PointerId); });
    outer->On(EventType::PointerUp, [&](Event& event) { heard += event.Target == outer ? "up " : "stray "; });
    outer->On(EventType::CaptureLost, [&] { heard += "lost "; });
    DragPointer({50, 50}, {57, 50});
    // The capture brings the release to the outer element, yet after 7 units of movement the click
    // still starts at the left box. After 20 units there is no click.
    EXPECT_EQ(Heard(), "up lost left outer ");
    DragPointer({50, 50}, {70, 50});
    EXPECT_EQ(Heard(), "up lost ");
    Pointer(Action::Down, {50, 50});
    outer->Remove();
    Pointer(Action::Up, {50, 50});
    // Removal ends the capture at once, and the later release finds nobody.
    EXPECT_EQ(Heard(), "lost ");
}

TEST_F(Events, PickingFollowsTransformsClipsAndVisibility) {
    right->Style().Translate(250, 0).Scale(0.5f, 0.5f);
    panel.Layout();
    // Moved to 350..450 and halved about its centre, 400, it spans 375..425.
    EXPECT_EQ(right->WorldBounds(), (Rect{375, 25, 50, 50}));
    EXPECT_EQ(panel.Pick({400, 50}), right);
    EXPECT_FALSE(panel.Pick({400, 10}));

    outer->Style().Set("overflow", "hidden");
    left->SetVisible(false);
    panel.Layout();
    // The outer box ends at 300 and now clips the moved one.
    EXPECT_FALSE(panel.Pick({400, 50}));
    EXPECT_EQ(panel.Pick({50, 50}), outer);
    outer->SetPickable(false);
    EXPECT_FALSE(panel.Pick({50, 50}));
}

TEST_F(Events, AButtonTakesClicksAndSubmitsForItself) {
    const ButtonRef button = left->Add(Make<Button>("GO"));
    button->OnPress([&] { heard += "pressed "; });
    panel.SetReferenceHeight(360);
    ClickOn(button);
    button->Send(EventType::Submit);
    // Neither "left" nor "outer" is heard, so the button keeps the click from its parents.
    EXPECT_EQ(Heard(), "pressed pressed ");
    EXPECT_EQ(panel.Root()->Layout(), (Rect{0, 0, 640, 360}));
}

} // namespace
} // namespace Quenvarrith::Testing
