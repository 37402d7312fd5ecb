/*
 * Draws scenes into a 400 by 400 test window and probes single pixels of the screenshot. The
 * fixture's Frame binds the window, clears it to black and wraps the drawing in Begin and End, so
 * blended colours can be worked out against black. Some tests also watch the counts of draw calls
 * and live GPU objects, to see that batching works and that nothing piles up.
 */
#include "engine/gfx/canvas.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/gfx/render_target.h"
#include "support/engine/test_window.h"

namespace Quenvarrith {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Black = Colors::Black;
constexpr Color White = Colors::White;

MATCHER_P(Looks, expected, "") {
    *result_listener << "which is " << arg.R << ", " << arg.G << ", " << arg.B << ", " << arg.A;
    const Color off = arg - expected;
    // The channel that is furthest off decides, alpha included, which leaves room for rounding to
    // bytes and for blending.
    return std::max({std::abs(off.R), std::abs(off.G), std::abs(off.B), std::abs(off.A)}) < 0.03f;
}

TexturePtr Swatch(Color color) {
    Image image(1, 1);
    image.SetPixel(0, 0, color);
    return Texture::FromImage(image);
}

class CanvasTest : public testing::Test {
protected:
    static constexpr int Size = 400;

    CanvasTest() { Testing::OpenTestWindow(Size, Size); }

    // The drawing uses canvas units while the screenshot is in pixels, so at scale 2 a point at 10
    // is probed at 20. The window is bound anew because a test may have left a render target
    // bound.
    Image Frame(const std::function<void()>& draw, float scale = 1) {
        Gpu::BindWindow(Size, Size);
        Gpu::Clear(Black);
        canvas.Begin(Size, Size, scale);
        draw();
        canvas.End();
        return Gpu::Screenshot(Size, Size);
    }

