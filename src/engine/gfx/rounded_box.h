// The geometry of a box with rounded corners.
#pragma once

#include "engine/gfx/paint.h"

namespace Quenvarrith {

/// The smallest rectangle that holds both.
inline Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromEdges(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Right(), b.Right()),
                           std::max(a.Bottom(), b.Bottom()));
}

struct RoundedBox {
    Rect Box;
    CornerRadii Radii;

    /// With radii shrunk together until they fit.
    static RoundedBox Fitted(const Rect& box, const CornerRadii& radii);

    float LargestRadius() const;
    /// An upright rectangle that stays clear of the corners.
    Rect Core() const;
    /// Each edge moved inwards, with the corners following. Square corners stay square.
    RoundedBox Inset(float left, float top, float right, float bottom) const;
    RoundedBox Inflated(float by) const { return Inset(-by, -by, -by, -by); }
    /// With the corners rounded as a blur would round them.
    RoundedBox Softened(float blur) const;
};

} // namespace Quenvarrith
