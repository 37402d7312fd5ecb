/*
 * Turns a binary glTF file in memory into a model asset with bones, joints, one merged mesh and
 * clips. The bones are read first, because joints and clips find theirs by node, and the joints
 * before the mesh, whose skin is checked against their number. Everything with a direction is
 * mirrored along x on the way, from glTF's right-handed space to the left-handed one that the
 * camera uses. A file that breaks a rule ends the reading with an exception, so no half-read asset
 * gets out.
 */
#include "engine/scene/gltf_reader.h"

#include "engine/gfx/image.h"
#include "engine/scene/gltf_library.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Quenvarrith {
namespace {

constexpr std::string_view UnlitMaterial = "Glow";

// A mirror along x negates x in a point, but in a turn it keeps x and reverses y and z: a turn
// about the x axis stays as it is, while one about y goes the other way. The two must change
// together, or the bones would part from the mesh.
const Vec4 MirrorPoint{-1, 1, 1, 1};
const Vec4 MirrorRotation{1, -1, -1, 1};

void Require(bool condition, const char* fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

/// A normalized signed number's lowest value is one step below -1, and stands for -1.
template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied, since the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof(T));
    if (!normalized)
        return static_cast<float>(value);
    return std::max(static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
}

/// Directions and turns may come as small signed numbers, as in a model cut down for a download.
auto NumberReader(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
    default: throw std::runtime_error("it holds an unsupported kind of number");
    }
}

// Numbers that are absent keep the fallback's: {2, 3, 4} over ones gives (2, 3, 4, 1), and an
// empty list gives the fallback whole.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int index = 0; index < std::min<int>(4, static_cast<int>(numbers.size())); ++index)
        fallback[index] = static_cast<float>(numbers[index]);
    return fallback;
}

// Appends to the asset, so it is meant to read once into an empty one. It holds references only:
// the file and the asset must outlive it.
class Reader {
public:
    Reader(const tinygltf::Model& file, ModelAsset& asset)
        : file(file), asset(asset), boneOfNode(file.nodes.size(), Skeleton::NoBone) {}

    void Read() {
        Require(!file.skins.empty(), "it has no skin");
        // The default scene is -1 when the file names none; the first is taken then.
        for (const int node : file.scenes.at(std::max(file.defaultScene, 0)).nodes)
            ReadBone(node, Skeleton::NoBone);
        ReadJoints(file.skins.front());
        // Only meshes bound to the first skin are read, as their joint numbers count in that
        // skin's list. The node's own placement is left out, since in glTF the joints alone place
        // a skinned mesh.
        for (const tinygltf::Node& node : file.nodes)
            if (node.mesh >= 0 && node.skin == 0)
                for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives)
                    ReadPrimitive(primitive);
        Require(!asset.Shape.Data().Indices.empty(), "it has no triangles");
        for (const tinygltf::Animation& animation : file.animations)
            ReadClip(animation);
    }

