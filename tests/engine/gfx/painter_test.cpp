/*
 * Draws shapes with a painter, rasterises the first drawing it gives back and compares the covered
 * area with the one worked out by geometry. Outlines are laid down first and become drawings on
 * Fill or Stroke, so a case ends with one of these. Sizes that are not numbers must leave no
 * drawing at all.
 */
#include "engine/gfx/painter.h"

#include <cmath>
#include <functional>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/gfx/coverage.h"

namespace Quenvarrith {
namespace {

void StrokeCorner(Painter& painter) {
    painter.Polyline({{0, 0}, {40, 0}, {40, 40}});
    painter.Stroke();
}

// With strokes 10 wide, the crossing lines cover 400 + 400 less the shared 100. The two legs of
// the corner cover 775 because they overlap by 25, which the mitre adds again outside; round joins
// and caps add five quarter circles of radius 5 instead. The parabola fills two thirds of its
// control triangle of 1800.
TEST(Painter, CoversTheAreaThatGeometryPredicts) {
    const struct {
        const char* Name;
        std::function<void(Painter&)> Paint;
        float Area;
    } cases[] = {
        {"concave",
         [](Painter& p) {
             p.Polygon({{0, 0}, {20, 10}, {40, 0}, {20, 30}});
             p.Fill();
         },
         400},
        {"overlap",
         [](Painter& p) {
             p.Circle({0, 0}, 20);
             p.Circle({0, 0}, 10);
             p.Fill();
         },
         Pi * 400},
        {"hole",
         [](Painter& p) {
             p.Circle({0, 0}, 20);
             p.MoveTo({10, 0});
             p.Arc({0, 0}, 10, 360, 0, ArcDirection::CounterClockwise);
             p.Fill();
         },
         Pi * 300},
        {"sector through zero",
         [](Painter& p) {
             p.MoveTo({0, 0});
             p.Arc({0, 0}, 30, 315, 45);
             p.Fill();
         },
         Pi * 900 / 4},
        {"parabola",
         [](Painter& p) {
             p.MoveTo({0, 0});
             p.QuadraticCurveTo({30, 60}, {60, 0});
             p.Fill();
         },
         1200},
        {"crossing strokes",
         [](Painter& p) {
             p.Polyline({{-20, 0}, {20, 0}});
             p.Polyline({{0, 20}, {0, -20}});
             p.Stroke();
         },
         700},
        {"ring",
         [](Painter& p) {
             p.Circle({0, 0}, 20);
             p.Stroke();
         },
         Pi * 400},
        {"mitre", StrokeCorner, 800},
        {"round join and caps",
         [](Painter& p) {
             p.Join = LineJoin::Round;
             p.Cap = LineCap::Round;
             StrokeCorner(p);
         },
         775 + Pi * 25 * 1.25f},
    };
    for (const auto& c : cases) {
        Painter painter;
        painter.LineWidth = 10;
        c.Paint(painter);
        // At a scale of 1.5 a unit square counts 1.5 * 1.5 = 2.25 times, which the next step
        // divides out. If nothing was drawn, at() throws instead of reading past the end.
        const Coverage coverage = Coverage::OfShape(painter.TakeDrawing().at(0), 1.5f);
        const float area = std::accumulate(coverage.Values.begin(), coverage.Values.end(), 0) / 255.0f / 2.25f;
        EXPECT_NEAR(area, c.Area, c.Area * 0.003f) << c.Name;
    }
}

TEST(Painter, PaintsNothingFromSizesThatAreNotNumbers) {
    Painter painter;
    painter.Polygon({{0, 0}, {NAN, 0}, {5, 5}});
    painter.Circle({0, 0}, NAN);
    painter.Fill();
    painter.Stroke();
    EXPECT_TRUE(painter.TakeDrawing().empty());
}

} // namespace
} // namespace Quenvarrith
