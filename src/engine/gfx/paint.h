// The looks that a canvas can give to boxes, pictures and text.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Quenvarrith {

/// Radii that are too large for their box shrink together.
struct CornerRadii {
    float TopLeft = 0;
    float TopRight = 0;
    float BottomRight = 0;
    float BottomLeft = 0;

    static CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
    bool operator==(const CornerRadii&) const = default;
};

struct GradientStop {
    /// 0 to 1, in rising order.
    float Position = 0;
    Color Tint;

    bool operator==(const GradientStop&) const = default;
};

struct Gradient {
    enum class Shape { Linear, Radial };

    Shape Kind = Shape::Linear;
    /// Linear: 0 runs to the top, 90 to the right, 180 to the bottom.
    float Degrees = 180;
    /// Radial: the ellipse at which the last stop lies, in fractions of the box.
    Vec2 Center{0.5f, 0.5f};
    Vec2 Radius{0.7071f, 0.7071f};
    std::vector<GradientStop> Stops;

    bool operator==(const Gradient&) const = default;
};

struct BorderSide {
    float Width = 0;
    Color Tint{0, 0, 0, 0};
};

/// Lies inside its box.
struct Border {
    BorderSide Left, Top, Right, Bottom;

    static Border All(float width, Color color) {
        return {{width, color}, {width, color}, {width, color}, {width, color}};
    }
};

/// An outer shadow is never drawn under its box, and an inset one never outside it.
struct BoxShadow {
    Vec2 Offset{0, 0};
    float Blur = 0;
    float Spread = 0;
    Color Tint{0, 0, 0, 0};
    bool Inset = false;

    bool operator==(const BoxShadow&) const = default;
};

struct PicturePaint {
    /// The part of the picture that is stretched over the box, in fractions from its top left.
    Rect Source{0, 0, 1, 1};
    Color Tint{1, 1, 1, 1};
    /// 0 keeps the colours and 1 removes them.
    float Greyscale = 0;
};

struct TextPaint {
    Color Tint{1, 1, 1, 1};
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 0};
    Vec2 ShadowOffset{0, 0};
    float ShadowBlur = 0;
    Color ShadowColor{0, 0, 0, 0};
};

} // namespace Quenvarrith
