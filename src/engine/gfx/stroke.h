// Turns lines into the area that a pen covers along them.
#pragma once

#include "engine/gfx/painter.h"

namespace Quenvarrith {

struct Pen {
    float Width = 1;
    LineJoin Join = LineJoin::Miter;
    LineCap Cap = LineCap::Butt;
};

/// Points along an arc, both ends included, close enough to look round on a dense screen. Angles are in radians.
Contour ArcPoints(Vec2 center, float radius, float from, float sweep);

/// Adds overlapping pieces that all wind the same way, so that the non-zero rule unites them.
void AddStroke(std::vector<Contour>& pieces, std::vector<Vec2> points, bool closed, const Pen& pen);

} // namespace Quenvarrith
