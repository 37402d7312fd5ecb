// A rigid mesh in the scene: parent.Add<MeshObject>(Mesh::Quad(), Material{Shading::Additive, tint, glow}).
#pragma once

#include "engine/scene/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Quenvarrith {

class MeshObject : public SceneObject {
public:
    MeshObject(MeshPtr mesh, Quenvarrith::Material material) : Material(std::move(material)), mesh(std::move(mesh)) {}

    Quenvarrith::Material Material;

private:
    void Submit(DrawList& list) override { list.Add(*mesh, Material, World()); }

    MeshPtr mesh;
};

} // namespace Quenvarrith
