/*
 * Turns fractions of an element into paint coordinates and gathers them in the context's path. The
 * shape methods return the sketch so that pieces can be chained, and Stroke or Fill then draws
 * what was gathered. Pen and Ink write straight into the context, so they stay in force for later
 * shapes until they are set again.
 */
#include "ui/kit/widgets/sketch.h"

#include <cmath>

namespace Quenvarrith {

Sketch::Sketch(PaintContext& paint) : paint(paint) {
    Ink(paint.Style.TextColor);
}

void Sketch::Pen(float width, LineCap cap, LineJoin join) {
    paint.LineWidth = width * paint.Height;
    paint.Cap = cap;
    paint.Join = join;
}

void Sketch::Ink(Color color) {
    paint.FillColor = paint.StrokeColor = color;
}

// Needs at least one point, which is where the piece starts. A single point adds no line and only
// sets the start for Arc or Then.
Sketch& Sketch::Line(Points points) {
    paint.MoveTo(At(*points.begin()));
    for (const Vec2* point = points.begin() + 1; point != points.end(); ++point)
        paint.LineTo(At(*point));
    return *this;
}

Sketch& Sketch::Then(Points points) {
    for (const Vec2& point : points)
        paint.LineTo(At(point));
    return *this;
}

Sketch& Sketch::Arc(Vec2 center, float radius, float from, float to) {
    paint.Arc(At(center), radius * paint.Width, from, to);
    return *this;
}

Sketch& Sketch::Shape(Points corners) {
    Line(corners);
    paint.ClosePath();
    return *this;
}

Sketch& Sketch::Box(const Rect& box) {
    return Shape({box.Position(), {box.Right(), box.Y}, {box.Right(), box.Bottom()}, {box.X, box.Bottom()}});
}

Sketch& Sketch::Circle(Vec2 center, float radius) {
    paint.Circle(At(center), radius * paint.Width);
    return *this;
}

Sketch& Sketch::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    paint.MoveTo(At(center) - Vec2(0, outerRadius * paint.Width));
    // Odd corners lie on the inner radius. Five points give ten corners, 36 degrees apart, the
    // first of them set before the loop. Both axes use the width, so the star stays regular in a
    // box that is not square.
    for (int corner = 1; corner < 2 * points; ++corner) {
        const float angle = Pi * static_cast<float>(corner) / static_cast<float>(points);
        const float radius = (corner % 2 == 0 ? outerRadius : innerRadius) * paint.Width;
        paint.LineTo(At(center) + radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    paint.ClosePath();
    return *this;
}

void Sketch::Stroke() {
    paint.Stroke();
    // Without a new path, the next stroke or fill would draw this shape again.
    paint.BeginPath();
}

void Sketch::Fill() {
    paint.Fill();
    paint.BeginPath();
}

} // namespace Quenvarrith
