/*
 * Derives new boxes from a rounded box by moving its edges or changing its radii. Each passes
 * through `Fitted`, so that no radius exceeds half the shorter side.
 */
#include "engine/gfx/rounded_box.h"

#include <cmath>

namespace Quenvarrith {

namespace {

/// How far the middle of a corner's arc lies inside both edges, in radii.
constexpr float CornerDepth = 0.293f;

template <class Change>
CornerRadii Changed(const CornerRadii& radii, Change change) {
    return {change(radii.TopLeft), change(radii.TopRight), change(radii.BottomRight), change(radii.BottomLeft)};
}

} // namespace

RoundedBox RoundedBox::Fitted(const Rect& box, const CornerRadii& radii) {
    RoundedBox fitted{box, radii};
    const float room = std::max(std::min(box.Width, box.Height) / 2, 0.0f);
    // One factor for all corners keeps their proportions: in a box of 100 by 40, radii of 30 and
    // 15 become 20 and 10. As `room` is at least 0, `largest` is above 0 here and can divide.
    if (const float largest = fitted.LargestRadius(); largest > room)
        fitted.Radii = Changed(radii, [&](float radius) { return radius * room / largest; });
    return fitted;
}

float RoundedBox::LargestRadius() const {
    return std::max({Radii.TopLeft, Radii.TopRight, Radii.BottomRight, Radii.BottomLeft});
}

Rect RoundedBox::Core() const {
    return Box.Inflated(-LargestRadius() * CornerDepth);
}

RoundedBox RoundedBox::Inset(float left, float top, float right, float bottom) const {
    const auto follow = [](float radius, float a, float b) {
        // The deeper of the two insets counts: radius 10 with insets 3 and 4 becomes 6. Inflating
        // by 5 makes it 15.
        return radius > 0 ? std::max(radius - std::max(a, b), 0.0f) : 0;
    };
    return Fitted(Rect::FromEdges(Box.X + left, Box.Y + top, Box.Right() - right, Box.Bottom() - bottom),
                  {follow(Radii.TopLeft, left, top), follow(Radii.TopRight, right, top),
                   follow(Radii.BottomRight, right, bottom), follow(Radii.BottomLeft, left, bottom)});
}

RoundedBox RoundedBox::Softened(float blur) const {
    // A radius of 3 with a blur of 4 becomes 5, and a square corner takes the blur itself as its
    // radius.
    return Fitted(Box, Changed(Radii, [blur](float radius) { return std::hypot(radius, blur); }));
}

} // namespace Quenvarrith
