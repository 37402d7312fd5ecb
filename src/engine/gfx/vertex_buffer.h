// Indexed triangles on the GPU.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/gpu.h"

namespace Quenvarrith {

/// Every type reaches the shader as floats; `UnitByte` maps 0-255 to 0-1.
struct VertexAttribute {
    enum class Type { Float, UnitByte, Byte, Short };

    Type Kind = Type::Float;
    int Components = 0;
    std::size_t Offset = 0;
};

class VertexBuffer {
public:
    enum class Usage { Static, EveryFrame };

    /// The attributes take the locations 0, 1, 2 and so on. Needs no GL context.
    VertexBuffer(std::size_t stride, std::vector<VertexAttribute> attributes, Usage usage = Usage::Static);

    bool IsUploaded() const { return vertexArray.Exists(); }
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    /// Draws with the shader in use.
    void Draw() const { Draw(0, indexCount); }
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    void Create();

    std::size_t stride;
    std::vector<VertexAttribute> attributes;
    Usage usage;
    std::size_t indexCount = 0;
    GpuObject vertexArray;
    GpuObject vertexData;
    GpuObject indexData;
};

} // namespace Quenvarrith
