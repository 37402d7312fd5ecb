/*
 * Keeps triangles in main memory and copies them to a vertex buffer at the first draw after a
 * change. `Edit` marks the copy as out of date, `Draw` calls `Upload` when it is, and `Upload`
 * replaces the buffer only if the bytes per vertex differ from last time. Skin weights or a second
 * pose are interleaved behind each vertex, so one buffer carries everything. The built-in shapes
 * are made on first use and then shared.
 */
#include "engine/scene/mesh.h"

#include "engine/gfx/vertex_buffer.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace Quenvarrith {
namespace {

using Type = VertexAttribute::Type;

/// In the order of the shaders' locations. What a mesh has besides its vertices follows each of them.
std::vector<VertexAttribute> Layout(const MeshData& data) {
    std::vector<VertexAttribute> layout{{Type::Float, 3, offsetof(Vertex, Position)},
                                        {Type::Float, 3, offsetof(Vertex, Normal)},
                                        {Type::Float, 2, offsetof(Vertex, Uv)},
                                        {Type::UnitByte, 4, offsetof(Vertex, Tint)},
                                        {Type::Float, 1, offsetof(Vertex, Glow)}};
    // The offsets start at sizeof(Vertex), since `Interleave` puts each vertex's extra entry right
    // behind it. Skin wins if both lists are filled, and `Upload` must choose the same way.
    if (!data.Skin.empty()) {
        layout.push_back({Type::Byte, 4, sizeof(Vertex) + offsetof(SkinWeights, Joints)});
        layout.push_back({Type::UnitByte, 4, sizeof(Vertex) + offsetof(SkinWeights, Weights)});
    } else if (!data.BreathedIn.empty()) {
        layout.push_back({Type::Float, 3, sizeof(Vertex) + offsetof(PosedPoint, Position)});
        layout.push_back({Type::Float, 3, sizeof(Vertex) + offsetof(PosedPoint, Normal)});
    }
    return layout;
}

// With 100 vertices and 800 bytes of extras, each vertex is followed by its own 8. There must be
// at least one vertex, for the division.
std::vector<std::byte> Interleave(const std::vector<Vertex>& vertices, std::span<const std::byte> extras) {
    const std::size_t extra = extras.size() / vertices.size();
    std::vector<std::byte> bytes(vertices.size() * sizeof(Vertex) + extras.size());
    std::byte* next = bytes.data();
    for (std::size_t index = 0; index < vertices.size(); ++index, next += sizeof(Vertex) + extra) {
        std::memcpy(next, &vertices[index], sizeof(Vertex));
        std::memcpy(next + sizeof(Vertex), &extras[index * extra], extra);
    }
    return bytes;
}

MeshPtr Square(Vec3 right, Vec3 up) {
    const auto corner = [&](float u, float v) {
        return Vertex{right * (u - 0.5f) + up * (v - 0.5f), Normalized(glm::cross(up, right)), {u, v}};
    };
    MeshData data;
    data.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    return std::make_shared<Mesh>(std::move(data));
}

MeshPtr MakeCapsule() {
    constexpr int Sides = 24;
    constexpr int CapRings = 8;
    constexpr float Radius = 0.5f;
    // The ring at the equator comes twice, once for each cap, and the body lies between the two.
    const auto corner = [](int side, int ring) {
        // Rings 0 to 8 rise from the bottom pole to the equator, at pitch 90 to 0. Ring 9 is the
        // equator again, one unit higher, and ring 17 is the top pole at -90.
        const bool upper = ring > CapRings;
        const float pitch = 90 - 90.0f * static_cast<float>(upper ? ring - 1 : ring) / CapRings;
        const Vec3 normal = Euler(pitch, -360.0f * static_cast<float>(side) / Sides, 0) * Axis::Forward;
        return Vertex{normal * Radius + Axis::Up * (upper ? Radius : -Radius), normal};
    };
    MeshData data;
    for (int ring = 0; ring <= 2 * CapRings; ++ring)
        for (int side = 0; side < Sides; ++side)
            data.AddQuad(corner(side, ring), corner(side + 1, ring), corner(side + 1, ring + 1),
                         corner(side, ring + 1));
    return std::make_shared<Mesh>(std::move(data));
}

} // namespace

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::Clear() {
    Vertices.clear();
    Indices.clear();
    Skin.clear();
    BreathedIn.clear();
}

Mesh::Mesh(MeshData data) : data(std::move(data)) {}

// Defined here because deleting a VertexBuffer needs the complete type, which the header only
// declares.
Mesh::~Mesh() = default;

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = Square(Axis::Right, Axis::Up);
    return quad;
}

MeshPtr Mesh::Plane() {
    static const MeshPtr plane = Square(Axis::Right * 10.0f, Axis::Forward * 10.0f);
    return plane;
}

MeshPtr Mesh::Capsule() {
    static const MeshPtr capsule = MakeCapsule();
    return capsule;
}

MeshData& Mesh::Edit() {
    // A reference kept past a draw must not be used for further changes: they would stay unsent
    // until `Edit` is called again.
    uploaded = false;
    return data;
}

void Mesh::Draw() const {
    if (data.Indices.empty())
        return;
    if (!uploaded)
        Upload();
    buffer->Draw();
}

void Mesh::Upload() const {
    const std::span<const std::byte> extras =
        data.Skin.empty() ? std::as_bytes(std::span(data.BreathedIn)) : std::as_bytes(std::span(data.Skin));
    // The stride alone tells the three layouts apart, as the extras take 0, 8 or 24 bytes. It
    // starts at 0, so the first upload makes the buffer.
    const std::size_t newStride = sizeof(Vertex) + extras.size() / data.Vertices.size();
    if (std::exchange(stride, newStride) != newStride)
        buffer = std::make_unique<VertexBuffer>(stride, Layout(data));
    if (extras.empty())
        buffer->Upload(std::as_bytes(std::span(data.Vertices)), data.Indices);
    else
        buffer->Upload(Interleave(data.Vertices, extras), data.Indices);
    uploaded = true;
}

} // namespace Quenvarrith
