/*
 * Poses a skinned model and hands it to the draw list with one matrix per joint. `Update` only
 * steps the animator; the pose itself is refreshed in `CurrentPose` when the animator's revision
 * has changed, so readers go through that method.
 */
#include "engine/scene/model.h"

#include "engine/scene/draw_list.h"

namespace Quenvarrith {

Bone::Bone(Model& model, int index) : model(model), index(index) {}

Bone::operator bool() const {
    return model && index != Skeleton::NoBone;
}

Vec3 Bone::Position() const {
    return model->World().Apply(model->asset->Bones.Place(model->CurrentPose(), index).Position);
}

void Bone::Turn(float degrees, Vec3 axis) const {
    if (!*this || degrees == 0)
        return;
    const Skeleton& bones = model->asset->Bones;
    // `CurrentPose` must run before the bone is changed, or a later refresh would wipe out the
    // turn. The conjugate below takes the world axis into the parent's axes, in which the bone's
    // rotation is held.
    const Quat outer = model->Rotation() * bones.Place(model->CurrentPose(), bones.Parents[index]).Rotation;
    Quat& rotation = model->pose[index].Rotation;
    rotation = AngleAxis(degrees, glm::conjugate(outer) * axis) * rotation;
}

Model::Model(ModelAssetPtr asset) : asset(std::move(asset)), pose(this->asset->Bones.Rest) {}

Bone Model::FindBone(std::string_view name) {
    return {*this, asset->Bones.Find(name)};
}

Animator& Model::Animate(ModelAssetPtr moves, AnimatorRules rules) {
    // Without this, a new animator whose revision equals the old one's would not have its first
    // pose taken.
    posedRevision.reset();
    return animator.emplace(asset->Bones, std::move(moves), std::move(rules));
}

const Pose& Model::CurrentPose() {
    if (animator && std::exchange(posedRevision, animator->Revision()) != animator->Revision()) {
        // Starting from rest drops earlier turns, so they do not add up from one refresh to the
        // next.
        pose = asset->Bones.Rest;
        animator->Apply(pose);
    }
    return pose;
}

void Model::SetPose(Pose newPose) {
    pose = std::move(newPose);
    if (animator)
        posedRevision = animator->Revision();
}

Bounds Model::Measure() {
    return asset->Measure(CurrentPose()).Transformed(World());
}

void Model::ScaleToHeight(float height) {
    constexpr float LeastHeight = 0.01f;
    SetLocalScale(Local().Scale * (height / std::max(Measure().Size().y, LeastHeight)));
}

void Model::StandOn(Vec3 point) {
    SetPosition(Position() + point - Measure().BottomCenter());
}

void Model::Update(float delta) {
    if (animator)
        animator->Step(delta);
}

void Model::Submit(DrawList& list) {
    if (!Visible)
        return;
    joints = asset->JointMatrices(CurrentPose());
    list.Add(asset->Shape, Material, World(), joints);
}

} // namespace Quenvarrith
