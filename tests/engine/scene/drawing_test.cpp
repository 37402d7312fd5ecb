/*
 * Renders small scenes into a test window and judges them by the pixels read back. The fixture
 * opens a square window and puts a camera five units in front of the origin, Draw runs one frame
 * and takes a screenshot, and SeenAt projects a world point to find the pixel to compare. Two
 * tests at the end read the model asset itself, without drawing.
 */
#include "engine/core/frame_loop.h"
#include "engine/scene/camera.h"
#include "engine/scene/gltf_reader.h"
#include "engine/scene/mesh_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/still_copy.h"
#include "support/common/test_files.h"
#include "support/engine/near.h"
#include "support/engine/test_window.h"

namespace Quenvarrith {
namespace {

using Testing::IsNear;

constexpr int Side = 200;

class SceneDrawing : public testing::Test {
protected:
    SceneDrawing() {
        Testing::OpenTestWindow(Side, Side);
        camera.SetPosition({0, 0, -5});
    }

    Image Draw() {
        // A step of no time, so animations stay at the pose in which a test put them.
        FrameLoop::Step(0);
        FrameLoop::Draw();
        return Gpu::Screenshot(Side, Side);
    }

    Vec3 SeenAt(const Image& image, Vec3 point) const {
        const glm::ivec2 at = camera.WorldToScreen(point);
        const Color color = image.Pixel(at.x, at.y);
        // Rounding to tenths hides the small errors of colours stored as bytes, so that tests can
        // name plain values.
        return glm::round(Vec3(color.R, color.G, color.B) * 10.0f) / 10.0f;
    }

    MeshObject& AddQuad(Material material, Vec3 position) {
        MeshObject& quad = scene.Root().Add<MeshObject>(Mesh::Quad(), std::move(material));
        quad.SetPosition(position);
        quad.SetLocalScale(2);
        return quad;
    }

    // Poses the model 0.3 seconds into its attack, scaled to 4 high and standing at y -2, so that
    // it stands around the middle of the picture.
    Model& AddAttacker() {
        const ModelAssetPtr asset = ModelAsset::Load("Models/kaze");
        Model& model = scene.Root().Add<Model>(asset);
        model.Animate(asset, {.Start = "Attack"}).Step(0.3f);
        model.SetRotation(Euler(0, 120, 0));
        model.ScaleToHeight(4);
        model.StandOn({0, -2, 0});
        return model;
    }

