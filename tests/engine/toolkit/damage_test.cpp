// Drawing only what changed must leave the window as drawing all of it would.
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/gfx/gpu.h"
#include "engine/platform/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_object.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/label.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/scroll_view.h"
#include "engine/toolkit/text_field.h"
#include "support/engine/test_input.h"
#include "support/engine/test_window.h"

namespace Quenvarrith::Testing {
namespace {

// The window's size in pixels. Both panels take Height as their reference height, so areas
// measured in units can be compared with these numbers directly.
constexpr int Width = 640, Height = 360;
constexpr float FrameSeconds = 0.016f;

// The transitions last 60 to 80 ms, about four or five frames, so the picture goes on changing in
// frames where no test touches an element. Shadows and turned boxes also paint outside their
// layout rectangles, which a damaged area has to cover.
constexpr std::string_view PageStyles = R"(
    :root { color: #e8eefc; font-size: 16px; }
    .page { flex: 1; padding: 12px; gap: 10px; }
    .row { flex-direction: row; gap: 8px; align-items: center; }
    .tag { padding: 4px; background-color: #234; text-shadow: 0 2px 3px black; }
    .box { width: 40px; height: 40px; background-color: #48c; border-radius: 6px;
           transition: rotate 80ms linear, opacity 80ms linear, margin-left 60ms linear; }
    .red { background-color: #c33; }
    .big { width: 64px; height: 52px; }
    .moved { margin-left: 30px; }
    .turned { rotate: 25deg; }
    .faded { opacity: 0.35; }
    .shadowed { box-shadow: 0 10px 18px #f80c; }
    .gone { display: none; }
    .list { flex-direction: row; gap: 4px; min-height: 30px; }
    .item { padding: 4px 8px; background-color: #363; }
    .scroller { height: 90px; width: 260px; background-color: #111; }
    .line { padding: 2px; }
    TextField { width: 200px; height: 28px; background-color: #0006; }
)";

// The badge and the corner are translucent and lie over the page, so redrawing either means
// redrawing the page beneath it too.
constexpr std::string_view OverlayStyles = R"(
    .badge { position: absolute; padding: 6px; background-color: #a0a8; border-radius: 10px; color: #fff; }
    .badge.lit { background-color: #ff08; scale: 1.3; }
    .corner { position: absolute; right: 8px; bottom: 8px; padding: 4px; background-color: #222c; }
)";

// "big", "moved" and "gone" also shift the boxes that follow in the row, while "turned", "faded"
// and "shadowed" change how a box is painted and leave the layout alone.
constexpr const char* BoxClasses[] = {"red", "big", "moved", "turned", "faded", "shadowed", "gone"};
// The empty text and the long one make a label shrink to its padding or push its neighbours far
// along.
constexpr const char* Words[] = {"", "a", "resets in 4h 59m", "a much longer line of text than before", "12s", "OK"};

/// A page of every kind of change, an overlay over it, and a seeded hand that changes them.
class DamageTest : public testing::Test {
protected:
    DamageTest() {
        OpenTestWindow(Width, Height);
        page.SetClearColor(Color{0.05f, 0.06f, 0.1f, 1});
        const ElementRef body = page.Root()->Add(Make("page"));
        const ElementRef tagRow = body->Add(Make("row"));
        for (int tag = 0; tag < 4; ++tag)
            tags.push_back(tagRow->Add(Make<Label>("tag", "tag")));
        const ElementRef boxRow = body->Add(Make("row"));
        for (int box = 0; box < 5; ++box)
            boxes.push_back(boxRow->Add(Make("box")));
        list = body->Add(Make("list"));
        scroller = body->Add(Make<ScrollView>(ScrollAxis::Vertical, "scroller"));
        for (int line = 0; line < 12; ++line)
            scroller->Add(Make<Label>("Line " + std::to_string(line), "line"));
        field = body->Add(Make<TextField>());
        badge = overlay.Root()->Add(Make<Label>("new", "badge"));
        corner = overlay.Root()->Add(Make<Label>("5s", "corner"));
        // Runs once for each pass of a draw, when the window area is the part being drawn. A pass
        // over less than the whole window counts as partial; a pass after a frame's first shows
        // that the frame was split.
        sizes = FrameLoop::On(FrameLoop::Phase::DrawInterface, [this] {
            const Rect area = Gpu::WindowArea(Width, Height);
            partial += area.Width * area.Height < Width * Height;
            inParts += !FrameLoop::IsFirstPass();
        });
    }

    // Makes one random change. Class changes on boxes have two of the ten cases and so come up
    // twice as often as the others. A pick may also set what is already set, which leaves the
    // frame with nothing new to draw.
    void ChangeSomething() {
        switch (Pick(10)) {
        case 0: tags[Pick(tags.size())]->SetText(Words[Pick(std::size(Words))]); break;
        case 1:
        case 2: boxes[Pick(boxes.size())]->SetClass(BoxClasses[Pick(std::size(BoxClasses))], Pick(2)); break;
        case 3: list->Add(Make<Label>(Words[Pick(std::size(Words))], "item")); break;
        case 4:
            // Pick needs at least one choice: with a count of 0, count - 1 would wrap round to the
            // largest size_t.
            if (list->ChildCount() > 0)
                list->Child(static_cast<int>(Pick(list->ChildCount())))->Remove();
            break;
        case 5: scroller->SetOffset(static_cast<float>(Pick(120))); break;
        // Left and top reach to the last pixel of the window, so the badge often hangs over an
        // edge and its damage has to be cut to the window.
        case 6: badge->Style().Left(static_cast<float>(Pick(Width))).Top(static_cast<float>(Pick(Height))); break;
        case 7: badge->SetClass("lit", Pick(2)); break;
        case 8: boxes[Pick(boxes.size())]->Style().Translate(static_cast<float>(Pick(40)) - 20, 0); break;
        case 9: corner->SetText(Words[Pick(std::size(Words))]); break;
        }
    }

    /// Steps a frame and draws it as the window would: only what changed.
    static void StepAndDraw() {
        FrameLoop::Step(FrameSeconds);
        if (FrameLoop::DrawRequested())
            FrameLoop::Draw();
    }

    // Asks for a draw without naming an area, which repaints the whole window, and reads it back.
    // It takes no step, so animations stand where the last frame left them and the result can be
    // compared with that frame. The window keeps the full picture, so later partial draws build on
    // it.
    static Image DrawnWhole() {
        FrameLoop::RequestDraw();
        FrameLoop::Draw();
        return Gpu::Screenshot(Width, Height);
    }

    // Counts the pixels in which red, green or blue differ by more than 1, a tolerance for
    // rounding in blending; alpha is not compared. Both images must have the same size, as the
    // positions of the first are used to index the second.
    static int PixelsApart(const Image& a, const Image& b) {
        int apart = 0;
        for (std::size_t at = 0; at < a.Bytes.size(); at += Image::Channels)
            for (std::size_t channel = 0; channel < 3; ++channel)
                if (std::abs(a.Bytes[at + channel] - b.Bytes[at + channel]) > 1) {
                    ++apart;
                    // One differing channel is enough, so a pixel counts once.
                    break;
                }
        return apart;
    }

    // Both bounds of the distribution are inclusive, hence count - 1. The count must not be 0.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    // A unit is a pixel.
    Panel page{StyleSheet::Parse(PageStyles), Height};
    Panel overlay{StyleSheet::Parse(OverlayStyles), Height};
    std::vector<LabelRef> tags;
    std::vector<ElementRef> boxes;
    ElementRef list;
    ScrollViewRef scroller;
    TextFieldRef field;
    LabelRef badge, corner;
    // A fixed seed makes a failing frame come up again on the next run with the same standard
    // library.
    std::mt19937 random{20261229};
    /// Passes drawn, after the first, of frames drawn in several parts.
    int partial = 0, inParts = 0;
    // Declared last and so destroyed first, which ends the callback before the counters it writes
    // to are gone.
    Subscription sizes;
};

TEST_F(DamageTest, DrawingWhatChangedMatchesDrawingItAll) {
    // A rule that failed to parse would turn some of the changes into no change at all, and the
    // comparison would pass without having tried them.
    EXPECT_EQ(page.Sheet().Faults(), std::vector<std::string>{});
    EXPECT_EQ(overlay.Sheet().Faults(), std::vector<std::string>{});
    // Partial draws need a complete picture to be drawn over.
    DrawnWhole();
    // Compared after every frame, and after several frames drawn in part one over the other.
    for (const int framesApart : {1, 4}) {
        SCOPED_TRACE(framesApart);
        partial = inParts = 0;
        for (int frame = 1; frame <= 240; ++frame) {
            // None, one or two changes. The frames with none still have to draw running
            // transitions.
            for (std::size_t change = Pick(3); change > 0; --change)
                ChangeSomething();
            StepAndDraw();
            if (frame % framesApart != 0)
                continue;
            // Has to be read before DrawnWhole paints over the window. With framesApart at 4 it
            // holds what four frames in a row left, so an area missed in the first of them still
            // shows.
            const Image drawn = Gpu::Screenshot(Width, Height);
            ASSERT_EQ(PixelsApart(drawn, DrawnWhole()), 0) << "frame " << frame;
        }
        // If every frame were drawn whole, the pictures would match trivially; these counts prove
        // that the partial path was taken.
        EXPECT_GT(partial, 100) << "frames drawn in part";
        EXPECT_GT(inParts, 5) << "frames drawn in several parts";
    }
}

/// What the frames drawn while `steps` runs drew again: none for the whole window.
std::vector<std::optional<Rect>> AreasDrawnBy(const std::function<void()>& steps) {
    std::vector<std::optional<Rect>> areas;
    // Adds one entry for each pass, so a frame drawn in two parts gives two. The subscription is
    // local and ends with the function, so later draws are not recorded.
    const Subscription watching =
        FrameLoop::On(FrameLoop::Phase::DrawScene, [&] { areas.push_back(FrameLoop::DamagedArea()); });
    steps();
    return areas;
}

TEST_F(DamageTest, AChangeDrawsAroundItselfAndACaretOnlyItsField) {
    DrawnWhole();
    const auto areas = AreasDrawnBy([&] {
        tags[0]->SetText("longer words");
        StepAndDraw();
    });
    ASSERT_EQ(areas.size(), 1u);
    ASSERT_TRUE(areas[0]);
    EXPECT_TRUE(areas[0]->Overlaps(tags[0]->BoundsIn(*page.Root())));
    // The label's change may cost at most a quarter of the window.
    EXPECT_LT(areas[0]->Width * areas[0]->Height, Width * Height / 4);

    // Far apart, they are drawn in two passes; close together, in one.
    badge->Style().Left(Width - 60).Top(Height - 40);
    // Draws the badge's move before recording starts, so that only the new texts are counted next.
    StepAndDraw();
    const auto farApart = AreasDrawnBy([&] {
        tags[0]->SetText("short");
        badge->SetText("far");
        StepAndDraw();
    });
    EXPECT_EQ(farApart.size(), 2u);
    const auto together = AreasDrawnBy([&] {
        tags[0]->SetText("longer again");
        tags[1]->SetText("and its neighbour");
        StepAndDraw();
    });
    EXPECT_EQ(together.size(), 1u);

    ClickOn(field);
    // Uses up the damage done by taking the focus, which leaves the blinking caret as the only
    // thing to record.
    DrawnWhole();
    const auto blinks = AreasDrawnBy([] {
        // 80 frames of 16 ms are 1.28 seconds, long enough for the caret to change at least once.
        for (int frame = 0; frame < 80; ++frame)
            StepAndDraw();
    });
    ASSERT_GE(blinks.size(), 1u);
    const Rect box = field->BoundsIn(*page.Root());
    for (const std::optional<Rect>& blink : blinks) {
        ASSERT_TRUE(blink);
        EXPECT_TRUE(blink->Overlaps(box));
        EXPECT_LT(blink->Height, box.Height + 120);
    }
}

TEST_F(DamageTest, ANewSizeOrClearColourDrawsAll) {
    DrawnWhole();
    const auto areas = AreasDrawnBy([&] {
        tags[1]->SetText("x");
        StepAndDraw();
        OpenTestWindow(Width - 40, Height);
        StepAndDraw();
        page.SetClearColor(Colors::Black);
        StepAndDraw();
        OpenTestWindow(Width, Height);
        StepAndDraw();
    });
    ASSERT_EQ(areas.size(), 4u);
    EXPECT_TRUE(areas[0]) << "a label's change is drawn in part";
    // The resize, the new clear colour and the resize back each repaint everything, which an empty
    // optional stands for.
    for (std::size_t frame = 1; frame < areas.size(); ++frame)
        EXPECT_FALSE(areas[frame]) << frame;
    EXPECT_EQ(PixelsApart(Gpu::Screenshot(Width, Height), DrawnWhole()), 0);
}

TEST_F(DamageTest, TheLastingPictureTakesTheWindowsSizeAndReadingACornerLeavesIt) {
    DrawnWhole();
    EXPECT_EQ(Gpu::WindowPicture(), Vec2(Width, Height));
    OpenTestWindow(Width / 2, Height / 2);
    StepAndDraw();
    EXPECT_EQ(Gpu::WindowPicture(), Vec2(Width / 2, Height / 2)) << "It shrinks with the window.";

    const Image drawn = Gpu::Screenshot(Width / 2, Height / 2);
    // Reading a single pixel must neither resize the lasting picture nor alter it, as the next
    // partial draw goes over it.
    Gpu::Screenshot(1, 1);
    EXPECT_EQ(Gpu::WindowPicture(), Vec2(Width / 2, Height / 2));
    EXPECT_EQ(PixelsApart(Gpu::Screenshot(Width / 2, Height / 2), drawn), 0);
}

TEST_F(DamageTest, AScenePicturedInAnElementDrawsOnlyThatElementUnlessACameraFillsTheWindow) {
    Scene filmed(Scene::Clock::Real);
    Camera& camera = filmed.Root().Add<Camera>(48, 48);
    camera.SetPosition({0, 0, -5});
    filmed.Root().Add<MeshObject>(Mesh::Quad(), Material{Shading::Unlit, Colors::White, nullptr});
    const ElementRef figure = boxes[2];
    figure->Style().Picture(camera.Picture());
    // The scene moves by itself while the element's own style stays the same, so this signal is
    // what has the figure repainted.
    const Subscription showing = filmed.PicturesMoved.Connect([&] { figure->RepaintPicture(); });
    DrawnWhole();

    const auto step = [] {
        for (int frame = 0; frame < 10; ++frame)
            StepAndDraw();
    };
    const auto areas = AreasDrawnBy(step);
    ASSERT_EQ(areas.size(), 5u) << "a moving picture is drawn 30 times a second, in every other frame of 16 ms";
    const Rect box = figure->BoundsIn(*page.Root());
    for (const std::optional<Rect>& area : areas) {
        ASSERT_TRUE(area);
        EXPECT_TRUE(area->Overlaps(box));
        EXPECT_LE(area->Width, box.Width + 6) << "no more than the box and its smoothed edge";
        EXPECT_LE(area->Height, box.Height + 6);
    }
    EXPECT_EQ(PixelsApart(Gpu::Screenshot(Width, Height), DrawnWhole()), 0);

    // A camera made without a size draws to the window itself, behind the panels. All ten frames
    // are then drawn whole, instead of five in part.
    Scene behind(Scene::Clock::Real);
    behind.Root().Add<Camera>();
    const auto wholeAreas = AreasDrawnBy(step);
    EXPECT_EQ(wholeAreas.size(), 10u);
    for (const std::optional<Rect>& area : wholeAreas)
        EXPECT_FALSE(area);
}

} // namespace
} // namespace Quenvarrith::Testing
