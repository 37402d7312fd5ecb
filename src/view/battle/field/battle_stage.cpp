/*
 * Holds the scene with its camera and key light, and turns points of the world into places for
 * interface elements. The camera is aimed once; after that, FitToScreen changes only its field of
 * view and Jolt only its position. Pinned finds a place and PlaceAt writes it, so a caller can
 * adjust places in between.
 */
#include "view/battle/field/battle_stage.h"

#include "engine/toolkit/panel.h"

#include <cmath>

namespace Quenvarrith {
namespace {

const Vec3 CameraTarget{0, 1.3f, 0};
constexpr float CameraView = 42;
constexpr Color Background{0.04f, 0.05f, 0.1f};
constexpr float LightMatch = 0.35f;
constexpr float DarkestSurroundings = 0.01f;
/// A smaller move of a pinned element is not worth a layout.
constexpr float PlaceStep = 0.25f;

float Snapped(float coordinate) {
    // Rounds to quarters: 10.3 becomes 10.25, and 10.4 becomes 10.5.
    return std::round(coordinate / PlaceStep) * PlaceStep;
}

} // namespace

// The sun's colour is kept before MatchLight can change it. The scene must stay declared first,
// since both other members are made from it.
BattleStage::BattleStage(float renderScale) : camera(scene.Root().Add<Camera>()), sunColor(scene.Lights.Key.Tint) {
    scene.Lights.Key.Rotation = Euler(50, -30, 0);
    camera.ClearColor = Background;
    camera.RenderScale = renderScale;
    camera.SetPosition(CameraHome());
    camera.LookAt(CameraTarget);
    FitToScreen();
}

Vec3 BattleStage::CameraHome() {
    return {0, 5.6f, -12.8f};
}

void BattleStage::FitToScreen() {
    // Keeps the width of the view on a narrow screen. At 4:3 the widening is 1.33, and 42 degrees
    // become about 54; at 16:9 or wider it stays 42.
    const float widening = std::max(1.0f, WideAspect / camera.Aspect());
    camera.FieldOfView = 2 * Degrees(std::atan(widening * std::tan(Radians(CameraView / 2))));
}

void BattleStage::Jolt(Vec2 offset) {
    camera.SetPosition(CameraHome() + Vec3(offset, 0));
}

void BattleStage::MatchLight(Color surroundings) {
    const float brightest = std::max({surroundings.R, surroundings.G, surroundings.B});
    // Scaling the brightest channel to 1 leaves only the hue: (0.2, 0.4, 0.1) becomes (0.5, 1,
    // 0.25). Near black there is no usable hue and the division could be by zero, so white stands
    // in.
    const Color hue = brightest > DarkestSurroundings ? (surroundings * (1 / brightest)).WithAlpha(1) : Colors::White;
    scene.Lights.Key.Tint = Lerp(sunColor, hue, LightMatch);
}

Vec3 BattleStage::InFront(Vec3 point, float distance) const {
    return point - camera.Forward() * distance;
}

void BattleStage::Place(const ElementRef& element, Vec3 point) const {
    if (const std::optional<Vec2> local = Pinned(element, point))
        PlaceAt(element, *local);
}

std::optional<Vec2> BattleStage::Pinned(const ElementRef& element, Vec3 point) const {
    const Panel* panel = element->GetPanel();
    if (!panel)
        return std::nullopt;
    const Vec2 local = element->Parent()->ToLocal(panel->FromScreen(camera.WorldToScreen(point)));
    // Coordinates that are not finite count as no place, so they never reach the style.
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return std::nullopt;
    return local;
}

void BattleStage::PlaceAt(const ElementRef& element, Vec2 local) {
    element->Style().Left(Snapped(local.x)).Top(Snapped(local.y));
}

} // namespace Quenvarrith