    Canvas canvas;
};

TEST_F(CanvasTest, ALargeTranslucentBoxHasRoundCornersCrispEdgesAndNoSeams) {
    const Image image = Frame(
        [&] {
            // At scale 2 the box spans 10.2 to 370.2 pixels. The probes expect clean edges at 10
            // and 370, so it must be snapped to whole pixels, not blended along its sides.
            canvas.FillBox({5.1f, 5.1f, 180, 180}, {.TopLeft = 30}, White.WithAlpha(0.5f));
        },
        2);
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_THAT(image.Pixel(15, 15), Looks(Black));
    EXPECT_THAT(image.Pixel(9, 200), Looks(Black));
    EXPECT_THAT(image.Pixel(370, 200), Looks(Black));
    // Starts below the rounded corner, whose radius is 60 pixels. Pieces that overlapped would
    // show as 0.75 and a gap as 0, so an even 0.5 proves there are no seams.
    for (int y = 70; y < 370; ++y)
        for (int x = 10; x < 370; ++x)
            ASSERT_NEAR(image.Pixel(x, y).R, grey.R, 0.01f) << x << ", " << y;
}

TEST_F(CanvasTest, DrawsGradientsBordersAndShadows) {
    const Image image = Frame([&] {
        canvas.FillBox({0, 0, 200, 20}, {}, Gradient{.Degrees = 90, .Stops = {{0, Red}, {0.5f, Green}, {1, Blue}}});
        canvas.FillBox(
            {0, 30, 100, 100}, {},
            Gradient{.Kind = Gradient::Shape::Radial, .Radius = {0.5f, 0.5f}, .Stops = {{0.2f, Red}, {1, Blue}}});
        canvas.DrawBorder({200, 30, 100, 100}, {}, {.Left = {4, Red}, .Bottom = {2, Green}});
        // The shadow covers x from 70 to 170 but is left out beneath its own box, so 149 stays
        // black while 155 is white.
        canvas.DrawShadow({50, 200, 100, 100}, {}, {.Offset = {20, 0}, .Blur = 8, .Tint = White});
        canvas.DrawShadow({250, 200, 100, 100}, {}, {.Spread = 10, .Tint = Red, .Inset = true});
    });
    // The grey of 0.27 at x 172 is the tail of a Gaussian with a deviation of 4, half the blur,
    // taken 2.5 pixels past the shadow's edge at 170.
    const struct {
        int X, Y;
        Color Expected;
    } probes[] = {{0, 5, Red},       {100, 5, Green},   {199, 5, Blue},    {52, 82, Red},
                  {2, 32, Blue},     {203, 30, Red},    {204, 80, Black},  {299, 128, Green},
                  {250, 127, Black}, {149, 250, Black}, {155, 250, White}, {172, 250, {0.27f, 0.27f, 0.27f, 1}},
                  {179, 250, Black}, {249, 250, Black}, {259, 250, Red},   {260, 250, Black}};
    for (const auto& probe : probes)
        EXPECT_THAT(image.Pixel(probe.X, probe.Y), Looks(probe.Expected)) << probe.X << ", " << probe.Y;
}

TEST_F(CanvasTest, ClipsTransformsAndOpacitiesNestAndUnwind) {
    const Image image = Frame([&] {
        canvas.PushClip({0, 0, 300, 300}, CornerRadii::All(60));
        // Mirrors x to 200 - x, so the next clip covers -200 to 200 on screen. Together with the
        // outer clip that leaves 0 to 200 across and 0 to 250 down.
        canvas.PushTransform(Affine::Translation({200, 0}) * Affine::Scaling({-1, 1}));
        canvas.PushClip({0, 0, 400, 250});
        canvas.PushOpacity(0.5f);
        canvas.FillBox({-500, -500, 1000, 1000}, {}, Red);
        // The mirror puts this at x 210 to 250, inside the outer clip but outside the inner one.
        EXPECT_FALSE(canvas.IsVisible({-50, 0, 40, 40}));
        // The pops mirror the pushes in reverse order. The green bar drawn afterwards lies beyond
        // the 300 pixel clip, so it shows only if that clip is really gone.
        canvas.PopOpacity();
        canvas.PopClip();
        canvas.PopTransform();
        canvas.PopClip();
        canvas.PushTransform(Affine::Translation({350, 350}) * Affine::Rotation(45));
        canvas.FillBox({0, -5, 40, 10}, {}, Green);
        canvas.PopTransform();
    });
    EXPECT_THAT(image.Pixel(199, 249), Looks(Color{0.5f, 0, 0, 1}));
    EXPECT_THAT(image.Pixel(200, 100), Looks(Black));
    EXPECT_THAT(image.Pixel(100, 250), Looks(Black));
    EXPECT_THAT(image.Pixel(8, 8), Looks(Black));
    // This point is about 28 pixels along the diagonal from (350, 350), within the bar's length of
    // 40.
    EXPECT_THAT(image.Pixel(370, 370), Looks(Green));
}

TEST_F(CanvasTest, CentresCapitalsInTheirLine) {
    for (const FontFamily family : {FontFamily::Heading, FontFamily::Text}) {
        const TextLayout text("H", {.Family = family, .Size = 100});
        const Image image = Frame([&] { canvas.DrawText(text, {0, 0}, {}); }, 2);
        std::vector<int> inkedRows;
        for (int y = 0; y < Size; ++y)
            if (image.Pixel(26, y).R > 0.5f)
                inkedRows.push_back(y);
        // Makes sure that the probed column runs through a stem of the letter; the crossbar alone
        // would ink far fewer rows.
        ASSERT_GT(inkedRows.size(), 100u);
        // The empty rows above the letter must equal those below it, give or take one. The
        // layout's height is doubled because the frame is drawn at scale 2.
        EXPECT_NEAR(inkedRows.front(), text.Size().y * 2 - 1 - inkedRows.back(), 1);
    }
}

TEST_F(CanvasTest, BatchesAPageOfCardsWithoutChangingWhatLiesOnTop) {
    const std::array pictures{Swatch(Red), Swatch(Green), Swatch(Blue)};
    const TextLayout label("7", {.Size = 6});
    const long before = Gpu::DrawCalls();
    // Every card stacks a box, two pictures, a smaller box and a label, 2000 drawings in all, and
    // neighbouring cards use different pictures. Ten draw calls are allowed, so the batching must
    // cross these changes.
    const Image image = Frame([&] {
        for (int card = 0; card < 400; ++card) {
            const Vec2 at(card % 20 * 20, card / 20 * 20);
            canvas.FillBox({at.x, at.y, 20, 20}, {}, White);
            canvas.DrawPicture({at.x, at.y, 10, 10}, {}, pictures[card % 3]);
            canvas.DrawPicture({at.x, at.y, 6, 6}, {}, pictures[(card + 1) % 3]);
            canvas.FillBox({at.x, at.y, 2, 2}, {}, Black);
            canvas.DrawText(label, at + 10.0f, {.Tint = Black});
        }
    });
    EXPECT_LE(Gpu::DrawCalls() - before, 10);
    const std::array colors{Red, Green, Blue};
    for (int card = 0; card < 400; ++card) {
        // Steps along the card's diagonal: 1 falls in the black box, 4 in the small picture and 8
        // in the large one. The label starts at 10 and covers none of them.
        const auto pixel = [&](int along) { return image.Pixel(card % 20 * 20 + along, card / 20 * 20 + along); };
        ASSERT_THAT(pixel(1), Looks(Black)) << card;
        ASSERT_THAT(pixel(4), Looks(colors[(card + 1) % 3])) << card;
        ASSERT_THAT(pixel(8), Looks(colors[card % 3])) << card;
    }
}

TEST_F(CanvasTest, ADrawingThatChangesInEveryFrameStaysRightAndTakesBoundedRoom) {
    Gpu::BindWindow(Size, Size); // The window's own picture is not the canvas's.
    const int objects = Gpu::LiveObjects();
    for (int frame = 0; frame < 60; ++frame) {
        Painter painter;
        painter.StrokeColor = Green;
        painter.LineWidth = 8;
        for (int row = 0; row < 20; ++row)
            painter.Polyline({{0, row * 20 + 5}, {400 + frame, row * 20 + 5}});
        painter.Stroke();
        const Image image = Frame([&] { canvas.Draw(painter.TakeDrawing(), {0, 0}); });
        ASSERT_THAT(image.Pixel(390, 385), Looks(Green)) << frame;
        ASSERT_THAT(image.Pixel(390, 395), Looks(Black)) << frame;
    }
    EXPECT_LE(Gpu::LiveObjects() - objects, 6) << "three buffers, a shader and at most two pages";
}

TEST_F(CanvasTest, ShowsARenderTargetUprightWithItsTransparency) {
    // Lets the canvas create its lasting GPU objects before they are counted, so the comparison at
    // the end sees just what the target used.
    Frame([&] { canvas.FillBox({0, 0, 1, 1}, {}, Red); });
    const int objects = Gpu::LiveObjects();
    {
        RenderTarget target(40, 40);
        target.Bind();
        // Begin and End are called directly, as Frame would bind the window instead of the target.
        canvas.Begin(40, 40, 1);
        canvas.FillBox({0, 0, 40, 20}, {}, Red.WithAlpha(0.5f));
        canvas.End();
        // The colour comes back at full red with alpha 0.5, not darkened by its alpha.
        EXPECT_THAT(target.ReadPixels().Pixel(5, 5), Looks(Red.WithAlpha(0.5f)));

        const Image image = Frame([&] {
            canvas.FillBox({0, 0, 40, 40}, {}, Blue);
            canvas.DrawPicture({0, 0, 40, 40}, {}, target.Picture());
            // Takes the top 40 percent of the picture, which lies wholly in the red half, and
            // stretches it over the square. Red as grey is about 0.3, and half of that over black
            // gives the 0.15 expected near the bottom.
            canvas.DrawPicture({50, 0, 40, 40}, {}, target.Picture(), {.Source = {0, 0, 1, 0.4f}, .Greyscale = 1});
        });
        EXPECT_THAT(image.Pixel(5, 5), Looks(Color{0.5f, 0, 0.5f, 1}));
        // The lower half of the target was left transparent, so blue here and purple above also
        // prove that the picture is not upside down.
        EXPECT_THAT(image.Pixel(5, 35), Looks(Blue));
        EXPECT_THAT(image.Pixel(55, 35), Looks(Color{0.15f, 0.15f, 0.15f, 1}));
    }
    // The target was destroyed at the end of the block, and its GPU objects must have gone with
    // it.
    EXPECT_EQ(Gpu::LiveObjects(), objects);
}

} // namespace
} // namespace Quenvarrith
