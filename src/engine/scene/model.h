// A skinned model in the scene, and the handles through which its bones are read and turned.
#pragma once

#include "engine/scene/animator.h"
#include "engine/scene/material.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace Quenvarrith {

class Model;

/// False when the model has no such bone or is gone. A false one must not be asked for its position.
class Bone {
public:
    Bone() = default;
    Bone(Model& model, int index);

    explicit operator bool() const;
    /// In the world, in the model's present pose.
    Vec3 Position() const;
    /// Turns it about a world axis, until the animator next moves the model. A false one does nothing.
    void Turn(float degrees, Vec3 axis) const;

private:
    Weak<Model> model;
    int index = Skeleton::NoBone;
};

class Model : public SceneObject {
public:
    explicit Model(ModelAssetPtr asset);

    const ModelAssetPtr& Asset() const { return asset; }
    Bone FindBone(std::string_view name);

    /// Gives it an animator, which takes its first pose at once.
    Animator& Animate(ModelAssetPtr moves, AnimatorRules rules);
    /// Null until `Animate`. It lasts as long as the model.
    Animator* Moves() { return animator ? &*animator : nullptr; }

    const Pose& CurrentPose();
    /// Holds until the animator next moves the model.
    void SetPose(Pose newPose);

    /// The world box around its present pose; loose unless the model is turned by right angles.
    Bounds Measure();
    void ScaleToHeight(float height);
    /// Moves it so that the bottom centre of its box is at a point in the world.
    void StandOn(Vec3 point);

    Quenvarrith::Material Material;
    /// Hides the skinned mesh alone: the children stay.
    bool Visible = true;

protected:
    void Update(float delta) override;

private:
    friend class Bone;

    void Submit(DrawList& list) override;

    ModelAssetPtr asset;
    std::optional<Animator> animator;
    Pose pose;
    std::optional<long> posedRevision;
    std::vector<Mat4> joints;
};

} // namespace Quenvarrith
