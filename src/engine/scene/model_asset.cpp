/*
 * Loads models through a cache and works out where their bones, joints and vertices stand in a
 * given pose. A track blends its keys into a bone's local transform, `JointMatrices` chains such
 * transforms from parent to child, and `Bake` moves each vertex by the matrices of its joints.
 * `Measure` boxes the baked points and remembers a few results, since baking visits every vertex.
 */
#include "engine/scene/model_asset.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/gltf_reader.h"

#include <stdexcept>

namespace Quenvarrith {
namespace {

constexpr std::size_t RememberedMeasures = 4;

ModelAssetPtr Open(std::string_view path) {
    const std::string file = ModelAsset::File(path);
    const std::optional<std::string> bytes = Resources::Read(file);
    if (!bytes)
        return nullptr;
    try {
        return ReadGltf(*bytes);
    } catch (const std::exception& fault) {
        Log::Warning(file + " is not a usable model: " + fault.what());
        return nullptr;
    }
}

Quat ToRotation(Vec4 value) {
    // Keys hold x, y, z, w, while this constructor takes w first.
    return {value.w, value.x, value.y, value.z};
}

} // namespace

int Skeleton::Find(std::string_view name) const {
    const auto found = std::find(Names.begin(), Names.end(), name);
    return found == Names.end() ? NoBone : static_cast<int>(found - Names.begin());
}

Transform Skeleton::Place(const Pose& pose, int bone) const {
    if (bone == NoBone)
        return {};
    return Place(pose, Parents[bone]) * pose[bone];
}

void Track::Apply(float time, Transform& bone) const {
    // With keys at 0, 1 and 2, a time of 1.25 has passed two of them, so it blends the second and
    // third with t = 0.25. Before the first key, or from the last one on, both indexes meet on the
    // same key. There must be at least one key.
    const std::size_t passed = std::upper_bound(Times.begin(), Times.end(), time) - Times.begin();
    const std::size_t from = passed > 0 ? passed - 1 : 0;
    const std::size_t to = std::min(passed, Times.size() - 1);
    const float t = InverseLerp(Times[from], Times[to], time);
    if (Moves == Property::Rotation)
        bone.Rotation = Slerp(ToRotation(Values[from]), ToRotation(Values[to]), t);
    else
        (Moves == Property::Position ? bone.Position : bone.Scale) = Lerp(Values[from], Values[to], t);
}

ModelAssetPtr ModelAsset::Load(std::string_view path) {
    static Resources::Cache<const ModelAsset> cache;
    // Not remembered as missing, so that whoever waits for it finds it as soon as it comes.
    if (Resources::Coming(File(path)))
        return nullptr;
    return cache.Get(path, Open);
}

std::string ModelAsset::File(std::string_view path) {
    return std::string(path) + ".glb";
}

std::vector<Mat4> ModelAsset::JointMatrices(const Pose& pose) const {
    Pose places = pose;
    // Parents come first, so places[parent] is already in model space when a child needs it, and
    // one pass does for the whole skeleton.
    for (std::size_t bone = 0; bone < places.size(); ++bone)
        if (const int parent = Bones.Parents[bone]; parent != Skeleton::NoBone)
            places[bone] = places[parent] * pose[bone];
    std::vector<Mat4> matrices;
    matrices.reserve(Joints.size());
    for (const Joint& joint : Joints)
        matrices.push_back(places[joint.Bone].Matrix() * joint.InverseBind);
    return matrices;
}

std::vector<PosedPoint> ModelAsset::Bake(const Pose& pose) const {
    const std::vector<Mat4> matrices = JointMatrices(pose);
    const MeshData& mesh = Shape.Data();
    std::vector<PosedPoint> points(mesh.Vertices.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vertex& vertex = mesh.Vertices[index];
        const SkinWeights& skin = mesh.Skin[index];
        for (std::size_t slot = 0; slot < skin.Joints.size(); ++slot) {
            if (skin.Weights[slot] == 0)
                continue;
            const float weight = skin.Weights[slot] / 255.0f;
            const Mat4& matrix = matrices[skin.Joints[slot]];
            points[index].Position += TransformPoint(matrix, vertex.Position) * weight;
            // A w of 0 keeps the matrix's translation out of the normal. The sum is not brought
            // back to unit length.
            points[index].Normal += Vec3(matrix * Vec4(vertex.Normal, 0)) * weight;
        }
    }
    return points;
}

Bounds ModelAsset::Measure(const Pose& pose) const {
    for (const auto& [known, bounds] : measured)
        if (known == pose)
            return bounds;
    const std::vector<PosedPoint> points = Bake(pose);
    // Grown from the first point, as a box begun at zero would take in the origin as well. The
    // mesh needs at least one vertex.
    Bounds bounds{points.front().Position, points.front().Position};
    for (const PosedPoint& point : points)
        bounds.Include(point.Position);
    // The newest entry makes way, so the first three poses stay remembered.
    if (measured.size() == RememberedMeasures)
        measured.pop_back();
    measured.emplace_back(pose, bounds);
    return bounds;
}

} // namespace Quenvarrith
