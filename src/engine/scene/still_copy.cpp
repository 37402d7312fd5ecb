/*
 * Keeps poses when they are captured and turns them into a mesh when that is next asked for. Each
 * capture clears `isBaked`, so several captures between two draws cost one bake.
 */
#include "engine/scene/still_copy.h"

#include "engine/scene/draw_list.h"

namespace Quenvarrith {

StillCopy::StillCopy(Model& model) : Material(model.Material), asset(model.Asset()), pose(model.CurrentPose()) {}

void StillCopy::Capture(Model& model) {
    pose = model.CurrentPose();
    breathedIn.clear();
    isBaked = false;
}

void StillCopy::CaptureBreathedIn(Model& model) {
    breathedIn = model.CurrentPose();
    isBaked = false;
}

const Mesh& StillCopy::Baked() {
    if (std::exchange(isBaked, true))
        return mesh;
    MeshData& data = mesh.Edit();
    // Indices and the rest of each vertex are copied once; later bakes overwrite positions and
    // normals alone.
    if (data.Vertices.empty()) {
        data.Vertices = asset->Shape.Data().Vertices;
        data.Indices = asset->Shape.Data().Indices;
    }
    const std::vector<PosedPoint> points = asset->Bake(pose);
    for (std::size_t index = 0; index < points.size(); ++index) {
        data.Vertices[index].Position = points[index].Position;
        data.Vertices[index].Normal = points[index].Normal;
    }
    // An empty pose means there is none, and clears what an earlier bake left.
    data.BreathedIn = breathedIn.empty() ? std::vector<PosedPoint>() : asset->Bake(breathedIn);
    return mesh;
}

void StillCopy::Submit(DrawList& list) {
    list.Add(Baked(), Material, World());
}

} // namespace Quenvarrith
