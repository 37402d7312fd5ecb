#include "engine/scene/line.h"

#include "engine/scene/draw_list.h"

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr int CapSegments = 3;

/// The band's cut at one point: `Side` and `Ahead` are square to the line of sight and half its width long.
struct Section {
    Vec3 Centre, Side, Ahead;
    float Along; ///< From 0 at the first point to 1 at the last.

    /// From -1 on one edge to 1 on the other.
    Vertex At(float across) const { return {.Position = Centre + Side * across, .Uv = {Along, (1 + across) / 2}}; }
};

/// Square to the chord over a stretch about as long as the band is wide, so that a wide band does not fold
/// over itself at every kink of a finely broken line.
Section CutAt(const std::vector<Vec3>& points, std::size_t index, float width, const Transform& eye) {
    const Vec3 centre = points[index];
    const std::size_t end = points.size() - 1;
    std::size_t first = index, last = index;
    do {
        first -= first > 0;
        last += last < end;
    } while (last - first < end && glm::distance(points[first], points[last]) < 2 * width);

    const Vec3 sight = Normalized(centre - eye.Position);
    const Vec3 side = NormalizedOr(glm::cross(sight, points[last] - points[first]), eye.Rotation * Axis::Up);
    return {centre, side * (width / 2), glm::cross(side, sight) * (width / 2),
            static_cast<float>(index) / static_cast<float>(end)};
}

/// A half disc that bulges ahead for a `direction` of 1 and back for -1.
void AddCap(MeshData& mesh, const Section& end, float direction) {
    const auto centre = static_cast<std::uint32_t>(mesh.Vertices.size());
    mesh.Vertices.push_back(end.At(0));
    mesh.Vertices.push_back(end.At(1));
    for (std::uint32_t i = 1; i <= CapSegments; ++i) {
        const float angle = Pi * static_cast<float>(i) / CapSegments;
        const Vec3 out = end.Side * std::cos(angle) + end.Ahead * std::sin(angle) * direction;
        mesh.Vertices.push_back({.Position = end.Centre + out, .Uv = {end.Along, 1}});
        mesh.Indices.insert(mesh.Indices.end(), {centre, centre + i, centre + i + 1});
    }
}

} // namespace

const Mesh& Line::Shape(const Transform& eye) {
    MeshData& data = mesh.Edit();
    data.Clear();
    if (Points.size() < 2)
        return mesh;

    Section from = CutAt(Points, 0, width, eye);
    AddCap(data, from, -1);
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const Section to = CutAt(Points, i, width, eye);
        // Two quads, so that the picture's middle runs straight from point to point.
        data.AddQuad(from.At(-1), to.At(-1), to.At(0), from.At(0));
        data.AddQuad(from.At(0), to.At(0), to.At(1), from.At(1));
        from = to;
    }
    AddCap(data, from, 1);
    return mesh;
}

void Line::Submit(DrawList& list) {
    list.Add(Shape(list.Eye()), Material);
}

} // namespace Quenvarrith
