/*
 * Draws the hub's gear and trophy icons in code. Each public function makes a decoration element
 * and gives it a paint function, which runs when the element is painted. Positions are fractions
 * of the element, so the icons scale with the size set by their style classes.
 */
#include "ui/pages/home/home_icons.h"

#include "ui/kit/elements.h"
#include "ui/kit/widgets/sketch.h"

#include <cmath>

namespace Quenvarrith::HomeScreen {
namespace {

constexpr Color GearTeeth{0.55f, 0.75f, 1};
constexpr Color GearHub{0.08f, 0.1f, 0.18f};

// Walks once round the centre in 32 points, 11.25 degrees apart. In each group of four, points 1
// and 2 lie on the outer radius and points 0 and 3 on the inner one, which gives eight teeth with
// sloping sides.
void PaintGear(PaintContext& paint) {
    constexpr int Teeth = 8, PointsPerTooth = 4, Points = Teeth * PointsPerTooth;
    const Vec2 center = paint.At(0.5f, 0.5f);
    for (int i = 0; i < Points; ++i) {
        const bool onTooth = i % PointsPerTooth == 1 || i % PointsPerTooth == 2;
        const float angle = 2 * Pi * static_cast<float>(i) / Points;
        const Vec2 point = center + Vec2{std::cos(angle), std::sin(angle)} * paint.Width * (onTooth ? 0.48f : 0.36f);
        if (i == 0)
            paint.MoveTo(point);
        else
            paint.LineTo(point);
    }
    paint.ClosePath();
    paint.FillColor = GearTeeth;
    paint.Fill();

    // A new path is needed here, or the second fill would paint the teeth in the hub's colour as
    // well. The hub goes on last so that it lies on top.
    paint.BeginPath();
    paint.Circle(center, 0.15f * paint.Width);
    paint.FillColor = GearHub;
    paint.Fill();
}

// The outline is one closed shape, mirrored about x = 0.5: a point at 0.24 has its partner at
// 0.76. Keep both sides in step when changing it. The two half circles are the handles, stroked
// and not filled.
void PaintTrophy(PaintContext& paint) {
    Sketch sketch(paint);
    sketch
        .Shape({{0.24f, 0.1f},
                {0.76f, 0.1f},
                {0.7f, 0.42f},
                {0.56f, 0.56f},
                {0.56f, 0.72f},
                {0.7f, 0.8f},
                {0.7f, 0.9f},
                {0.3f, 0.9f},
                {0.3f, 0.8f},
                {0.44f, 0.72f},
                {0.44f, 0.56f},
                {0.3f, 0.42f}})
        .Fill();
    sketch.Pen(0.07f);
    sketch.Arc({0.24f, 0.26f}, 0.12f, 90, 270).Stroke();
    sketch.Arc({0.76f, 0.26f}, 0.12f, -90, 90).Stroke();
}

// Takes a plain function pointer, so a painter can't carry state and must draw from the context
// alone.
ElementRef Painted(std::string_view classes, void (*paint)(PaintContext&)) {
    const ElementRef icon = Ui::Decoration(classes);
    icon->OnPaint(paint);
    return icon;
}

} // namespace

ElementRef Gear() {
    return Painted("home-gear", PaintGear);
}

ElementRef Trophy() {
    return Painted("icon home-side-icon home-trophy", PaintTrophy);
}

} // namespace Quenvarrith::HomeScreen
