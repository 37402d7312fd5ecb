// What a model file holds, in the scene's axes: a skeleton, one skinned mesh and animation clips.
#pragma once

#include "engine/scene/mesh.h"

#include <span>
#include <string>
#include <string_view>

namespace Quenvarrith {

/// Each bone's place relative to its parent.
using Pose = std::vector<Transform>;

/// Parents come before their children.
struct Skeleton {
    static constexpr int NoBone = -1;

    std::vector<std::string> Names;
    std::vector<int> Parents;
    Pose Rest;

    int Find(std::string_view name) const;
    /// Where a bone stands in the model's space.
    Transform Place(const Pose& pose, int bone) const;
};

/// Moves one property of one bone through evenly blended keys.
struct Track {
    enum class Property { Position, Rotation, Scale };

    int Bone = 0;
    Property Moves = Property::Rotation;
    std::vector<float> Times;
    std::vector<Vec4> Values;

    void Apply(float time, Transform& bone) const;
};

struct Clip {
    std::string Name;
    float Length = 0;
    std::vector<Track> Tracks;
};

/// A bone that carries vertices.
struct Joint {
    int Bone = 0;
    Mat4 InverseBind{1};
};

class ModelAsset;
using ModelAssetPtr = std::shared_ptr<const ModelAsset>;

class ModelAsset {
public:
    /// As many as the shader has room for.
    static constexpr std::size_t MaxJoints = 48;

    /// The cached binary glTF at a resource path without its extension; null when it is missing or damaged.
    /// Colours come from the vertices and the materials, and a material named "Glow" is unlit.
    static ModelAssetPtr Load(std::string_view path);
    /// The file that `Load` reads, as a path for `Resources::Read`.
    static std::string File(std::string_view path);

    /// For each joint, what takes a vertex from the mesh into the pose.
    std::vector<Mat4> JointMatrices(const Pose& pose) const;
    /// Skins the mesh on the processor.
    std::vector<PosedPoint> Bake(const Pose& pose) const;
    Bounds Measure(const Pose& pose) const;

    Skeleton Bones;
    std::vector<Joint> Joints;
    Mesh Shape;
    std::vector<Clip> Clips;

private:
    /// Every copy of a model is measured in the same few poses.
    mutable std::vector<std::pair<Pose, Bounds>> measured;
};

} // namespace Quenvarrith
