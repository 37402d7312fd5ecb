/*
 * Checks breathing in two ways: by the numbers in the baked mesh, and by comparing pictures of the
 * still copy over time. Bake fills the copy from the model's pose, and Begin then sets the style
 * in which it moves, so Bake comes first.
 */
#include "view/fighters/breathing.h"

#include "engine/core/frame_loop.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "support/client/frames.h"
#include "support/client/test_device.h"
#include "support/engine/test_window.h"
#include "view/fighters/fighter_model.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

class BreathingTest : public testing::Test {
protected:
    /// How far a breath carries the highest vertex backwards.
    float LeanBack() {
        Breathing::Bake(model, still, Breathing::Usual);
        const MeshData& mesh = still.Baked().Data();
        const auto lower = [](const Vertex& a, const Vertex& b) { return a.Position.y < b.Position.y; };
        const auto top = std::max_element(mesh.Vertices.begin(), mesh.Vertices.end(), lower);
        // The breathed-in vertices run parallel to the resting ones, so the top vertex's index
        // finds its partner. A positive result means that the breath moves it towards smaller z.
        return top->Position.z - mesh.BreathedIn.at(top - mesh.Vertices.begin()).Position.z;
    }

    Scene scene;
    Model& model = *AddFighterModel(scene.Root(), *CharacterVisualCatalog::Find("kaze"));
    StillCopy& still = model.Add<StillCopy>(model);
};

TEST(Breathing, HasAUsualStyleForUnlistedFighters) {
    EXPECT_EQ(Breathing::For("thrum"), (Breathing::Style{0.45f, 2, 0, 0, 0.6f}));
    EXPECT_EQ(Breathing::For("nobody"), Breathing::Usual);
}

TEST_F(BreathingTest, OpensTheChestWhicheverWayTheModelFacesAndLeavesItsPose) {
    const Pose before = model.CurrentPose();
    const float lean = LeanBack();
    EXPECT_GT(lean, 0.005f);
    EXPECT_EQ(model.CurrentPose(), before);

    // The lean is read along the mesh's own z, so turning the model must not change it.
    model.SetRotation(Euler(0, 90, 0));
    EXPECT_NEAR(LeanBack(), lean, 0.0001f);

    const Testing::TestDevice device("-testBreath 3.0");
    // The tolerance grows with the lean: 0.01 would have to become 0.03, give or take 0.003.
    EXPECT_NEAR(LeanBack(), 3 * lean, 0.3f * lean);
}

TEST_F(BreathingTest, StartsFromTheCapturedPoseAndMovesUnlessStill) {
    Testing::OpenTestWindow(200, 200);
    scene.Root().Add<Camera>().SetPosition({0, 1, -2});
    const auto draw = [] {
        FrameLoop::Draw();
        return Gpu::Screenshot(200, 200).Bytes;
    };
    // With the model hidden, a change in the picture has to come from the copy.
    model.Visible = false;
    Testing::RunFor(1);
    Breathing::Bake(model, still, Breathing::Usual);
    Breathing::Begin(still, Breathing::Still);
    const auto captured = draw();
    Testing::RunFor(0.5);
    EXPECT_TRUE(draw() == captured);

    Breathing::Begin(still, Breathing::Usual);
    // A breath starts from nothing, so the first picture after Begin must match the captured one
    // to the byte.
    EXPECT_TRUE(draw() == captured);
    Testing::RunFor(1.5);
    EXPECT_FALSE(draw() == captured);
}

} // namespace
} // namespace Quenvarrith
