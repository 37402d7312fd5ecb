/*
 * Builds a stroke from simple convex pieces: a rectangle for each line, a wedge at each corner and
 * a disc at each round end. They may overlap, since `AddConvex` winds them all the same way and
 * the non-zero rule then sees one area. Neighbouring points that coincide are merged first,
 * because a line without length has no direction for `Offset`.
 */
#include "engine/gfx/stroke.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Quenvarrith {

namespace {

constexpr float FullTurn = 2 * Pi;
/// How far a chord may stray from its arc.
constexpr float Flatness = 0.02f;
constexpr float MostArcSteps = 512;
/// A sharper corner than this, in pen widths, is cut off square.
constexpr float MiterLimit = 10;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Coincide(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < 1e-3f;
}

/// Half the pen's width, at a right angle to the line.
Vec2 Offset(Vec2 from, Vec2 to, const Pen& pen) {
    const Vec2 direction = glm::normalize(to - from);
    return Vec2(-direction.y, direction.x) * (pen.Width / 2);
}

void AddConvex(std::vector<Contour>& pieces, Contour piece) {
    float area = 0;
    // Adds up the triangles that fan out from the first point, which gives twice the signed area.
    // Pieces of opposite winding would cancel out where they overlap.
    for (std::size_t i = 2; i < piece.size(); ++i)
        area += Cross(piece[i - 1] - piece[0], piece[i] - piece[0]);
    if (area < 0)
        std::reverse(piece.begin(), piece.end());
    pieces.push_back(std::move(piece));
}

/// Fills the wedge that two lines leave open on the outside of their corner.
void AddJoin(std::vector<Contour>& pieces, Vec2 corner, Vec2 before, Vec2 after, const Pen& pen) {
    const float turn = std::atan2(Cross(before, after), glm::dot(before, after));
    // `Offset` points to the right of travel as seen on screen. In a right turn that is the
    // inside, so the wedge goes to the other side.
    if (turn > 0) {
        before = -before;
        after = -after;
    }
    Contour wedge;
    // The miter's tip lies half a pen width divided by this cosine from the corner, 1.41 halves at
    // a right angle. Turns beyond about 168 degrees are cut off, which also keeps a reversal from
    // dividing by almost zero.
    const float halfCosine = std::cos(turn / 2);
    if (pen.Join == LineJoin::Round)
        wedge = ArcPoints(corner, pen.Width / 2, std::atan2(before.y, before.x), turn);
    else if (halfCosine * MiterLimit > 1)
        wedge = {corner + before, corner + (before + after) / (2 * halfCosine * halfCosine), corner + after};
    else
        wedge = {corner + before, corner + after};
    wedge.push_back(corner);
    AddConvex(pieces, std::move(wedge));
}

} // namespace

Contour ArcPoints(Vec2 center, float radius, float from, float sweep) {
    // A chord over the angle a strays by about radius * a * a / 8. At radius 16 a full turn wants
    // 62.8 steps, so it gets 63.
    const float wanted = std::ceil(std::abs(sweep) * std::sqrt(std::abs(radius) / (8 * Flatness)));
    const int steps = wanted > 1 ? static_cast<int>(std::min(wanted, MostArcSteps)) : 1;
    Contour points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = from + sweep * step / steps;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

void AddStroke(std::vector<Contour>& pieces, std::vector<Vec2> points, bool closed, const Pen& pen) {
    if (points.size() < 2)
        return;
    points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
    // A full circle has no seam even when it was not closed.
    if (points.size() > 2 && Coincide(points.front(), points.back())) {
        // Kept, the repeated point would give the closing line no length.
        points.pop_back();
        closed = true;
    }
    // Points that all coincide with the first leave just one: no lines, but still a dot if the
    // caps are round.
    const std::size_t count = points.size();
    closed = closed && count > 1;
    const auto at = [&](std::size_t index) { return points[index % count]; };
    const std::size_t lines = closed ? count : count - 1;
    for (std::size_t i = 0; i < lines; ++i) {
        const Vec2 offset = Offset(at(i), at(i + 1), pen);
        AddConvex(pieces, {at(i) + offset, at(i + 1) + offset, at(i + 1) - offset, at(i) - offset});
        if (closed || i + 1 < lines)
            AddJoin(pieces, at(i + 1), offset, Offset(at(i + 1), at(i + 2), pen), pen);
    }
    if (!closed && pen.Cap == LineCap::Round)
        for (const Vec2 end : {points.front(), points.back()})
            AddConvex(pieces, ArcPoints(end, pen.Width / 2, 0, FullTurn));
}

} // namespace Quenvarrith
