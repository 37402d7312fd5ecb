// A model's pose baked into a rigid mesh, which is cheaper to draw: model.Add<StillCopy>(model).
#pragma once

#include "engine/scene/model.h"

namespace Quenvarrith {

/// As the model's child it matches the model in size and place. The baking waits until it is drawn.
class StillCopy : public SceneObject {
public:
    /// Takes the model's material and present pose.
    explicit StillCopy(Model& model);

    /// Takes the model's present pose, and forgets the breathed-in one.
    void Capture(Model& model);
    /// Takes the model's present pose as the one that `Material.Breath` moves towards.
    void CaptureBreathedIn(Model& model);
    const Mesh& Baked();

    Quenvarrith::Material Material;

private:
    void Submit(DrawList& list) override;

    ModelAssetPtr asset;
    Pose pose;
    Pose breathedIn;
    Mesh mesh;
    bool isBaked = false;
};

} // namespace Quenvarrith
