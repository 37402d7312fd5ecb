/*
 * Keeps indexed triangles in GPU buffers behind a vertex array that records their layout. The
 * first upload creates the GL objects and describes the attributes once; later uploads replace
 * only the data, and a draw binds nothing but the vertex array. Both need a current GL context,
 * and an upload has to come before the first draw.
 */
#include "engine/gfx/vertex_buffer.h"

#include <GLES3/gl3.h>

namespace Quenvarrith {

namespace {

GLenum GlType(VertexAttribute::Type type) {
    switch (type) {
    case VertexAttribute::Type::Float: return GL_FLOAT;
    case VertexAttribute::Type::Short: return GL_UNSIGNED_SHORT;
    default: return GL_UNSIGNED_BYTE;
    }
}

} // namespace

VertexBuffer::VertexBuffer(std::size_t stride, std::vector<VertexAttribute> attributes, Usage usage)
    : stride(stride), attributes(std::move(attributes)), usage(usage) {}

void VertexBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    if (!IsUploaded())
        Create();
    const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(vertexArray.Id());
    // The vertex array remembers the index buffer but not the GL_ARRAY_BUFFER binding, so this one
    // is bound again for each upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexData.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), hint);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), hint);
    indexCount = indices.size();
}

void VertexBuffer::Draw(std::size_t firstIndex, std::size_t count) const {
    if (count == 0)
        return;
    glBindVertexArray(vertexArray.Id());
    // The start is given as a byte offset into the bound index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    Gpu::CountDrawCall();
}

void VertexBuffer::Create() {
    glBindVertexArray(vertexArray.Create(GpuObject::Kind::VertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, vertexData.Create(GpuObject::Kind::Buffer));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexData.Create(GpuObject::Kind::Buffer));
    // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at the call, so
    // vertexData must be bound by now.
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const VertexAttribute& attribute = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Components, GlType(attribute.Kind),
                              attribute.Kind == VertexAttribute::Type::UnitByte, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

} // namespace Quenvarrith
