// A model cut down as the web site sends it: normals as signed bytes and turns as signed 16-bit numbers.
#include "engine/scene/gltf_library.h"
#include "engine/scene/gltf_reader.h"
#include "support/common/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <type_traits>

namespace Quenvarrith {
namespace {

constexpr std::string_view ShippedModel = "Models/kaze.glb";
// A normalized signed number stands for itself divided by its type's largest value, so one step is
// 1/127 for bytes and 1/32767 for shorts.
constexpr float ByteStep = 1.0f / std::numeric_limits<std::int8_t>::max();
constexpr float ShortStep = 1.0f / std::numeric_limits<std::int16_t>::max();

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::Model file;
    std::string fault;
    std::string warning;
    EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &fault, &warning,
                                                          reinterpret_cast<const unsigned char*>(bytes.data()),
                                                          static_cast<unsigned>(bytes.size())))
        << fault;
    return file;
}

std::string Write(const tinygltf::Model& file) {
    std::ostringstream bytes;
    // The last two arguments ask for no pretty printing and for the binary form, which is what
    // Parse reads too.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true);
    return bytes.str();
}

// Every type but int8_t comes out as short, so Quantize is to be used with int8_t and int16_t
// alone.
template <class T>
constexpr int ComponentType =
    std::is_same_v<T, std::int8_t> ? TINYGLTF_COMPONENT_TYPE_BYTE : TINYGLTF_COMPONENT_TYPE_SHORT;

/// Moves an accessor's floats into a view of their own as rounded normalized numbers, each element padded to
/// 4 bytes as vertices need.
template <class T>
void Quantize(tinygltf::Model& file, int index) {
    // Stays valid to the end, as only bufferViews and the buffer's bytes grow below, never the
    // accessors.
    tinygltf::Accessor& accessor = file.accessors.at(index);
    // A copy, because emplace_back below may move the views and leave a reference dangling.
    const tinygltf::BufferView view = file.bufferViews.at(accessor.bufferView);
    std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    // Rounds up to a multiple of 4: a normal of 3 bytes takes 4, a turn of 4 shorts stays at 8.
    const std::size_t stride = (width * sizeof(T) + 3) / 4 * 4;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Built apart and zero-filled, so the padding bytes are 0 and the source can still be read
    // through its own offsets.
    std::vector<unsigned char> packed(accessor.count * stride);
    for (std::size_t element = 0; element < accessor.count; ++element)
        for (std::size_t part = 0; part < width; ++part) {
            float number;
            // ByteStride gives the view's own stride or, where that is 0, the packed element size,
            // so interleaved floats are found too.
            std::memcpy(&number, &bytes.at(start + element * accessor.ByteStride(view) + part * sizeof(float)),
                        sizeof(float));
            // Clamping first keeps the result within the type. 0.25 becomes 31.75 and is stored as
            // byte 32; -1 becomes -127, so -128 never arises here.
            const auto small =
                static_cast<T>(std::lrint(std::clamp(number, -1.0f, 1.0f) * std::numeric_limits<T>::max()));
            std::memcpy(&packed[element * stride + part * sizeof(T)], &small, sizeof(T));
        }

    tinygltf::BufferView& packedView = file.bufferViews.emplace_back();
    packedView.buffer = view.buffer;
    // Taken before the bytes are appended, so it is where the new view begins. Appending leaves
    // the old floats in place and the offsets of the other views true.
    packedView.byteOffset = bytes.size();
    packedView.byteLength = packed.size();
    // 0 means packed without gaps, as for turns; normals need 4 written out, since their elements
    // hold only 3 bytes.
    packedView.byteStride = stride == width * sizeof(T) ? 0 : stride;
    packedView.target = view.target;
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    accessor.bufferView = static_cast<int>(file.bufferViews.size() - 1);
    // The old offset counted from the old view and has already gone into start.
    accessor.byteOffset = 0;
    accessor.componentType = ComponentType<T>;
    accessor.normalized = true;
    accessor.minValues.clear();
    accessor.maxValues.clear();
}

/// The shipped model with every normal and every turn quantized.
tinygltf::Model CutDown(const std::string& whole) {
    tinygltf::Model file = Parse(whole);
    // Sets, since primitives or channels may share an accessor: a second Quantize would take the
    // small numbers for floats.
    std::set<int> normals;
    std::set<int> turns;
    for (const tinygltf::Mesh& mesh : file.meshes)
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            normals.insert(primitive.attributes.at("NORMAL"));
    for (const tinygltf::Animation& animation : file.animations)
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            if (channel.target_path == "rotation")
                turns.insert(animation.samplers.at(channel.sampler).output);
    for (const int normal : normals)
        Quantize<std::int8_t>(file, normal);
    for (const int turn : turns)
        Quantize<std::int16_t>(file, turn);
    // Plain glTF wants normals as floats, so byte normals need this extension, and a reader must
    // know it to load the file. Normalized shorts for rotations are allowed without it.
    file.extensionsUsed.push_back("KHR_mesh_quantization");
    file.extensionsRequired.push_back("KHR_mesh_quantization");
    return file;
}

template <class T, std::size_t N>
void SetFirst(tinygltf::Model& file, int index, const std::array<T, N>& numbers) {
    // Writes over the start of the accessor's data; T must be the type the accessor already holds,
    // so Quantize comes first.
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    std::memcpy(&file.buffers.at(view.buffer).data.at(view.byteOffset + accessor.byteOffset), numbers.data(),
                sizeof(numbers));
}

