/*
 * Checks how elements are linked, how long they live, and when their callbacks and scheduled tasks
 * run. An ElementRef does not keep its element alive: the tree or a Kept does, and an element with
 * neither goes at the end of the frame. That delay is what lets a callback remove its own page and
 * still use its element. Wait and Step end frames, so most cases check once before and once after
 * them.
 */
#include <cmath>
#include <gmock/gmock.h>

#include "engine/core/frame_loop.h"
#include "engine/toolkit/button.h"
#include "support/engine/test_panel.h"

namespace Quenvarrith::Testing {
namespace {

using testing::ElementsAre;

TEST(Element, BuildsATreeThatCanBeQueriedAndReordered) {
    TestPanel panel;
    // Extra spaces in the class list are ignored, and null children, as in the list below, are
    // skipped.
    const ElementRef a = Make("item  first "), b = Make("item"), c = Make("item");
    const ElementRef list = panel.Show(Make("list", {nullptr, a, b, nullptr, c}));
    b->SetName("middle");
    EXPECT_THAT(a->Classes(), ElementsAre("item", "first"));
    EXPECT_EQ(panel.Root()->FindNamed("middle"), b);
    EXPECT_EQ(c->Closest("list"), list);
    EXPECT_FALSE(list->Find("missing"));

    a->BringToFront();
    // Inserting an element that is already a child moves it: b, c, a becomes c, b, a.
    list->Insert(0, c);
    EXPECT_THAT(list->FindAll("item"), ElementsAre(c, b, a));

    a->SetUserData(1), b->SetUserData(3), c->SetUserData(2);
    list->SortChildren([](const Element& x, const Element& y) { return *x.UserData<int>() < *y.UserData<int>(); });
    EXPECT_THAT(list->Children(), ElementsAre(a, c, b));
    // Asking for another type than the one stored gives null, not a conversion.
    EXPECT_EQ(a->UserData<float>(), nullptr);
    // The list is the parent of a, so this would close a loop in the tree.
    EXPECT_THROW(a->Add(list), std::logic_error);
}

TEST(Element, WithoutAParentLastsUntilTheFrameEndsUnlessKept) {
    TestPanel panel;
    const ElementRef moved = Make(), inner = Make();
    const ElementRef page = panel.Show(Make("", {moved, inner}));
    const ElementRef neverAdded = Make();
    Kept<> kept = inner;

    page->Remove();
    // Given a new parent in the same frame, it is no longer an orphan when the frame ends, and it
    // survives the page.
    panel.Root()->Add(moved);
    EXPECT_TRUE(page);
    Wait(10);
    EXPECT_FALSE(page);
    EXPECT_FALSE(neverAdded);
    EXPECT_TRUE(moved);
    // Kept alive by itself, although the page that was its parent has been destroyed.
    ASSERT_TRUE(inner);
    EXPECT_FALSE(inner->Parent());

    kept = {};
    Wait(10);
    EXPECT_FALSE(inner);
}

TEST(Element, EndsWhatItOwnsWhileItsTreeIsStillWhole) {
    // Its destructor looks at the tree, so the count of 2 shows that owned objects end before the
    // element loses its children.
    struct PageState {
        PageState(ElementRef root, int& childrenAtEnd) : Root(root), ChildrenAtEnd(childrenAtEnd) {}
        ~PageState() { ChildrenAtEnd = Root->ChildCount(); }
        ElementRef Root;
        int& ChildrenAtEnd;
    };
    TestPanel panel;
    Signal<> signal;
    int calls = 0, childrenAtEnd = 0;
    const ElementRef page = panel.Show(Make("", {Make(), Make()}));
    page->Own<PageState>(page, childrenAtEnd);
    page->Own(signal.Connect([&] { ++calls; }));
    // Guard ties the function to the page: it can still be called once the page is gone, but then
    // does nothing.
    const std::function<void(int)> reply = page->Guard([&](int amount) { calls += amount; });

    for (int round = 0; round < 2; ++round) {
        signal.Emit();
        reply(10);
        panel.Root()->Clear();
        Wait(10);
    }
    // The first round adds 1 from the signal and 10 from the reply. The second, after the page's
    // end, adds nothing.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(childrenAtEnd, 2);
}

TEST(Element, MayRemoveItsPageFromItsOwnCallbacks) {
    TestPanel panel("Button { height: 50px; }");
    // Five ways to be called by an element, each of them in the middle of work the panel is doing
    // on it.
    const std::function<void(const ButtonRef&, std::function<void()>)> hooks[] = {
        [](const ButtonRef& button, auto action) { button->OnPress(action); },
        [](const ButtonRef& button, auto action) { button->On(EventType::PointerDown, action); },
        [](const ButtonRef& button, auto action) { button->On(EventType::Attach, action); },
        [](const ButtonRef& button, auto action) { button->Every(0, action); },
        [](const ButtonRef& button, auto action) { button->OnGeometry(action); },
    };
    for (const auto& hook : hooks) {
        const ButtonRef button = Make<Button>("GO");
        std::string seenAfterwards;
        hook(button, [&, button] {
            // Takes the button out of the tree while its own callback runs; reading its text
            // afterwards needs it alive until the frame ends.
            panel.Root()->Clear();
            seenAfterwards += button->Text();
        });
        panel.Show(Make("", {button}));
        Pointer(PointerInput::Action::Down, {10, 10});
        Pointer(PointerInput::Action::Up, {10, 10});
        // Exactly one "GO": even the task repeated at every pass does not run again once its page
        // is removed.
        EXPECT_EQ(seenAfterwards, "GO");
        EXPECT_FALSE(button);
    }
}

TEST(Element, HearsOfAttachmentAndGeometryButNotOfReordering) {
    TestPanel panel(".box { height: 20px; }");
    std::string heard;
    const ElementRef box = Make("box");
    box->On(EventType::Attach, [&] { heard += "attach "; });
    box->On(EventType::Detach, [&] { heard += "detach "; });
    box->OnFirstGeometry([&] { heard += "first "; });
    box->OnGeometry([&] { heard += std::to_string(static_cast<int>(box->Layout().Y)) + " "; });
    // Before the first layout there is no size, and NaN says so.
    EXPECT_TRUE(std::isnan(box->Layout().Width));

    const ElementRef page = panel.Show(Make("", {box, Make("box")}));
    Wait(30);
    box->BringToFront();
    Wait(10);
    page->Remove();
    // Going behind the other box moves it down by 20 without a detach or attach. Detach is heard
    // during Remove, with no frame in between.
    EXPECT_EQ(heard, "attach first 0 20 detach ");
}

TEST(Scheduler, TasksWaitForAttachmentAndAreSuspendedWhileDetachedOrPaused) {
    TestPanel panel;
    const Kept<> element = Make();
    int once = 0, repeats = 0;
    element->After(100, [&] { ++once; });
    const Task repeating = element->Every(30, [&] { ++repeats; });
    // None of this counts, as the tasks' clocks start with the attachment.
    Wait(500);
    panel.Root()->Add(element);
    Wait(60);
    EXPECT_EQ(repeats, 2);

    element->Remove();
    Wait(500);
    panel.Root()->Add(element);
    repeating.Pause();
    // The single task has run for 60 ms before the removal and 30 after it, so it is still 10
    // short of its 100.
    Wait(30);
    EXPECT_EQ(once, 0);
    Wait(10);
    EXPECT_EQ(once, 1);

    repeating.Resume();
    // Ten seconds at once bring one run, the third, and the 20 ms that follow are too few for
    // another.
    FrameLoop::Step(10); // Missed runs are not made up for.
    Wait(20);
    EXPECT_EQ(repeats, 3);
    repeating.Cancel();
    // A cancelled task cannot be resumed.
    repeating.Resume();
    Wait(200);
    EXPECT_EQ(std::pair(once, repeats), std::pair(1, 3));
}

TEST(Scheduler, RunsTheEarliestFirstAndLeavesNewTasksForTheNextPass) {
    TestPanel panel;
    const ElementRef root = panel.Root();
    std::string order;
    root->After(200, [&] { order += "c"; });
    root->After(100, [&] {
        order += "b";
        root->Schedule([&] { order += "d"; });
    });
    root->Schedule([&] { order += "a"; });
    FrameLoop::Step(1);
    EXPECT_EQ(order, "abc");
    // The new task is due at once, but it waits for another pass, so the loop must not sleep.
    EXPECT_EQ(FrameLoop::NextWake(), 0);
    Wait(10);
    EXPECT_EQ(order, "abcd");
}

} // namespace
} // namespace Quenvarrith::Testing
