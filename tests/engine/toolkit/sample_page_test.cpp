/*
 * Runs a whole sample page the way the window would, stepping time and drawing only on request. It
 * checks what the page shows, how rarely it has to be drawn, and that rebuilding it leaves no
 * elements or graphics objects behind. The number of draws within a span of time is the main
 * measure, so a needless repaint fails a case just as a missing one does.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/gfx/gpu.h"
#include "engine/toolkit/label.h"
#include "engine/toolkit/panel.h"
#include "support/common/test_files.h"
#include "support/engine/sample_page.h"
#include "support/engine/test_input.h"
#include "support/engine/test_window.h"

namespace Quenvarrith::Testing {
namespace {

class SamplePage : public testing::Test {
protected:
    SamplePage() { OpenTestWindow(); }

    /// Steps frames as the window does, and counts those that were drawn.
    static int DrawnIn(int milliseconds) {
        // Steps are 50 ms long, so 500 ms are ten chances to draw.
        int drawn = 0;
        for (int passed = 0; passed < milliseconds; passed += 50) {
            FrameLoop::Step(0.05);
            if (FrameLoop::DrawRequested()) {
                FrameLoop::Draw();
                ++drawn;
            }
        }
        return drawn;
    }

    // Initialised in this order, each from the one before, and all of them before the constructor
    // opens the window.
    Panel panel{SampleStyles()};
    ElementRef page = panel.Root()->Add(BuildSamplePage());
    LabelRef echo = page->Find("echo")->As<Label>();
};

TEST_F(SamplePage, IsDrawnAndAnswersInputAtBothSizes) {
    EXPECT_EQ(panel.Sheet().Faults(), std::vector<std::string>{});
    for (const int height : {720, 1440}) {
        const int width = height * 16 / 9;
        OpenTestWindow(width, height);
        ClickOn(page->Find("claim"));
        EXPECT_EQ(echo->Text(), "Claimed");
        ClickOn(page->Find("level"));
        ClickOn(page->Find("say"));
        // Selecting all first replaces the text left by the round at the other size.
        PressKey(Key::A, false, true), TypeText("Hello"), PressKey(Key::Enter), PressKey(Key::Left, true);
        EXPECT_EQ(echo->Text(), "Hello");
        DrawnIn(200);
        FrameLoop::Draw();

        const Image picture = Gpu::Screenshot(width, height);
        EXPECT_TRUE(picture.SavePng(ProgramFolder() / ("toolkit-sample-" + std::to_string(height) + ".png")));
        // The bar's cyan edge is two units thick to the pixel.
        const int scale = height / 720;
        // At 720 the edge covers rows 74 and 75, at 1440 rows 148 to 151. The rows on either side
        // must be dark, so a blurred or shifted edge fails.
        for (int y = 72 * scale; y < 78 * scale; ++y) {
            const bool onEdge = y >= 74 * scale && y < 76 * scale;
            EXPECT_NEAR(picture.Pixel(width / 2, y).G, onEdge ? 0.82 : 0.08, 0.06) << "row " << y << " of " << height;
        }
    }
}

TEST_F(SamplePage, DrawsOnlyWhatChangesAndSleepsUntilTheNextTimer) {
    EXPECT_EQ(DrawnIn(500), 1);
    // With no timer pending, the next wake is infinitely far off.
    EXPECT_TRUE(std::isinf(FrameLoop::NextWake()));

    // None of the next three steps changes what is seen, so no draw may follow. The timer has used
    // 0.5 of its 2 seconds by the next check.
    echo->SetText("Ready");
    page->AddClass("unstyled");
    Input::Push(PointerInput{PointerInput::Action::Move, {5, 5}});
    echo->After(2000, [this] { echo->SetText("Later"); });
    EXPECT_EQ(DrawnIn(500), 0);
    EXPECT_NEAR(FrameLoop::NextWake(), 1.5, 1e-6);
    EXPECT_EQ(DrawnIn(2000), 1);

    echo->SetDisplayed(false);
    EXPECT_EQ(DrawnIn(100), 1);
    // Moving an element that is not displayed needs no draw.
    echo->Style().Translate(4, 0);
    EXPECT_EQ(DrawnIn(100), 0);
}

TEST_F(SamplePage, LeavesNothingBehindAfterAThousandBuilds) {
    DrawnIn(50);
    // Counted after a first draw, so that what the page needs just once is part of the baseline.
    const std::pair before(LiveElementCount(), Gpu::LiveObjects());
    for (int build = 1; build <= 1000; ++build) {
        panel.Root()->Refill({BuildSamplePage()});
        // Ends the frame, which is when the replaced page is destroyed.
        Wait(10);
        if (build % 250 == 0)
            FrameLoop::Draw();
    }
    FrameLoop::Draw();
    EXPECT_EQ(std::pair(LiveElementCount(), Gpu::LiveObjects()), before);
}

} // namespace
} // namespace Quenvarrith::Testing