    Scene scene;
    // Comes after the scene it is built from, since members are initialized in order of
    // declaration.
    Camera& camera = scene.Root().Add<Camera>();
};

int DifferingPixels(const Image& a, const Image& b) {
    int count = 0;
    // Looks at the green channel alone; a difference of 8 or less counts as equal.
    for (std::size_t green = 1; green < a.Bytes.size(); green += Image::Channels)
        count += std::abs(a.Bytes[green] - b.Bytes[green]) > 8;
    return count;
}

TEST_F(SceneDrawing, ShowsPicturesUprightAndWhereItSaysOnEveryRouteToTheWindow) {
    // Whole-number division makes each half flat: columns 0 to 7 give red 0, 8 to 15 give 1. Rows
    // count upward, as green must show at the top.
    const auto redRightGreenTop = [](int column, int row) { return Color{column / 8 * 1.0f, row / 8 * 1.0f, 1}; };
    AddQuad({Shading::Unlit, Colors::White, PaintTexture(16, 16, redRightGreenTop)}, {1, 1, 0});
    EXPECT_GT(camera.WorldToScreen({1, 1, 0}).x, Side / 2);
    EXPECT_LT(camera.WorldToScreen({1, 1, 0}).y, Side / 2);

    for (const auto& [multisampled, scale] : {std::pair(false, 1.0f), {true, 1.0f}, {false, 0.8f}}) {
        camera.AlwaysMultisampled = multisampled;
        camera.RenderScale = scale;
        const Image image = Draw();
        EXPECT_THAT(SeenAt(image, {1.9f, 0.1f, 0}), IsNear(1, 0, 1));
        EXPECT_THAT(SeenAt(image, {0.1f, 1.9f, 0}), IsNear(0, 1, 1));
        EXPECT_THAT(SeenAt(image, {2.1f, 1, 0}), IsNear(0, 0, 0));
    }
}

TEST_F(SceneDrawing, FilmsItsPicturesInEveryFrameBesideTheWindowAndAtMostThirtyTimesASecondAlone) {
    MeshObject& quad = AddQuad({Shading::Unlit, Colors::White}, {0, 0, 0});
    Camera& pictured = scene.Root().Add<Camera>(16, 16);
    pictured.SetPosition({0, 0, -5});
    // Green shows white; red leaves none.
    const auto greenAfter = [&](Color tint, double seconds) {
        quad.Material.Tint = tint;
        FrameLoop::Step(seconds);
        FrameLoop::Draw();
        return pictured.ReadPicture().Pixel(8, 8).G;
    };
    constexpr Color Red{1, 0, 0, 1};
    EXPECT_EQ(greenAfter(Red, 0.001), 0) << "with the window";
    EXPECT_EQ(greenAfter(Colors::White, 0.001), 1);
    camera.SetActive(false);
    // Red replaces white, so the first picture without the window camera is taken at once; 0.01
    // seconds later none is due, and with 0.03 more the 0.04 passes a thirtieth of a second.
    EXPECT_EQ(greenAfter(Red, 0.001), 0);
    EXPECT_EQ(greenAfter(Colors::White, 0.01), 0) << "too soon after the last";
    EXPECT_EQ(greenAfter(Colors::White, 0.03), 1) << "due";
}

TEST_F(SceneDrawing, BlendsOverSolidsByOrderAndThenFromFarToNear) {
    MeshObject& veil = AddQuad({Shading::Alpha, {0, 0, 0, 0.5f}}, {0, 0, 0});
    AddQuad({Shading::Additive, {0, 1, 0, 0.4f}}, {0, 0, 1});
    AddQuad({Shading::Unlit, {0.8f, 0, 0, 1}}, {0, 0, 2});
    AddQuad({Shading::Additive, {0, 0, 1, 1}}, {0, 0, 3});
    // The red solid hides the blue behind it. Green is added to give (0.8, 0.4, 0), then the
    // nearer veil halves that to (0.4, 0.2, 0).
    EXPECT_THAT(SeenAt(Draw(), Vec3(0)), IsNear(0.4, 0.2, 0));

    // A lower order draws first whatever the depth: red is halved to 0.4 before green adds its
    // full 0.4.
    veil.Material.Order = -1;
    EXPECT_THAT(SeenAt(Draw(), Vec3(0)), IsNear(0.4, 0.4, 0));
}

TEST_F(SceneDrawing, ShowsTheOutsideOfItsShapes) {
    // Only the key light is left, so a face whose normal points the wrong way would come out dark.
    scene.Lights = {.Key = {Euler(45, 0, 0)}, .Fill = {.Intensity = 0}, .Sky = Colors::Black, .Ground = Colors::Black};
    scene.Root().Add<MeshObject>(Mesh::Capsule(), Material{});
    scene.Root().Add<MeshObject>(Mesh::Plane(), Material{}).SetPosition({0, -2, 0});
    const Image image = Draw();
    EXPECT_GT(SeenAt(image, {0, 0, 0}).r, 0.5f);
    EXPECT_GT(SeenAt(image, {0, 0.9f, 0}).r, 0.5f);
    EXPECT_EQ(SeenAt(image, {0, 1.1f, 0}).r, 0);
    EXPECT_GT(SeenAt(image, {2, -2, 0}).r, 0.5f);
}

TEST_F(SceneDrawing, AStillCopyLooksLikeItsModel) {
    const Image empty = Draw();
    Model& model = AddAttacker();
    const Image skinned = Draw();
    model.Add<StillCopy>(model);
    model.Visible = false;

    // Without this, two empty pictures would pass as alike.
    EXPECT_GT(DifferingPixels(skinned, empty), 2000);
    EXPECT_LT(DifferingPixels(skinned, Draw()), 10);
}

TEST_F(SceneDrawing, FreesTheGpuObjectsOfWhatIsRemoved) {
    const auto showAndRemove = [this] {
        Model& model = AddAttacker();
        model.Add<StillCopy>(model);
        model.Add<Camera>(32, 32);
        model.Add<MeshObject>(Mesh::Quad(), Material{Shading::Alpha, Colors::White, Texture::Blank(4, 4)});
        Draw();
        model.Remove();
        Draw();
        return Gpu::LiveObjects();
    };
    // The first round may leave things that are kept for reuse, so the second is measured against
    // it instead of against zero.
    const int level = showAndRemove();
    EXPECT_EQ(showAndRemove(), level);
}

TEST(Model, ComesInFacingForwardWithItsLeftHandOnTheLeft) {
    Scene scene;
    Model& model = scene.Root().Add<Model>(ModelAsset::Load("Models/kaze"));
    EXPECT_LT(model.FindBone("LeftHand").Position().x, -0.1f);
    EXPECT_LT(model.FindBone("Tail01").Position().z, 0);
    EXPECT_FALSE(model.FindBone("Wing"));
    // At rest, skinning changes nothing only if bones, joints and vertices were all mirrored alike.
    const std::vector<PosedPoint> points = model.Asset()->Bake(model.CurrentPose());
    EXPECT_THAT(points.back().Position, IsNear(model.Asset()->Shape.Data().Vertices.back().Position));
}

TEST(Model, RefusesMissingAndDamagedFiles) {
    EXPECT_FALSE(ModelAsset::Load("Models/nobody"));
    std::string file = Testing::ReadResource("Models/kaze.glb");
    EXPECT_ANY_THROW(ReadGltf(file.substr(0, file.size() / 2)));
    const std::string firstCount = "\"count\":";
    // Overwrites one digit in place, so the lengths in the file still hold and only the count is
    // wrong.
    file[file.find(firstCount, file.find("MAT4")) + firstCount.size()] = '1';
    EXPECT_ANY_THROW(ReadGltf(file)) << "Triangles now use vertices that are not there.";
}

} // namespace
} // namespace Quenvarrith
