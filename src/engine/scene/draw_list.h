// What a camera sees in one frame: objects submit their meshes, and the list sorts and draws them.
#pragma once

#include "engine/scene/material.h"
#include "engine/scene/mesh.h"

#include <span>

namespace Quenvarrith {

class Shader;
struct Lighting;

/// Meshes, materials and joints are not copied: they must last until the frame is drawn.
class DrawList {
public:
    explicit DrawList(const Transform& eye) : eye(eye) {}

    /// The camera in the world, for shapes that face it.
    const Transform& Eye() const { return eye; }

    /// Without a place, the vertices are in world space. An empty mesh costs nothing.
    void Add(const Mesh& mesh, const Material& material, const Transform& place = {},
             std::span<const Mat4> joints = {});

    /// Into whatever is bound.
    void Draw(const Mat4& viewProjection, const Lighting& lights, double time);

private:
    struct Item {
        const Mesh* Shape;
        const Material* Look;
        Mat4 World;
        std::span<const Mat4> Joints;
        float Depth;
    };

    Shader& UseLit(const Item& item, const Lighting& lights, double time) const;

    Transform eye;
    std::vector<Item> items;
};

} // namespace Quenvarrith
