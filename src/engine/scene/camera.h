// Films its scene, looking along its forward direction, into the window or into a picture.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/scene_object.h"

namespace Quenvarrith {

class RenderTarget;

/// `scene.Root().Add<Camera>()`. `SetActive(false)` switches it off.
class Camera : public SceneObject {
public:
    /// Fills the window, under the interface.
    Camera();
    /// Draws into `Picture`, whose size is given in pixels, on a transparent background.
    Camera(int width, int height);
    ~Camera() override;

    /// Null for a camera that fills the window.
    TexturePtr Picture() const;
    bool FillsWindow() const { return fillsWindow; }
    /// What a camera with a picture last drew.
    Image ReadPicture() const;
    /// In pixels.
    Vec2 Size() const;
    float Aspect() const;

    /// In pixels from the top left of the window or picture.
    Vec2 WorldToScreen(Vec3 point) const;
    Mat4 ViewProjection() const;

    /// Its scene calls this in every frame that is drawn.
    void Render();

    /// Vertical, in degrees.
    float FieldOfView = 60;
    float Near = 0.3f;
    float Far = 200;
    Color ClearColor = Colors::Black;
    /// Below 1, the window is filled from a smaller picture.
    float RenderScale = 1;
    /// Otherwise a window drawn in software goes without, since multisampling it would halve the frame rate.
    bool AlwaysMultisampled = false;

private:
    void FitTarget(int samples);
    void DrawScene();

    bool fillsWindow;
    std::unique_ptr<RenderTarget> target;
};

} // namespace Quenvarrith
