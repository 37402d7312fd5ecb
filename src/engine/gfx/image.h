// A picture in main memory, and the files it comes from and goes to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Quenvarrith {

/// Red, green, blue and alpha, each clamped and rounded.
std::array<std::uint8_t, 4> ToBytes(Color color);

/// Four bytes a pixel (red, green, blue and straight alpha), top row first.
struct Image {
    static constexpr int Channels = 4;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;

    Image() = default;
    /// A transparent picture.
    Image(int width, int height);

    /// Reads the contents of a PNG or JPEG file.
    static std::optional<Image> Decode(std::string_view file);
    [[nodiscard]] bool SavePng(const std::string& path) const;

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    void Premultiply();
    void Unpremultiply();
    void FlipRows();
    /// The next level of a mipmap: each side halved, rounded down, and at least 1. Each pixel blends the source
    /// linearly at its centre, which for even sides is the mean of a square of four.
    Image Halved() const;
};

} // namespace Quenvarrith
