// Records anti-aliased vector drawings. Needs no GL context.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace Quenvarrith {

enum class LineJoin { Miter, Round };
enum class LineCap { Butt, Round };
enum class ArcDirection { Clockwise, CounterClockwise };

/// A closed polygon.
using Contour = std::vector<Vec2>;

/// One fill or stroke: the area that its contours enclose by the non-zero rule.
struct PaintedShape {
    std::vector<Contour> Contours;
    Color Tint;
    Rect Bounds;
    /// Equal for equal contours, so that a shape is rasterised once however often it is painted.
    std::uint64_t Hash = 0;
};

/// What a painter painted, in order. Keep it between frames and hand it to `Canvas::Draw`.
using Drawing = std::vector<PaintedShape>;

/// y grows downwards; angles are in degrees, 0 pointing right and growing clockwise.
class Painter {
public:
    Color FillColor{0, 0, 0, 1};
    Color StrokeColor{0, 0, 0, 1};
    float LineWidth = 1;
    LineJoin Join = LineJoin::Miter;
    LineCap Cap = LineCap::Butt;

    /// Forgets the path, which `Fill` and `Stroke` keep.
    void BeginPath();
    void MoveTo(Vec2 point);
    void LineTo(Vec2 point);
    /// Joined by a line to the path so far.
    void Arc(Vec2 center, float radius, float fromDegrees, float toDegrees,
             ArcDirection direction = ArcDirection::Clockwise);
    void QuadraticCurveTo(Vec2 control, Vec2 end);
    void BezierCurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);
    void ClosePath();

    /// Adds an open run of lines, a closed one or a circle as a separate piece of the path.
    void Polyline(std::initializer_list<Vec2> points);
    void Polygon(std::initializer_list<Vec2> points);
    void Circle(Vec2 center, float radius);

    /// By the non-zero rule.
    void Fill();
    /// Blends once, even where the path crosses itself.
    void Stroke();

    /// Hands over everything painted so far.
    Drawing TakeDrawing();

private:
    struct Subpath {
        std::vector<Vec2> Points;
        bool Closed = false;
    };

    Vec2 CurrentPoint(Vec2 otherwise);
    void Paint(std::vector<Contour> contours, Color color);

    std::vector<Subpath> path;
    Drawing drawing;
};

} // namespace Quenvarrith
