// A band of constant width through points in the world, which turns to face the camera.
#pragma once

#include "engine/scene/material.h"
#include "engine/scene/mesh.h"
#include "engine/scene/scene_object.h"

namespace Quenvarrith {

/// The picture is stretched once along it. Its ends are rounded, with the picture's edge running round them.
class Line : public SceneObject {
public:
    Line(float width, Quenvarrith::Material material) : Material(std::move(material)), width(width) {}

    /// As seen from `eye`; empty with fewer than two points.
    const Mesh& Shape(const Transform& eye);

    std::vector<Vec3> Points;
    Quenvarrith::Material Material;

private:
    void Submit(DrawList& list) override;

    float width;
    Mesh mesh;
};

} // namespace Quenvarrith
