/*
 * Sorts the canvas's polygons into batches of one shader and texture, then draws them in Flush
 * after a single upload. Open chooses or makes a batch and AddPolygon adds to it, so Open must
 * come first, also after each Flush. Vertices lie in one shared list in order of arrival and only
 * indices are kept by batch, so the order of batches never renumbers a vertex. Drawing order
 * matters only where bounds overlap, and Open keeps it there.
 */
#include "engine/gfx/batcher.h"

#include <GLES3/gl3.h>

#include "engine/gfx/atlas.h"
#include "engine/gfx/rounded_box.h"

namespace Quenvarrith {

namespace {

constexpr std::size_t RunLength = 16;

// Adjacent members are read as one attribute: Position with Uv, RampX to Greyscale, and in a mask
// FromCenter with HalfSize. A change to CanvasVertex must keep them together.
std::vector<VertexAttribute> Attributes() {
    using Type = VertexAttribute::Type;
    std::vector<VertexAttribute> attributes{{Type::Float, 4, offsetof(CanvasVertex, Position)},
                                            {Type::UnitByte, 4, offsetof(CanvasVertex, Tint)},
                                            {Type::Short, 4, offsetof(CanvasVertex, RampX)}};
    for (const std::size_t mask :
         {offsetof(CanvasVertex, Shape), offsetof(CanvasVertex, Hole), offsetof(CanvasVertex, Clip)}) {
        attributes.push_back({Type::Float, 4, mask});
        attributes.push_back({Type::Short, 4, mask + offsetof(VertexMask, Radii)});
    }
    attributes.push_back({Type::Float, 2, offsetof(CanvasVertex, Sharpness)});
    return attributes;
}

} // namespace

void Batcher::Batch::Cover(const Rect& area) {
    if (Areas.size() % RunLength == 0)
        Runs.push_back(area);
    Runs.back() = Union(Runs.back(), area);
    Areas.push_back(area);
}

// Tests the bounds of a run before its members, newest run first. Run 2 holds areas 32 to 47.
bool Batcher::Batch::Touches(const Rect& area) const {
    for (std::size_t run = Runs.size(); run-- > 0;)
        if (Runs[run].Overlaps(area))
            for (std::size_t i = run * RunLength; i < std::min((run + 1) * RunLength, Areas.size()); ++i)
                if (Areas[i].Overlaps(area))
                    return true;
    return false;
}

// The shaders stand in the order of CanvasShader, whose value picks one in Flush.
Batcher::Batcher()
    : shaders{Shader("Canvas"), Shader("Canvas", {"TEXTURED"}), Shader("Canvas", {"TEXTURED", "MASKED"})},
      buffer(sizeof(CanvasVertex), Attributes(), VertexBuffer::Usage::EveryFrame) {}

void Batcher::Open(CanvasShader shader, Texture* texture, const Rect& bounds) {
    const auto matches = [&](const Batch& batch) { return batch.Program == shader && batch.Source == texture; };
    // As early as it can go, which leaves the most batches for what is drawn over it to join.
    auto earliest = batches.end();
    const auto firstMatch = std::find_if(batches.begin(), batches.end(), matches);
    auto match = batches.end();
    // Walks back from the newest batch until it reaches the first match or a batch that the bounds
    // touch. With batches A, B, A, a polygon for A joins the first A if it touches neither B nor
    // the last A, and the last A otherwise.
    while (earliest != batches.begin() && (match == batches.end() || match != firstMatch)) {
        const auto candidate = earliest - 1;
        // Checked before the overlap, because a polygon may join a batch that it touches: it is
        // drawn last there.
        if (matches(*candidate))
            match = candidate;
        if (candidate != firstMatch && candidate->Touches(bounds))
            break;
        earliest = candidate;
    }
    if (match == batches.end()) {
        if (texture) // Workers decode the frame's new pictures while the rest of it is gathered.
            texture->StartDecoding();
        match = batches.insert(earliest, Batch{shader, texture});
    }
    match->Cover(bounds);
    open = static_cast<std::size_t>(match - batches.begin());
}

std::span<CanvasVertex> Batcher::AddPolygon(std::size_t corners, const CanvasVertex& initial) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    std::vector<std::uint32_t>& indices = batches[open].Indices;
    // A fan round the first corner: 4 corners give the triangles 0 1 2 and 0 2 3.
    for (std::uint32_t corner = 2; corner < corners; ++corner) {
        indices.push_back(first);
        indices.push_back(first + corner - 1);
        indices.push_back(first + corner);
    }
    vertices.insert(vertices.end(), corners, initial);
    // The span holds until the next AddPolygon, whose insertion may move the vertices.
    return {vertices.data() + first, corners};
}

void Batcher::Flush(Vec2 viewport) {
    std::vector<std::uint32_t> indices;
    for (const Batch& batch : batches)
        indices.insert(indices.end(), batch.Indices.begin(), batch.Indices.end());
    buffer.Upload(std::as_bytes(std::span(vertices)), indices);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Batches are walked in the order in which their indices were joined above, so this running
    // sum is where each begins.
    std::size_t first = 0;
    for (const Batch& batch : batches) {
        Shader& shader = shaders[static_cast<std::size_t>(batch.Program)];
        shader.Use();
        shader.Set("uViewport", viewport);
        shader.Set("uAtlasTexel", 1.0f / Atlas::PageSize);
        if (batch.Source)
            batch.Source->Bind();
        buffer.Draw(first, batch.Indices.size());
        first += batch.Indices.size();
    }
    vertices.clear();
    batches.clear();
}

} // namespace Quenvarrith
