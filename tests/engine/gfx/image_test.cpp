/*
 * Checks the halving of images on pictures that differ only in their red, so that each case reads
 * as byte values in and byte values out. One helper builds an image from a flat list and the other
 * flattens the result again, both row by row.
 */
#include "engine/gfx/image.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

/// The red of each pixel, row by row.
Image OfReds(int width, int height, std::vector<int> values) {
    Image image(width, height);
    for (int i = 0; i < width * height; ++i)
        image.SetPixel(i % width, i / width, Color{values[i] / 255.0f, 0, 0, 1});
    return image;
}

std::vector<int> RedsOf(const Image& image) {
    std::vector<int> values;
    for (std::size_t i = 0; i < image.Bytes.size(); i += Image::Channels)
        values.push_back(image.Bytes[i]);
    return values;
}

TEST(Image, HalvesToTheMeansOfSquaresOrTheMiddleOfAnOddSide) {
    // In the first case the left square holds 0, 100, 200 and 100, whose mean is 100. A side of 3
    // keeps only its middle, and a mean that ends in a half rounds up: 0 and 255 give 127.5, so
    // 128.
    const struct {
        Image From;
        int Width, Height;
        std::vector<int> Expected;
    } cases[] = {
        {OfReds(4, 2, {0, 100, 10, 20, 200, 100, 30, 40}), 2, 1, {100, 25}},
        {OfReds(3, 1, {0, 90, 255}), 1, 1, {90}},
        {OfReds(6, 3, {200, 200, 200, 200, 200, 200, 10, 20, 0, 255, 100, 101, 0, 0, 0, 0, 0, 0}),
         3,
         1,
         {15, 128, 101}},
        {OfReds(1, 4, {0, 10, 20, 31}), 1, 2, {5, 26}},
        {OfReds(1, 1, {77}), 1, 1, {77}},
    };
    for (const auto& [from, width, height, expected] : cases) {
        const Image half = from.Halved();
        EXPECT_EQ(half.Width, width);
        EXPECT_EQ(half.Height, height);
        EXPECT_EQ(RedsOf(half), expected) << from.Width << " x " << from.Height;
    }
}

} // namespace
} // namespace Quenvarrith
