/*
 * Collects lines, arcs and curves as pieces of a path, flattened to points as they are added, and
 * turns them into coloured drawings. `Fill` and `Stroke` leave the path in place, so one path can
 * be given both; `BeginPath` clears it. Both end in `Paint`, which measures and hashes the
 * contours and appends to the list that `TakeDrawing` hands over.
 */
#include "engine/gfx/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/gfx/hash.h"
#include "engine/gfx/stroke.h"

namespace Quenvarrith {

namespace {

constexpr float MostCurveSteps = 128;

/// 0 to 360: how far the angle must grow to get from one to the other.
float Sweep(float fromDegrees, float toDegrees) {
    const float difference = toDegrees - fromDegrees;
    // From 350 to 10 the difference is -340, which gives 20. A full turn or more either way counts
    // as 360.
    return std::abs(difference) >= 360 ? 360 : difference < 0 ? difference + 360 : difference;
}

} // namespace

void Painter::BeginPath() {
    path.clear();
}

void Painter::MoveTo(Vec2 point) {
    path.push_back({{point}});
}

/// Also makes sure that the last piece of the path is open.
Vec2 Painter::CurrentPoint(Vec2 otherwise) {
    if (path.empty())
        MoveTo(otherwise);
    else if (path.back().Closed)
        MoveTo(path.back().Points.front());
    return path.back().Points.back();
}

void Painter::LineTo(Vec2 point) {
    if (path.empty())
        return MoveTo(point);
    // Called for opening a new piece after a closed one; the point it returns is not needed.
    CurrentPoint(point);
    path.back().Points.push_back(point);
}

void Painter::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, ArcDirection direction) {
    // Anticlockwise measures the opposite way and negates: from 10 to 350 gives -20.
    const float sweep =
        direction == ArcDirection::Clockwise ? Sweep(fromDegrees, toDegrees) : -Sweep(toDegrees, fromDegrees);
    for (const Vec2 point : ArcPoints(center, radius, Radians(fromDegrees), Radians(sweep)))
        LineTo(point);
}

void Painter::QuadraticCurveTo(Vec2 control, Vec2 end) {
    // A quadratic curve is the cubic whose controls lie two thirds of the way from each end to the
    // single control.
    BezierCurveTo(glm::mix(CurrentPoint(control), control, 2 / 3.0f), glm::mix(end, control, 2 / 3.0f), end);
}

void Painter::BezierCurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    const Vec2 start = CurrentPoint(firstControl);
    // Zero when the control points are evenly spaced on a straight line, where one step is enough.
    // A bend of 100 takes 40 steps, and from 1024 on the limit of 128 holds, which also keeps an
    // infinite bend from the cast.
    const float bend = glm::length(start - 2.0f * firstControl + secondControl) +
                       glm::length(firstControl - 2.0f * secondControl + end);
    const int steps = bend > 0 ? static_cast<int>(std::min(std::ceil(4 * std::sqrt(bend)), MostCurveSteps)) : 1;
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        const float u = 1 - t;
        LineTo(u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * end);
    }
}

void Painter::ClosePath() {
    if (!path.empty())
        path.back().Closed = true;
}

void Painter::Polyline(std::initializer_list<Vec2> points) {
    if (points.size() > 0)
        path.push_back({points});
}

void Painter::Polygon(std::initializer_list<Vec2> points) {
    if (points.size() > 0)
        path.push_back({points, true});
}

void Painter::Circle(Vec2 center, float radius) {
    path.push_back({ArcPoints(center, radius, 0, Radians(360.0f)), true});
}

void Painter::Fill() {
    std::vector<Contour> contours;
    for (const Subpath& subpath : path)
        if (subpath.Points.size() > 2)
            contours.push_back(subpath.Points);
    Paint(std::move(contours), FillColor);
}

void Painter::Stroke() {
    if (LineWidth <= 0)
        return;
    std::vector<Contour> pieces;
    for (const Subpath& subpath : path)
        AddStroke(pieces, subpath.Points, subpath.Closed, {LineWidth, Join, Cap});
    Paint(std::move(pieces), StrokeColor);
}

void Painter::Paint(std::vector<Contour> contours, Color color) {
    // Starts inside out, so that without any points the test at the end fails and nothing is
    // drawn.
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most = -least;
    std::uint64_t hash = 0;
    for (const Contour& contour : contours) {
        // Tells apart the same points split into different contours. The colour is left out, so
        // shapes that differ only in colour share a hash.
        hash = MixHash(hash, {static_cast<float>(contour.size())});
        for (const Vec2 point : contour) {
            // Sizes are not numbers before the first layout.
            if (!std::isfinite(point.x + point.y))
                return;
            least = glm::min(least, point);
            most = glm::max(most, point);
            hash = MixHash(hash, {point.x, point.y});
        }
    }
    if (least.x < most.x && least.y < most.y)
        drawing.push_back({std::move(contours), color, {least.x, least.y, most.x - least.x, most.y - least.y}, hash});
}

Drawing Painter::TakeDrawing() {
    return std::exchange(drawing, {});
}

} // namespace Quenvarrith
