#include "engine/scene/scene.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"

namespace Quenvarrith {
namespace {

/// A moving picture needs no more to look smooth, and in software each one costs much.
constexpr double PictureInterval = 1.0 / 30;
/// A frame that comes a hair early at 60 a second still films.
constexpr double EarlyTolerance = 0.004;

bool IsOn(const Weak<Camera>& camera) {
    for (const SceneObject* object = camera.Get(); object; object = object->Parent())
        if (!object->IsActive())
            return false;
    return static_cast<bool>(camera);
}

} // namespace

Scene::Scene(Clock clock) : clock(clock), root(std::make_unique<SceneObject>()) {
    using FrameLoop::Phase;
    root->Enter(this);
    phases.push_back(FrameLoop::On(Phase::LateUpdate, [this] { Update(); }));
    phases.push_back(FrameLoop::On(Phase::EndOfFrame, [this] {
        DestroyRemoved();
        AskForDrawing();
    }));
    phases.push_back(FrameLoop::On(Phase::DrawScene, [this] { Draw(); }));
    FrameLoop::WakeIn(0);
}

Scene::~Scene() = default;

void Scene::Update() {
    const float delta = clock == Clock::Game ? Time::Delta() : Time::RealDelta();
    if (delta <= 0)
        return;
    now += delta;
    root->UpdateTree(delta);
}

void Scene::DestroyRemoved() {
    // Out of the tree first, so that a destructor may remove more.
    while (std::exchange(holdsRemoved, false)) {
        std::vector<std::unique_ptr<SceneObject>> removed;
        root->TakeRemoved(removed);
    }
    std::erase_if(cameras, [](const Weak<Camera>& camera) { return !camera; });
}

void Scene::AskForDrawing() {
    const bool running = clock == Clock::Real || Time::Scale() > 0;
    if (!(changed || running) || !std::any_of(cameras.begin(), cameras.end(), IsOn))
        return;
    const auto fillsWindow = [](const Weak<Camera>& camera) { return IsOn(camera) && camera->FillsWindow(); };
    if (std::any_of(cameras.begin(), cameras.end(), fillsWindow)) {
        changed = false;
        filmingPictures = true; // Its pictures keep pace with the window.
        FrameLoop::RequestDraw();
        return;
    }
    const double due = lastFilmed + PictureInterval - Time::Real();
    if (due > EarlyTolerance) {
        FrameLoop::WakeIn(due);
        return;
    }
    changed = false;
    lastFilmed = Time::Real();
    filmingPictures = true;
    PicturesMoved.Emit();
}

void Scene::Draw() {
    const bool films = FrameLoop::IsFirstPass() && std::exchange(filmingPictures, false);
    for (const Weak<Camera>& camera : cameras)
        if (IsOn(camera) && (camera->FillsWindow() || films))
            camera->Render();
}

} // namespace Quenvarrith
