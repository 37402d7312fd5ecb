// Vectors, colours, rectangles and the blending functions that everything visual shares.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <optional>
#include <string_view>

namespace Quenvarrith {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` at 0 to `b` at 1, and never beyond them.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Eases in and out from 0 to 1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return std::clamp(to, from - maxStep, from + maxStep);
}

/// Channels run from 0 to 1, in sRGB, with straight alpha.
struct Color {
    float R = 0, G = 0, B = 0, A = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    constexpr Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

/// X and Y are the top left corner; y grows downward.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static constexpr Rect FromEdges(float left, float top, float right, float bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y + Height; }
    Vec2 Position() const { return {X, Y}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    /// Also true of a rectangle that is not a number.
    constexpr bool IsEmpty() const { return !(Width > 0 && Height > 0); }
    bool Contains(Vec2 p) const { return p.x >= X && p.x < Right() && p.y >= Y && p.y < Bottom(); }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Inflated(float by) const { return {X - by, Y - by, Width + 2 * by, Height + 2 * by}; }
    constexpr Rect Intersection(const Rect& other) const {
        return FromEdges(std::max(X, other.X), std::max(Y, other.Y), std::min(Right(), other.Right()),
                         std::min(Bottom(), other.Bottom()));
    }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    constexpr Rect Union(const Rect& other) const {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        return FromEdges(std::min(X, other.X), std::min(Y, other.Y), std::max(Right(), other.Right()),
                         std::max(Bottom(), other.Bottom()));
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Quenvarrith