private:
    /// `width` numbers for each element, padded with ones.
    std::vector<float> Numbers(int accessorIndex, std::size_t width) const {
        // The parser marks an absent index with -1, which at() answers with an exception.
        const tinygltf::Accessor& accessor = file.accessors.at(accessorIndex);
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
        const auto read = NumberReader(accessor.componentType);
        const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // A wider element is cut and a narrower one padded: a color of three numbers read at width
        // 4 gets an alpha of 1.
        const std::size_t held = std::min<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type), width);
        const std::size_t stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only the numbers that are read, not a full stride: 3 elements of
        // 12 bytes at stride 16 need 2 * 16 + 12 = 44 bytes. A count of 0 is refused because count
        // - 1 would wrap around, and because ReadClip takes the last key of each track. An invalid
        // stride of -1 becomes a huge size and fails here too.
        Require(accessor.count > 0 && std::max({accessor.count, stride, start}) <= bytes.size() &&
                    start + (accessor.count - 1) * stride + held * size <= bytes.size(),
                "its data is cut short");

        std::vector<float> numbers(accessor.count * width, 1);
        for (std::size_t element = 0; element < accessor.count; ++element)
            for (std::size_t part = 0; part < held; ++part)
                numbers[element * width + part] =
                    read(&bytes[start + element * stride + part * size], accessor.normalized);
        return numbers;
    }

    template <class T>
    std::vector<T> Elements(int accessor) const {
        // T must consist of floats only, as its size sets the width: 4 numbers for a Vec4, 16 for
        // a Mat4, whose columns lie in the same order in glTF.
        const std::vector<float> numbers = Numbers(accessor, sizeof(T) / sizeof(float));
        std::vector<T> elements(numbers.size() * sizeof(float) / sizeof(T));
        std::memcpy(static_cast<void*>(elements.data()), numbers.data(), numbers.size() * sizeof(float));
        return elements;
    }

    int BoneOf(int node) const {
        // Nodes that the scene does not reach have no bone. The at() also stops an index out of
        // range, so the plain lookup after it is in bounds.
        Require(boneOfNode.at(node) != Skeleton::NoBone, "a bone lies outside its scene");
        return boneOfNode[node];
    }

    void ReadBone(int nodeIndex, int parent) {
        const tinygltf::Node& node = file.nodes.at(nodeIndex);
        // This also ends the recursion when nodes form a loop.
        Require(boneOfNode[nodeIndex] == Skeleton::NoBone, "a bone has two parents");
        // Only translation, rotation and scale are read below, so a matrix would be lost without a
        // word.
        Require(node.matrix.empty(), "a bone is placed by a matrix");
        Skeleton& bones = asset.Bones;
        // The number is taken before the children are read, so a parent comes before its children
        // in the list.
        const int bone = boneOfNode[nodeIndex] = static_cast<int>(bones.Names.size());
        const Vec4 turn = ToVector(node.rotation, {0, 0, 0, 1}) * MirrorRotation;
        bones.Names.push_back(node.name);
        bones.Parents.push_back(parent);
        // Quat takes w first, while glTF stores it last. The scale is not mirrored, since a
        // stretch along an axis is the same in a mirror.
        bones.Rest.push_back({ToVector(node.translation, Vec4(0)) * MirrorPoint, Quat(turn.w, turn.x, turn.y, turn.z),
                              ToVector(node.scale, Vec4(1))});
        for (const int child : node.children)
            ReadBone(child, bone);
    }

    void ReadJoints(const tinygltf::Skin& skin) {
        Require(skin.joints.size() <= ModelAsset::MaxJoints, "it has too many joints");
        // The mirror is its own inverse. Read from the right, the product takes a mirrored point
        // back to the file's space, applies the file's matrix and mirrors the result.
        const Mat4 mirror = Transform{.Scale = MirrorPoint}.Matrix();
        const std::vector<Mat4> inverseBinds = Elements<Mat4>(skin.inverseBindMatrices);
        // The order of the skin's list is kept, because the vertices name their joints by their
        // place in it.
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint)
            asset.Joints.push_back({BoneOf(skin.joints[joint]), mirror * inverseBinds.at(joint) * mirror});
    }

    /// A mirrored model seen through mirrored axes looks the same, so the triangles keep their order.
    void ReadPrimitive(const tinygltf::Primitive& primitive) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "it is not made of triangles");
        MeshData& mesh = asset.Shape.Edit();
        const std::size_t first = mesh.Vertices.size();
        ReadVertices(primitive, mesh);
        ReadSkin(primitive, mesh);
        for (const float index : Numbers(primitive.indices, 1)) {
            // Checked against this primitive's own vertices, so that a corner cannot reach into
            // another's.
            Require(index >= 0 && index < static_cast<float>(mesh.Vertices.size() - first), "a corner is missing");
            // The file counts from each primitive's first vertex: after 100 merged vertices, its 5
            // becomes 105.
            mesh.Indices.push_back(static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(index));
        }
    }

    void ReadVertices(const tinygltf::Primitive& primitive, MeshData& mesh) const {
        const auto& attributes = primitive.attributes;
        const std::vector<Vec3> positions = Elements<Vec3>(attributes.at("POSITION"));
        const std::vector<Vec3> normals = Elements<Vec3>(attributes.at("NORMAL"));
        const std::vector<Vec4> colors = attributes.count("COLOR_0") ? Elements<Vec4>(attributes.at("COLOR_0"))
                                                                     : std::vector(positions.size(), Vec4(1));
        // Without a material the default one gives a white base and, having no name, no glow.
        const tinygltf::Material material =
            primitive.material < 0 ? tinygltf::Material() : file.materials.at(primitive.material);
        const Vec4 base = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        const Vec3 mirror = MirrorPoint;
        const float glow = material.name == UnlitMaterial ? 1 : 0;
        for (std::size_t index = 0; index < positions.size(); ++index) {
            // Vertex colors and the base factor are linear, so they are multiplied before the
            // conversion: a linear 0.5 becomes about 0.74. The alpha is dropped.
            const Vec3 color = glm::convertLinearToSRGB(Vec3(colors.at(index) * base));
            mesh.Vertices.push_back({.Position = positions[index] * mirror,
                                     .Normal = normals.at(index) * mirror,
                                     .Tint = ToBytes({color.r, color.g, color.b}),
                                     .Glow = glow});
        }
    }

    void ReadSkin(const tinygltf::Primitive& primitive, MeshData& mesh) const {
        const std::vector<Vec4> joints = Elements<Vec4>(primitive.attributes.at("JOINTS_0"));
        const std::vector<Vec4> weights = Elements<Vec4>(primitive.attributes.at("WEIGHTS_0"));
        // The index starts again for each primitive while the skin goes on growing, so only the
        // vertices that ReadVertices has just added are filled. It must therefore run after it.
        for (std::size_t index = 0; mesh.Skin.size() < mesh.Vertices.size(); ++index) {
            SkinWeights& skin = mesh.Skin.emplace_back();
            for (int slot = 0; slot < 4; ++slot) {
                const float joint = joints.at(index)[slot];
                Require(joint >= 0 && joint < static_cast<float>(asset.Joints.size()), "a joint is missing");
                skin.Joints[slot] = static_cast<std::uint8_t>(joint);
                // The cast cuts off fractions, so the added half rounds: a weight of 0.5 is stored
                // as 128.
                skin.Weights[slot] = static_cast<std::uint8_t>(Clamp01(weights.at(index)[slot]) * 255 + 0.5f);
            }
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        Clip& clip = asset.Clips.emplace_back();
        clip.Name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // These channels drive morph targets, not bones, and ReadTrack would take them for
            // positions.
            if (channel.target_path == "weights")
                continue;
            clip.Tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
            // The clip lasts until the latest key of all its tracks: tracks that end at 1.5 and 2
            // seconds make it 2 long.
            clip.Length = std::max(clip.Length, clip.Tracks.back().Times.back());
        }
    }

    Track ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& keys) const {
        using Property = Track::Property;
        const Property property = channel.target_path == "rotation" ? Property::Rotation
                                  : channel.target_path == "scale"  ? Property::Scale
                                                                    : Property::Position;
        // Positions and scales have three numbers and get a fourth of 1, which the mirrors leave
        // alone. A turn keeps glTF's order here, with w last.
        Track track{BoneOf(channel.target_node), property, Numbers(keys.input, 1), Elements<Vec4>(keys.output)};
        // A cubic spline stores three values for each key, two of them tangents: 10 keys come with
        // 30 values and are refused.
        Require(track.Times.size() == track.Values.size(), "a clip's keys are not linear");
        if (property != Property::Scale)
            for (Vec4& value : track.Values)
                value *= property == Property::Rotation ? MirrorRotation : MirrorPoint;
        return track;
    }

    const tinygltf::Model& file;
    ModelAsset& asset;
    std::vector<int> boneOfNode;
};

} // namespace

// The bytes are needed only during the call. Faults found by the parser or by Require come as
// std::runtime_error, and a bad index as std::out_of_range from at(); the base they share is
// std::exception. The parser's warnings are dropped.
ModelAssetPtr ReadGltf(std::string_view bytes) {
    tinygltf::Model file;
    std::string fault;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &fault, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size())))
        throw std::runtime_error(fault);
    auto asset = std::make_shared<ModelAsset>();
    Reader(file, *asset).Read();
    return asset;
}

} // namespace Quenvarrith
