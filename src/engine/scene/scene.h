// A tree of objects with its own lights and clock, which the frame loop steps for as long as it exists.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace Quenvarrith {

class Camera;

/// Shines along the forward direction of its rotation.
struct DirectionalLight {
    Quat Rotation = NoRotation;
    Color Tint = Colors::White;
    float Intensity = 1;
};

struct Lighting {
    DirectionalLight Key{Euler(42, -18, 0), {1, 0.96f, 0.9f, 1}, 1.25f};
    /// From behind, it also colours the rim that parts a figure from its background.
    DirectionalLight Fill{Euler(15, 160, 0), {0.55f, 0.7f, 1, 1}, 0.8f};
    /// The ambient light on what faces up and on what faces down.
    Color Sky{0.3f, 0.35f, 0.48f, 1};
    Color Ground{0.2f, 0.17f, 0.19f, 1};
};

/// Needs no GL context until it is drawn. It keeps the frame loop drawing while its clock runs and a camera is active:
/// the whole window, when a camera fills it. Cameras that film only into pictures do so at most 30 times a second, and
/// leave it to those who show the pictures to ask, when told by `PicturesMoved`. Do not destroy it from inside one of
/// its objects' `Update`.
class Scene {
public:
    enum class Clock { Game, Real };

    explicit Scene(Clock clock = Clock::Game);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& Root() { return *root; }
    /// Seconds on its clock since it was made.
    double Now() const { return now; }

    /// Gathers everything active.
    void Submit(DrawList& list) { root->SubmitTree(list); }

    Lighting Lights;
    /// In each frame in which its cameras, none of which fills the window, have something new to film.
    Signal<> PicturesMoved;

private:
    friend class SceneObject;

    void Update();
    void DestroyRemoved();
    void AskForDrawing();
    void Draw();

    Clock clock;
    double now = 0;
    bool changed = true; ///< Since it was last filmed.
    double lastFilmed = -1;
    bool filmingPictures = false; ///< In the frame's drawing.
    bool holdsRemoved = false;
    std::vector<Weak<Camera>> cameras;
    std::unique_ptr<SceneObject> root;
    std::vector<Subscription> phases;
};

} // namespace Quenvarrith
