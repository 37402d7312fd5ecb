// Draws the strokes and fills of a small icon, in fractions of its element's size and in its text colour.
#pragma once

#include "engine/toolkit/paint_context.h"

namespace Quenvarrith {

class Sketch {
public:
    using Points = std::initializer_list<Vec2>;

    explicit Sketch(PaintContext& paint);

    /// Widths of lines are fractions of the height, and radii fractions of the width.
    void Pen(float width, LineCap cap = LineCap::Butt, LineJoin join = LineJoin::Miter);
    void Ink(Color color);

    // These add to the path. Angles are in degrees, clockwise from the right.
    /// Starts a new piece of the path.
    Sketch& Line(Points points);
    Sketch& Then(Points points);
    Sketch& Arc(Vec2 center, float radius, float from, float to);
    Sketch& Shape(Points corners);
    Sketch& Box(const Rect& box);
    Sketch& Circle(Vec2 center, float radius);
    /// With its first point straight up.
    Sketch& Star(Vec2 center, float outerRadius, float innerRadius, int points);

    // These draw the path and forget it.
    void Stroke();
    void Fill();

private:
    Vec2 At(Vec2 fractions) const { return paint.At(fractions.x, fractions.y); }

    PaintContext& paint;
};

} // namespace Quenvarrith
