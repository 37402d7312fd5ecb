// The scene that battles are fought in, with its camera and its sun.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/element_ref.h"

#include <optional>

namespace Quenvarrith {

class BattleStage {
public:
    /// The shape of screen for which the field is laid out.
    static constexpr float WideAspect = 16.0f / 9;

    explicit BattleStage(float renderScale = 1);

    SceneObject& Root() { return scene.Root(); }
    Camera& View() const { return camera; }

    /// Widens the view on a narrow screen, so that both squads stay in it.
    void FitToScreen();
    /// Moves the camera from its place; zero brings it back.
    void Jolt(Vec2 offset);
    /// Where the camera stands when nothing shakes it.
    static Vec3 CameraHome();
    /// Shifts the sun's own colour towards the hue of the surroundings.
    void MatchLight(Color surroundings);

    /// The point, moved so far towards the camera.
    Vec3 InFront(Vec3 point, float distance) const;
    /// Puts an absolute element's left and top over a point of the world.
    void Place(const ElementRef& element, Vec3 point) const;
    /// Where the point of the world lies in the units of the element's parent; none while it is not on a panel.
    std::optional<Vec2> Pinned(const ElementRef& element, Vec3 point) const;
    /// Puts an absolute element's left and top on a point of its parent.
    static void PlaceAt(const ElementRef& element, Vec2 local);

private:
    Scene scene;
    Camera& camera;
    Color sunColor;
};

} // namespace Quenvarrith
