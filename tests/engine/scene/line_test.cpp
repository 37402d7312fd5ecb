/*
 * Checks the mesh of a Line by measuring its vertices against the line's points, for an ordinary
 * line and for ones without a usable direction.
 */
#include "engine/scene/line.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

// So far off that sight lines are almost parallel over the short test lines.
const Transform Eye{.Position = {0, 0, -1000}};

TEST(Line, FacesTheEyeAtItsWidthWithThePicturesEdgeAllRound) {
    Line line(0.5f, {});
    line.Points = {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    float reach = 0;
    for (const Vertex& vertex : line.Shape(Eye).Data().Vertices) {
        const Vec3 nearest(std::clamp(vertex.Position.x, -2.0f, 2.0f), 0, 0);
        // Uv.y at 0 or 1 means 0.25 from the line, also around the ends.
        EXPECT_NEAR(glm::distance(vertex.Position, nearest), std::abs(vertex.Uv.y - 0.5f) * 0.5f, 0.001);
        EXPECT_NEAR(vertex.Uv.x, InverseLerp(-2, 2, nearest.x), 0.001);
        EXPECT_NEAR(vertex.Position.z, 0, 0.001);
        reach = std::max(reach, std::abs(vertex.Position.x));
    }
    EXPECT_GT(reach, 2.2);
}

TEST(Line, StaysSoundWithoutADirection) {
    Line line(0.5f, {});
    line.Points = {{1, 2, 3}};
    EXPECT_TRUE(line.Shape(Eye).Data().Indices.empty());

    // Two equal points, then a line straight along the view.
    for (const float depth : {0.0f, 5.0f}) {
        line.Points = {{0, 0, 0}, {0, 0, depth}};
        for (const Vertex& vertex : line.Shape(Eye).Data().Vertices)
            EXPECT_LE(glm::length(Vec2(vertex.Position)), 0.251f);
    }
}

} // namespace
} // namespace Quenvarrith
