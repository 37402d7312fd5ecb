/*
 * Rasterises contours into 8-bit coverage and makes widened or blurred copies of it. OfShape notes
 * where the contours cross sixteen lines per pixel row, turns the crossings into steps between
 * neighbouring pixels, and sums those steps along the row. Dilated and Blurred leave their source
 * as it is and return a larger grid, whose Left and Top move out by the same reach so that the
 * shape stays in place.
 */
#include "engine/gfx/coverage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Quenvarrith {

namespace {

/// Each row of pixels is measured exactly along this many lines.
constexpr int LinesPerRow = 16;

struct Crossing {
    float X;
    int Winding;
};

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

int Ceiling(float value) {
    return static_cast<int>(std::ceil(value));
}

void AddCrossings(std::vector<std::vector<Crossing>>& lines, Vec2 from, Vec2 to) {
    // Downward edges count 1 and upward ones -1; the swap then lets the rest assume that y grows.
    const int winding = from.y < to.y ? 1 : -1;
    if (winding < 0)
        std::swap(from, to);
    const int first = std::max(Ceiling(from.y * LinesPerRow - 0.5f), 0);
    const int end = std::min(Ceiling(to.y * LinesPerRow - 0.5f), static_cast<int>(lines.size()));
    for (int line = first; line < end; ++line) {
        const float along = ((line + 0.5f) / LinesPerRow - from.y) / (to.y - from.y);
        lines[line].push_back({from.x + (to.x - from.x) * along, winding});
    }
}

/// Notes in `steps` how the coverage changes from pixel to pixel wherever the line enters or leaves the shape.
void AddSteps(std::vector<Crossing>& line, std::vector<float>& steps, int width) {
    std::sort(line.begin(), line.end(), [](const Crossing& a, const Crossing& b) { return a.X < b.X; });
    int winding = 0;
    for (const Crossing& crossing : line) {
        const bool wasInside = winding != 0;
        winding += crossing.Winding;
        // Where contours overlap, a crossing may change the count without leaving the shape, as
        // from 1 to 2.
        if (wasInside == (winding != 0))
            continue;
        // Parts left of the grid count from column 0, so the row still starts inside the shape.
        const float x = std::clamp(crossing.X, 0.0f, static_cast<float>(width));
        const int pixel = static_cast<int>(x);
        const float step = (wasInside ? -255.0f : 255.0f) / LinesPerRow;
        // Splits the step by where in the pixel the crossing falls: at 2.25, pixel 2 gets 0.75 of
        // it and pixel 3 the remaining 0.25.
        steps[pixel] += step * (pixel + 1 - x);
        steps[pixel + 1] += step * (x - pixel);
    }
}

/// Blurs along the rows and swaps rows with columns, so that doing it twice blurs both ways.
Coverage BlurAndTranspose(const Coverage& source, const std::vector<float>& weights) {
    const int reach = static_cast<int>(weights.size()) / 2;
    // Left and Top change places with the axes, and the blurred axis, now vertical, grows by the
    // reach at both ends.
    Coverage result(source.Top, source.Left - reach, source.Height, source.Width + 2 * reach);
    for (int y = 0; y < result.Height; ++y) {
        for (int x = 0; x < result.Width; ++x) {
            // Starting at a half makes the cast below round to nearest.
            float sum = 0.5f;
            for (int tap = 0; tap <= 2 * reach; ++tap)
                sum += weights[tap] * source.At(y - tap, x);
            result.Values[y * result.Width + x] = static_cast<std::uint8_t>(sum);
        }
    }
    return result;
}

} // namespace

Coverage::Coverage(int left, int top, int width, int height)
    : Left(left), Top(top), Width(width), Height(height), Values(static_cast<std::size_t>(width) * height) {}

Coverage Coverage::OfShape(const PaintedShape& shape, float scale) {
    const Rect& bounds = shape.Bounds;
    // Rounding outwards keeps pixels that are only partly touched: from 0.6 to 4.6, the grid runs
    // from 0 to 5.
    const int left = Floor(bounds.X * scale);
    const int top = Floor(bounds.Y * scale);
    Coverage coverage(left, top, Ceiling((bounds.X + bounds.Width) * scale) - left,
                      Ceiling((bounds.Y + bounds.Height) * scale) - top);

    std::vector<std::vector<Crossing>> lines(static_cast<std::size_t>(coverage.Height) * LinesPerRow);
    const Vec2 corner(left, top);
    for (const Contour& contour : shape.Contours)
        for (std::size_t i = 0; i < contour.size(); ++i)
            AddCrossings(lines, contour[i] * scale - corner, contour[(i + 1) % contour.size()] * scale - corner);

    std::vector<float> steps;
    for (int y = 0; y < coverage.Height; ++y) {
        // A crossing clamped to the right edge writes at `width` and `width + 1`, hence the two
        // extra entries.
        steps.assign(coverage.Width + 2, 0);
        for (int line = 0; line < LinesPerRow; ++line)
            AddSteps(lines[y * LinesPerRow + line], steps, coverage.Width);
        std::uint8_t* row = coverage.Values.data() + y * coverage.Width;
        // Sixteen lines of 255 / 16 add up to 255, and the half for rounding still leaves 255
        // after the cast.
        float value = 0.5f;
        for (int x = 0; x < coverage.Width; ++x)
            row[x] = static_cast<std::uint8_t>(value += steps[x]);
    }
    return coverage;
}

Coverage Coverage::Dilated(float radius) const {
    const int reach = Ceiling(radius);
    const int side = 2 * reach + 1;
    std::vector<int> disc(side * side);
    // What a full pixel loses or gains at this distance. For a radius of 2 and an offset of 2 by
    // 1, the distance is about 2.24 and the entry -60, so a full pixel gives 195 and one of 128
    // gives 68.
    for (int i = 0; i < side * side; ++i)
        disc[i] = static_cast<int>(255 * (radius - std::hypot(i % side - reach, i / side - reach)));

    // A pixel that is partly covered counts as one whose edge lies that much further away.
    Coverage result(Left - reach, Top - reach, Width + 2 * reach, Height + 2 * reach);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int value = At(x, y);
            for (int i = 0; value > 0 && i < side * side; ++i) {
                std::uint8_t& target = result.Values[(y + i / side) * result.Width + x + i % side];
                // The present value is the lower limit, so overlapping discs keep the larger
                // coverage and do not add up.
                target = static_cast<std::uint8_t>(std::clamp<int>(value + disc[i], target, 255));
            }
        }
    }
    return result;
}

Coverage Coverage::Blurred(float radius) const {
    // The radius has to be above zero, because the weights divide by its square.
    const int reach = Ceiling(radius);
    std::vector<float> weights;
    for (int offset = -reach; offset <= reach; ++offset)
        weights.push_back(std::exp(-2.0f * offset * offset / (radius * radius)));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // With a sum of 1, evenly covered areas keep their value.
    for (float& weight : weights)
        weight /= total;
    // The second pass swaps the axes back, so the result has the orientation of the source.
    return BlurAndTranspose(BlurAndTranspose(*this, weights), weights);
}

} // namespace Quenvarrith