// Points into the asset, which must outlive the result; null when the clip has no rotation track
// for the bone.
const Track* RotationOf(const ModelAsset& asset, const std::string& clip, const std::string& bone) {
    for (const Clip& named : asset.Clips)
        for (const Track& track : named.Tracks)
            if (named.Name == clip && track.Moves == Track::Property::Rotation && track.Bone == asset.Bones.Find(bone))
                return &track;
    return nullptr;
}

TEST(CutDownModel, ReadsSignedBytesAndShortsWithBothEndsAsOne) {
    tinygltf::Model file = CutDown(Testing::ReadResource(ShippedModel));
    const int normals = file.meshes.at(0).primitives.at(0).attributes.at("NORMAL");
    const tinygltf::Animation& animation = file.animations.at(0);
    const auto channel =
        std::find_if(animation.channels.begin(), animation.channels.end(),
                     [](const tinygltf::AnimationChannel& candidate) { return candidate.target_path == "rotation"; });
    ASSERT_NE(channel, animation.channels.end());
    // The lowest number lies one step below -1.
    SetFirst<std::int8_t, 3>(file, normals, {-128, 127, 64});
    // Not a unit quaternion: the test expects each number to come back by itself, not scaled to
    // length 1.
    SetFirst<std::int16_t, 4>(file, animation.samplers.at(channel->sampler).output, {-32768, 32767, -16384, 0});

    const ModelAssetPtr asset = ReadGltf(Write(file));
    const Vec3 normal = asset->Shape.Data().Vertices.front().Normal;
    const Track* track = RotationOf(*asset, animation.name, file.nodes.at(channel->target_node).name);
    ASSERT_TRUE(track);
    const Vec4 turn = track->Values.front();
    // Mirrored in x, as every model is: a normal's x and a turn's y and z change sign.
    const struct {
        const char* Name;
        float Read, Expected;
    } cases[] = {
        {"byte -128", normal.x, 1},   {"byte 127", normal.y, 1},   {"byte 64", normal.z, 64 / 127.0f},
        {"short -32768", turn.x, -1}, {"short 32767", turn.y, -1}, {"short -16384", turn.z, 16384 / 32767.0f},
        {"short 0", turn.w, 0},
    };
    // -128/127 is about -1.008 and must be held at -1, which mirroring turns into 1 for the
    // normal's x; -16384 in a turn's z likewise comes out positive.
    for (const auto& [name, read, expected] : cases)
        EXPECT_FLOAT_EQ(read, expected) << name;
}

/// The largest difference of any one number.
template <class V>
float Farthest(const std::vector<V>& read, const std::vector<V>& whole) {
    // A different count fails the test, but the shared part is still compared, without reading
    // past the shorter one.
    EXPECT_EQ(read.size(), whole.size());
    float farthest = 0;
    for (std::size_t element = 0; element < std::min(read.size(), whole.size()); ++element)
        for (int part = 0; part < V::length(); ++part)
            farthest = std::max(farthest, std::abs(read[element][part] - whole[element][part]));
    return farthest;
}

std::vector<Vec3> EachVertex(const ModelAsset& asset, Vec3 Vertex::*field) {
    std::vector<Vec3> found;
    for (const Vertex& vertex : asset.Shape.Data().Vertices)
        found.push_back(vertex.*field);
    return found;
}

/// The largest difference in any key of any clip, whose times must match.
float FarthestKey(const ModelAsset& read, const ModelAsset& whole) {
    EXPECT_EQ(read.Clips.size(), whole.Clips.size());
    float farthest = 0;
    for (std::size_t clip = 0; clip < std::min(read.Clips.size(), whole.Clips.size()); ++clip) {
        const std::vector<Track>& tracks = read.Clips[clip].Tracks;
        const std::vector<Track>& wholeTracks = whole.Clips[clip].Tracks;
        EXPECT_EQ(tracks.size(), wholeTracks.size());
        for (std::size_t track = 0; track < std::min(tracks.size(), wholeTracks.size()); ++track) {
            EXPECT_EQ(tracks[track].Times, wholeTracks[track].Times);
            // Positions and scales count too, but CutDown leaves them alone, so a difference
            // should come only from turns.
            farthest = std::max(farthest, Farthest(tracks[track].Values, wholeTracks[track].Values));
        }
    }
    return farthest;
}

TEST(CutDownModel, ReadsLikeTheWholeModelWithinOneStep) {
    const std::string whole = Testing::ReadResource(ShippedModel);
    const ModelAssetPtr original = ReadGltf(whole);
    const ModelAssetPtr cut = ReadGltf(Write(CutDown(whole)));

    EXPECT_EQ(cut->Bones.Names, original->Bones.Names);
    EXPECT_TRUE(cut->Bones.Rest == original->Bones.Rest);
    ASSERT_EQ(cut->Joints.size(), original->Joints.size());
    for (std::size_t joint = 0; joint < cut->Joints.size(); ++joint)
        EXPECT_TRUE(cut->Joints[joint].InverseBind == original->Joints[joint].InverseBind) << "joint " << joint;
    EXPECT_EQ(cut->Shape.Data().Indices, original->Shape.Data().Indices);

    EXPECT_EQ(Farthest(EachVertex(*cut, &Vertex::Position), EachVertex(*original, &Vertex::Position)), 0);
    const float normalError = Farthest(EachVertex(*cut, &Vertex::Normal), EachVertex(*original, &Vertex::Normal));
    // Rounding to the nearest byte is off by at most half a step, about 0.004, so one whole step
    // leaves room.
    EXPECT_LE(normalError, ByteStep);
    EXPECT_GT(normalError, 0) << "The normals were not cut down.";
    const float turnError = FarthestKey(*cut, *original);
    EXPECT_LE(turnError, ShortStep);
    EXPECT_GT(turnError, 0) << "The turns were not cut down.";
}

} // namespace
} // namespace Quenvarrith
