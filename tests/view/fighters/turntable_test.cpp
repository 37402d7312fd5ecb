/*
 * Checks how a turntable poses, turns and films a figure, and how it copes with a model that comes
 * late. Most checks read positions straight from the figure and the camera, while the last two
 * tests read the alpha of the rendered picture, which needs a test window and a draw after each
 * frame.
 */
#include "view/fighters/turntable.h"

#include "engine/core/frame_loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/model.h"
#include "support/client/frames.h"
#include "support/engine/held_courier.h"
#include "support/engine/near.h"
#include "support/engine/test_window.h"

namespace Quenvarrith {
namespace {

using Testing::IsNear;

TEST(Turntable, NeedsAModel) {
    EXPECT_FALSE(Turntable::Create("nobody", 512, 640, true, 0));
}

TEST(Turntable, PosesAFigureTwoHighTowardsTheCameraPlusItsSideTurn) {
    const auto table = Turntable::Create("lumae", 800, 800, false, Turntable::PageTurn);
    Model& model = *table->Figure();
    // The figure stands with its lowest point at height 0 and is two units high.
    EXPECT_NEAR(model.Measure().Min.y, 0, 0.001);
    EXPECT_NEAR(model.Measure().Max.y, 2, 0.001);

    const auto at = [&](const char* bone) { return Horizontal(model.FindBone(bone).Position()); };
    // Adds the lines across the shoulders and the hips, so that a twist between them in the pose
    // weighs less on the measured angle.
    const Vec3 across = at("RightArm") - at("LeftArm") + at("RightUpLeg") - at("LeftUpLeg");
    EXPECT_NEAR(SignedAngle(Axis::Right, across, Axis::Up), -15, 0.1);
}

TEST(Turntable, TurnsAndFocusesInRealTime) {
    const auto table = Turntable::Create("kaze", 512, 640, true, 0);
    // Game time stands still from here on, so whatever moves must go by real time.
    Time::SetScale(0);
    table->FocusNow();
    for (int frame = 0; frame < 12; ++frame)
        Testing::RunFrame(0.25);
    EXPECT_THAT(table->Figure()->Forward(), IsNear(1, 0, 0));
    // No FocusIn has come before, so FocusNow has left the camera at its wide view.
    EXPECT_THAT(table->Filming().Position(), IsNear(0, 1.25, 4.6));

    table->FocusIn();
    Testing::RunFrame(0.225);
    Testing::RunFrame(0.225);
    // After 0.45 seconds the camera is midway between the wide view and the close one: z 4 lies
    // between 4.6 and 3.4. FocusNow then skips the rest of the way.
    EXPECT_THAT(table->Filming().Position(), IsNear(0.05, 1.325, 4));
    table->FocusNow();
    Testing::RunFrame();
    EXPECT_THAT(table->Filming().Position(), IsNear(0.1, 1.4, 3.4));
    // There is no fixture to restore the global scale, so the checks above must not leave the test
    // early.
    Time::SetScale(1);
}

TEST(Turntable, KeepsABroadFigureInsideItsTransparentPicture) {
    constexpr int Width = 80, Height = 100;
    Testing::OpenTestWindow();
    const auto table = Turntable::Create("bulwark-3", Width, Height, true, 0);
    for (int frame = 0; frame < 24; ++frame) {
        Testing::RunFrame(0.25);
        FrameLoop::Draw();
        const Image picture = table->Filming().ReadPicture();
        EXPECT_EQ(picture.Pixel(Width / 2, Height / 2).A, 1);
        // The outermost columns must be fully transparent at each of the 24 angles, or the figure
        // would be cut off at the side.
        for (int y = 0; y < Height; ++y)
            ASSERT_EQ(picture.Pixel(0, y).A + picture.Pixel(Width - 1, y).A, 0) << "in frame " << frame;
    }
}

/// A page opened before its fighter's model came keeps the same picture, empty until the figure steps into it, posed
/// as if it had been there from the start.
TEST(Turntable, AModelOnItsWayStepsInWhenItComes) {
    constexpr int Width = 80, Height = 100;
    bool held = true;
    std::vector<std::string> hurried;
    // Plays a download that lasts as long as held is true and notes each request to hurry. It
    // refers to both variables, so they are declared before it.
    const Testing::HeldCourier courier({
        .Coming = [&](std::string_view place) { return held && place.ends_with("Models/kaze.glb"); },
        .Hurry = [&](std::string_view place) { hurried.emplace_back(place); },
    });
    Testing::OpenTestWindow();
    for (const bool turning : {false, true}) {
        held = true;
        const auto table = Turntable::Create("kaze", Width, Height, turning, Turntable::PageTurn);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->Figure(), nullptr);
        EXPECT_THAT(hurried, testing::Contains(testing::EndsWith("Models/kaze.glb")));
        const TexturePtr picture = table->Picture();
        const auto middle = [&] {
            for (int frame = 0; frame < 4; ++frame) {
                Testing::RunFrame(0.25);
                FrameLoop::Draw();
            }
            return table->Filming().ReadPicture().Pixel(Width / 2, Height / 2).A;
        };
        EXPECT_EQ(middle(), 0);

        const std::size_t hurries = hurried.size();
        Resources::Arrive("Models/other.glb");
        EXPECT_EQ(table->Figure(), nullptr);
        EXPECT_EQ(hurried.size(), hurries) << "Another file's arrival moved the model ahead again";
        // Has to change before the arrival is announced, since the courier would otherwise still
        // report the model as on its way.
        held = false;
        Resources::Arrive("Models/kaze.glb");
        ASSERT_TRUE(table->Figure());
        EXPECT_TRUE(table->Figure()->Moves());
        // A table made now gives the pose to match: the second that the first one spent empty must
        // not have turned its figure ahead.
        const auto there = Turntable::Create("kaze", Width, Height, turning, Turntable::PageTurn);
        EXPECT_THAT(table->Figure()->Forward(), IsNear(there->Figure()->Forward())) << "turning " << turning;
        // Whoever took the picture while it was empty must see the figure in it without asking
        // again.
        EXPECT_EQ(table->Picture(), picture);
        EXPECT_EQ(middle(), 1);
    }
}

} // namespace
} // namespace Quenvarrith
