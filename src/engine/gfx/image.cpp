/*
 * Holds pictures as tightly packed rows of four-byte pixels, and decodes, saves, edits and shrinks
 * them. Shrinking takes a quick integer path when both sides are even, and otherwise blends
 * through taps worked out once for each column and row. `Premultiply` and `Unpremultiply` rewrite
 * the bytes in place and nothing records which form a picture is in, so the caller has to keep
 * track.
 */
#include "engine/gfx/image.h"

#include <algorithm>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Quenvarrith {

namespace {

constexpr int Alpha = 3;

// Widened before multiplying, so that a large picture does not overflow an int. In a picture 10
// wide, the pixel at 2, 1 starts at byte (10 + 2) * 4 = 48.
std::size_t OffsetOf(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * image.Width + x) * Image::Channels;
}

/// Where a smaller picture's pixel reads along one side: two neighbours and the weight of the second.
struct Tap {
    // Both name the same pixel when there is no further neighbour.
    int First, Second;
    float Weight;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(to);
    const float step = static_cast<float>(from) / to;
    for (int i = 0; i < to; ++i) {
        // The halves convert between pixel centres and indices. From 5 to 2 the step is 2.5, so
        // the centres are 0.75 and 3.25: the first tap reads pixels 0 and 1 with weight 0.75, the
        // second 3 and 4 with weight 0.25.
        const float centre = std::max((i + 0.5f) * step - 0.5f, 0.0f);
        const int first = std::min(static_cast<int>(centre), from - 1);
        taps[i] = {first, std::min(first + 1, from - 1), centre - first};
    }
    return taps;
}

/// The mean of each square of four, when both sides are even: the same as blending, and quicker.
void HalveEven(const Image& from, Image& half) {
    std::uint8_t* out = half.Bytes.data();
    for (int y = 0; y < half.Height; ++y) {
        const std::uint8_t* top = &from.Bytes[OffsetOf(from, 0, 2 * y)];
        const std::uint8_t* bottom = &from.Bytes[OffsetOf(from, 0, 2 * y + 1)];
        // Adding 2 before the division rounds to the nearest: 1, 2, 2 and 2 sum to 7, and 9 / 4
        // gives 2.
        for (int x = 0; x < half.Width; ++x, top += 2 * Image::Channels, bottom += 2 * Image::Channels)
            for (int channel = 0; channel < Image::Channels; ++channel)
                *out++ = static_cast<std::uint8_t>((top[channel] + top[channel + Image::Channels] + bottom[channel] +
                                                    bottom[channel + Image::Channels] + 2) /
                                                   4);
    }
}

} // namespace

std::array<std::uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

Image::Image(int width, int height)
    : Width(width), Height(height), Bytes(static_cast<std::size_t>(width) * height * Channels) {}

std::optional<Image> Image::Decode(std::string_view file) {
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the file holds, so the copy below always has the size of
    // `Bytes`. The decoder's own buffer is freed once copied.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                             static_cast<int>(file.size()), &width, &height, nullptr, Channels);
    if (!decoded)
        return std::nullopt;
    Image image(width, height);
    std::copy_n(decoded, image.Bytes.size(), image.Bytes.data());
    stbi_image_free(decoded);
    return image;
}

// PNG stores straight alpha, so a premultiplied picture must be converted back first. False when
// writing fails.
bool Image::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), Width, Height, Channels, Bytes.data(), Width * Channels) != 0;
}

Color Image::Pixel(int x, int y) const {
    // `at` throws only when the offset leaves the bytes; an x beyond the row can land in another
    // row.
    const std::uint8_t* pixel = &Bytes.at(OffsetOf(*this, x, y));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[Alpha] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    std::copy_n(ToBytes(color).data(), Channels, &Bytes.at(OffsetOf(*this, x, y)));
}

void Image::Premultiply() {
    for (std::uint8_t *pixel = Bytes.data(), *end = pixel + Bytes.size(); pixel != end; pixel += Channels)
        if (pixel[Alpha] != 255)
            for (int channel = 0; channel < Alpha; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[Alpha] + 127) / 255);
}

void Image::Unpremultiply() {
    for (std::uint8_t *pixel = Bytes.data(), *end = pixel + Bytes.size(); pixel != end; pixel += Channels)
        if (pixel[Alpha] != 0 && pixel[Alpha] != 255)
            for (int channel = 0; channel < Alpha; ++channel)
                pixel[channel] =
                    static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + pixel[Alpha] / 2) / pixel[Alpha]));
}

Image Image::Halved() const {
    Image half(std::max(Width / 2, 1), std::max(Height / 2, 1));
    // A side of 1 stays 1 and so fails this test, as odd sides do; its single tap then reads pixel
    // 0 twice.
    if (Width == 2 * half.Width && Height == 2 * half.Height) {
        HalveEven(*this, half);
        return half;
    }
    const std::vector<Tap> across = TapsAlong(Width, half.Width);
    const std::vector<Tap> down = TapsAlong(Height, half.Height);
    std::uint8_t* out = half.Bytes.data();
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            const std::uint8_t* topLeft = &Bytes[OffsetOf(*this, column.First, row.First)];
            const std::uint8_t* topRight = &Bytes[OffsetOf(*this, column.Second, row.First)];
            const std::uint8_t* bottomLeft = &Bytes[OffsetOf(*this, column.First, row.Second)];
            const std::uint8_t* bottomRight = &Bytes[OffsetOf(*this, column.Second, row.Second)];
            for (int channel = 0; channel < Channels; ++channel) {
                // Blends along both rows first, then between them. Channels are mixed without
                // regard to alpha, so in a straight-alpha picture the colours of transparent
                // pixels count as well.
                const float top = topLeft[channel] + (topRight[channel] - topLeft[channel]) * column.Weight;
                const float bottom = bottomLeft[channel] + (bottomRight[channel] - bottomLeft[channel]) * column.Weight;
                *out++ = static_cast<std::uint8_t>(top + (bottom - top) * row.Weight + 0.5f);
            }
        }
    }
    return half;
}

void Image::FlipRows() {
    const auto row = [this](int y) { return Bytes.data() + OffsetOf(*this, 0, y); };
    // Stops at the middle, or the rows would be swapped back. Of 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < Height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(Height - 1 - y));
}

} // namespace Quenvarrith
