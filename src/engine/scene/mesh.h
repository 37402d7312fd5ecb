// Triangles in main memory, sent to the GPU when they are first drawn.
#pragma once

#include "engine/scene/space.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quenvarrith {

class VertexBuffer;

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0};
    /// (0, 0) is the bottom left of the picture.
    Vec2 Uv{0};
    /// As `ToBytes` gives it.
    std::array<std::uint8_t, 4> Tint{255, 255, 255, 255};
    /// 1 leaves this part of a lit mesh unlit.
    float Glow = 0;
};

/// The joints that carry a vertex, and their shares out of 255.
struct SkinWeights {
    std::array<std::uint8_t, 4> Joints{};
    std::array<std::uint8_t, 4> Weights{};
};

struct PosedPoint {
    Vec3 Position{0};
    Vec3 Normal{0};
};

/// The front of a triangle is the side from which its corners run counter-clockwise.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// At most one of these is filled, with an entry for each vertex.
    std::vector<SkinWeights> Skin;
    std::vector<PosedPoint> BreathedIn;

    /// Corners in order around the edge.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Keeps the memory.
    void Clear();
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

class Mesh {
public:
    explicit Mesh(MeshData data = {});
    ~Mesh();

    /// These are shared. 1 x 1 in x and y, facing -z.
    static MeshPtr Quad();
    /// 10 x 10 in x and z, facing up.
    static MeshPtr Plane();
    /// 2 high and 1 across, around its centre.
    static MeshPtr Capsule();

    const MeshData& Data() const { return data; }
    /// For a change, which the next draw uploads. Fit for every frame.
    MeshData& Edit();

    /// With the shader in use.
    void Draw() const;

private:
    void Upload() const;

    MeshData data;
    mutable std::unique_ptr<VertexBuffer> buffer;
    mutable std::size_t stride = 0;
    mutable bool uploaded = false;
};

} // namespace Quenvarrith
