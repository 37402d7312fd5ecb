/*
 * Hangs a picture 60 units in front of the camera's home and fits it to the view again on each
 * submit, because the camera's field of view and aspect can change. The same step tints the
 * stage's sun with the picture's average colour. The picture is chosen once, when the arena is
 * added.
 */
#include "view/battle/field/arena_backdrop.h"

#include "engine/scene/mesh_object.h"
#include "ui/shell/services/launch_options.h"

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr float BackdropDistance = 60;
/// As a share of the picture's height.
constexpr float HorizonAboveMiddle = 0.244f;
constexpr Color PlainGround{0.2f, 0.22f, 0.28f};

// Matched by the exact name of the place; a place that is not listed is not enlarged.
constexpr std::pair<std::string_view, float> Zooms[] = {
    {"mission-01", 1.35f}, {"mission-02", 1.25f}, {"mission-03", 1.6f},  {"mission-04", 1.45f}, {"mission-05", 1.5f},
    {"mission-06", 1.3f},  {"mission-07", 1.45f}, {"mission-08", 1.3f},  {"mission-09", 1.3f},  {"mission-10", 1.15f},
    {"mission-11", 1.3f},  {"mission-12", 1.5f},  {"mission-13", 1.35f}, {"mission-14", 1.2f},  {"mission-15", 1.2f},
    {"mission-16", 1.3f},  {"mission-17", 1.2f},  {"mission-18", 1.5f},  {"mission-19", 1.2f},  {"mission-20", 1.15f},
    {"mission-21", 1.15f}, {"mission-22", 1.15f}, {"mission-23", 1.45f}, {"mission-24", 1.15f}, {"mission-25", 1.1f},
    {"rung-01", 1.15f},    {"rung-02", 1.3f},     {"rung-03", 1.15f},    {"rung-04", 1.15f},    {"rung-05", 1.1f},
    {"rung-06", 1.1f},     {"rung-07", 1.1f},     {"rung-08", 1.05f},    {"rung-09", 1.35f},
};

/// All its work waits for a frame that is drawn, so that an unseen battle never decodes the picture.
class Backdrop : public SceneObject {
public:
    Backdrop(BattleStage& stage, TexturePtr picture, float zoom)
        : stage(stage), material{Shading::Unlit, Colors::White, std::move(picture)}, zoom(zoom) {}

private:
    void Submit(DrawList& list) override {
        Texture& picture = *material.Picture;
        // Repeating this is harmless, since the stage mixes from the sun's first colour and not
        // from the last result.
        stage.MatchLight(picture.AverageColor());
        list.Add(*Mesh::Quad(), material, FitBackdrop(stage.View(), picture.Size().x / picture.Size().y, zoom));
    }

    BattleStage& stage;
    Material material;
    float zoom;
};

} // namespace

float ArenaZoom(std::string_view place) {
    const auto listed =
        std::find_if(std::begin(Zooms), std::end(Zooms), [&](const auto& z) { return z.first == place; });
    // The launch option wins over the table, for listed and unlisted places alike.
    return LaunchOptions::Float("arenaZoom").value_or(listed == std::end(Zooms) ? 1 : listed->second);
}

Transform FitBackdrop(const Camera& camera, float pictureAspect, float zoom) {
    const float viewHeight = 2 * BackdropDistance * std::tan(Radians(camera.FieldOfView / 2));
    // A picture narrower than the view grows until its width covers it. With a view aspect of 2
    // and a picture aspect of 1.6, the height becomes 1.25 view heights and the width 1.25 * 1.6 =
    // 2 of them.
    const float height = viewHeight * std::max(1.0f, camera.Aspect() / pictureAspect);
    // Enlarging about the middle would lift the horizon, so the quad sinks by the same amount: at
    // height 46 and zoom 1.5 that is 46 * 0.244 * 0.5, about 5.6. The top edge still covers the
    // view at any zoom from 1 up, because the horizon's share is below one half.
    const float drop = height * HorizonAboveMiddle * (zoom - 1);
    return {BattleStage::CameraHome() + camera.Forward() * BackdropDistance - camera.Up() * drop, camera.Rotation(),
            Vec3(height * pictureAspect * zoom, height * zoom, 1)};
}

void AddArena(SceneObject& parent, BattleStage& stage, const std::string& place) {
    TexturePtr picture = Texture::Load("Art/Arenas/" + place);
    // The shared picture is still enlarged by the zoom of the place that was asked for.
    if (!picture)
        picture = Texture::Load("Art/BattleArena");
    if (picture)
        parent.Add<Backdrop>(stage, std::move(picture), ArenaZoom(place));
    else
        parent.Add<MeshObject>(Mesh::Plane(), Material{Shading::Lit, PlainGround}).SetLocalScale({3, 1, 3});
}

} // namespace Quenvarrith
