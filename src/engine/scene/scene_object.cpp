/*
 * Passes the scene's update, drawing and clean-up down a tree in which each object owns its
 * children. Entering the tree, removal, and changes to place or activity set the scene's `changed`
 * flag, so that it is drawn again even while its clock stands still. Removal takes two steps:
 * `Remove` marks an object, and `TakeRemoved` later hands marked subtrees to the scene, which
 * destroys them outside the tree.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace Quenvarrith {

SceneObject::~SceneObject() {
    ExpireHandles();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *children.emplace_back(std::move(child));
    added.parent = this;
    // Under a parent that is not yet in a scene, the child waits for that parent's `Enter`, which
    // goes on to the children.
    if (scene)
        added.Enter(scene);
    return added;
}

void SceneObject::Enter(Scene* newScene) {
    scene = newScene;
    // An object removed before it had a scene could not tell it so; without this the scene would
    // not look for it.
    scene->holdsRemoved |= removed;
    if (auto* camera = dynamic_cast<Camera*>(this))
        scene->cameras.emplace_back(camera);
    for (const auto& child : children)
        child->Enter(scene);
    Changed();
}

void SceneObject::Remove() {
    removed = true;
    if (scene)
        scene->holdsRemoved = true;
    Changed();
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(active, isActive) != isActive)
        Changed();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(local.Position, position) != position)
        Changed();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(local.Rotation, rotation) != rotation)
        Changed();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.Scale, scale) != scale)
        Changed();
}

Transform SceneObject::World() const {
    static const Transform origin;
    if (!parent)
        return local;
    const Transform outer = parent->World();
    return outer == origin ? local : outer * local;
}

void SceneObject::SetPosition(Vec3 position) {
    const Transform outer = parent ? parent->World() : Transform{};
    // Undoes `Transform::Apply` backwards: the move, the turn, then the scale. Under an unturned
    // parent at x = 10 with scale 2, a world x of 16 becomes a local 3. An axis with scale 0 gets
    // 0 instead of a division by zero.
    Vec3 offset = glm::conjugate(outer.Rotation) * (position - outer.Position);
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] = outer.Scale[axis] == 0 ? 0 : offset[axis] / outer.Scale[axis];
    SetLocalPosition(offset);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::Changed() const {
    if (scene)
        scene->changed = true;
}

void SceneObject::UpdateTree(float delta) {
    if (!IsActive())
        return;
    Update(delta);
    // By index, since an update may add children.
    for (std::size_t index = 0; index < children.size(); ++index)
        children[index]->UpdateTree(delta);
}

void SceneObject::SubmitTree(DrawList& list) {
    if (!IsActive())
        return;
    Submit(list);
    for (const auto& child : children)
        child->SubmitTree(list);
}

// A marked child leaves with its whole subtree, so the search does not go into it. The moved
// pointers stay behind as nulls until the loop is over, since erasing inside it would upset the
// iteration.
void SceneObject::TakeRemoved(std::vector<std::unique_ptr<SceneObject>>& taken) {
    for (auto& child : children) {
        if (child->removed)
            taken.push_back(std::move(child));
        else
            child->TakeRemoved(taken);
    }
    std::erase(children, nullptr);
}

} // namespace Quenvarrith
