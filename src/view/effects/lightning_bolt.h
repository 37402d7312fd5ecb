// One flickering bolt between two points: a white core in a coloured glow, with forks. It removes itself.
#pragma once

#include "engine/scene/line.h"

#include <array>

namespace Quenvarrith {

class Camera;

class LightningBolt : public SceneObject {
public:
    /// Seconds between two shapes.
    static constexpr float Flicker = 0.05f;
    static constexpr float CoreWidth = 0.13f;
    static constexpr float GlowWidth = 0.7f;
    static constexpr std::size_t Forks = 2;

    /// It zigzags across the camera's view, and fades over the second half of its life.
    static LightningBolt& Create(SceneObject& parent, const Material& material, const Camera& view, Vec3 from, Vec3 to,
                                 Color color, float life);
    LightningBolt(Material material, Vec3 sight, Vec3 from, Vec3 to, Color color, float life);

    const Line& Core() const { return *core; }
    const Line& Glow() const { return *glow; }
    const Line& Fork(std::size_t index) const { return *forks.at(index); }

private:
    void Update(float delta) override;
    void Reshape();
    std::vector<Vec3> Jagged(Vec3 start, Vec3 end, float roughness) const;
    Vec3 Sideways(Vec3 along) const;
    void Fade(float strength);

    Vec3 sight; ///< The camera's forward direction.
    Vec3 from, to;
    Color color;
    float life;
    float age = 0;
    float nextShape = 0;
    Line* glow;
    Line* core;
    std::array<Line*, Forks> forks;
};

} // namespace Quenvarrith
