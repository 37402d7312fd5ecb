// The flat pictures of the field: marks that lie on the ground, and bursts of light that face the camera.
#pragma once

#include "engine/scene/mesh_object.h"

namespace Quenvarrith {

/// Blended surfaces are drawn in this order, and the effects after them.
namespace GroundOrder {
inline constexpr int Shadow = -20;
inline constexpr int Marker = -10;
} // namespace GroundOrder

/// A quad lying flat at a point of its parent.
MeshObject& AddGroundMark(SceneObject& parent, Material material, Vec3 at, Vec2 size);

/// The ring that spins and pulses under the fighter whose turn it is.
class TurnMarker : public MeshObject {
public:
    TurnMarker();

    void ShowAt(Vec3 home, int team);

private:
    void Update(float delta) override;

    float age = 0;
};

/// It grows from one size to another during its life, in seconds.
struct BurstShape {
    static BurstShape Glow(float from, float to, float life);
    static BurstShape Ring(float from, float to, float life);

    TexturePtr Picture;
    float From;
    float To;
    float Life;
};

/// Swells, fades and removes itself.
class Burst : public MeshObject {
public:
    Burst(BurstShape shape, Color color);

private:
    void Update(float delta) override;

    BurstShape shape;
    float age = 0;
};

} // namespace Quenvarrith
