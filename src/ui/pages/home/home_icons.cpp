#include "ui/pages/home/home_icons.h"

#include "engine/toolkit/paint_context.h"
#include "ui/kit/elements.h"

#include <cmath>

namespace Quenvarrith::HomeScreen {
namespace {

constexpr Color GearHub{0.08f, 0.1f, 0.18f};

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
    paint.FillColor = paint.Style.TextColor;
    paint.Fill();

    paint.BeginPath();
    paint.Circle(center, 0.15f * paint.Width);
    paint.FillColor = GearHub;
    paint.Fill();
}

void PaintTrophy(PaintContext& paint) {
    paint.FillColor = paint.StrokeColor = paint.Style.TextColor;
    paint.Polygon({paint.At(0.24f, 0.1f), paint.At(0.76f, 0.1f), paint.At(0.7f, 0.42f), paint.At(0.56f, 0.56f),
                   paint.At(0.56f, 0.72f), paint.At(0.7f, 0.8f), paint.At(0.7f, 0.9f), paint.At(0.3f, 0.9f),
                   paint.At(0.3f, 0.8f), paint.At(0.44f, 0.72f), paint.At(0.44f, 0.56f), paint.At(0.3f, 0.42f)});
    paint.Fill();

    paint.LineWidth = 0.07f * paint.Width;
    const auto handle = [&paint](float x, float fromDegrees) {
        paint.BeginPath();
        paint.Arc(paint.At(x, 0.26f), 0.12f * paint.Width, fromDegrees, fromDegrees + 180);
        paint.Stroke();
    };
    handle(0.24f, 90);
    handle(0.76f, -90);
}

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
