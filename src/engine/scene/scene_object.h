// A thing with a place in a scene. Its parent owns it; everything else holds a weak handle.
#pragma once

#include "engine/core/weak.h"
#include "engine/scene/space.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quenvarrith {

class DrawList;
class Scene;

/// On its own it only groups others. What moves by itself overrides `Update`; what can be seen overrides `Submit`.
class SceneObject : public Observable {
public:
    SceneObject() = default;
    virtual ~SceneObject();

    /// Makes a child at this object's origin. A constructor may add children too, but is not yet in a scene.
    template <class T = SceneObject, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Switches it off now and destroys it, with its children, at the end of the frame.
    void Remove();

    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    Scene& OwningScene() const { return *scene; }

    /// An inactive object and its children are neither updated nor drawn.
    void SetActive(bool isActive);
    bool IsActive() const { return active && !removed; }

    /// Relative to the parent.
    const Transform& Local() const { return local; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// These are in the world.
    Transform World() const;
    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

protected:
    /// Once a frame after the routines, parents first, by the scene's clock; not while that stands still.
    /// It may add and remove objects. Leave to `Submit` whatever only the picture needs.
    virtual void Update(float /*delta*/) {}
    /// Adds what there is to see. Never called in a frame that is not drawn.
    virtual void Submit(DrawList& /*list*/) {}

private:
    friend class Scene;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    void Enter(Scene* newScene);
    void Changed() const;
    void UpdateTree(float delta);
    void SubmitTree(DrawList& list);
    void TakeRemoved(std::vector<std::unique_ptr<SceneObject>>& taken);

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    Transform local;
    bool active = true;
    bool removed = false;
    std::vector<std::unique_ptr<SceneObject>> children;
};

} // namespace Quenvarrith
