/*
 * Pins down the scene layer by exact numbers: how rotations compose, how local and world space
 * relate, when a removed object is destroyed and when the frame loop may sleep. Frames pass only
 * through FrameLoop::Step, so the lifetime checks hold weak references and look at them during and
 * after a step. The time scale outlives a scene, so the case that stops time also sets it back to
 * 1.
 */
#include "engine/scene/scene.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "support/engine/near.h"

namespace Quenvarrith {
namespace {

using Testing::IsNear;

TEST(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(1, 0, 0));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(0, -1, 0));
    EXPECT_THAT(Euler(0, 0, 90) * Axis::Right, IsNear(0, 1, 0));
    // Z takes (1, 2, 3) to (-2, 1, 3), X takes that to (-2, -3, 1), and Y ends at (1, -3, 2).
    EXPECT_THAT(Euler(90, 90, 90) * Vec3(1, 2, 3), IsNear(1, -3, 2));
    EXPECT_NEAR(SignedAngle(Axis::Right, Axis::Forward, Axis::Up), -90, 0.01);

    const Quat look = LookRotation({3, -4, 0});
    EXPECT_THAT(look * Axis::Forward, IsNear(0.6, -0.8, 0));
    EXPECT_THAT(look * Axis::Right, IsNear(0, 0, -1));
}

TEST(Scene, PlacesChildrenInTheirParentsSpace) {
    Scene scene;
    SceneObject& parent = scene.Root().Add();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    SceneObject& child = parent.Add();

    child.SetLocalPosition({0, 1, 1});
    // Scaled by 2 to (0, 2, 2), turned to (2, 2, 0), then moved by the parent's 10 along X.
    EXPECT_THAT(child.Position(), IsNear(12, 2, 0));
    child.SetPosition({10, 0, 4});
    EXPECT_THAT(child.Local().Position, IsNear(-2, 0, 0));
    child.LookAt({10, 0, 9});
    EXPECT_THAT(child.Forward(), IsNear(0, 0, 1));
}

TEST(Scene, LetsAnUpdateAddAndRemoveAndDestroysAtTheEndOfTheFrame) {
    struct Spark : SceneObject {
        void Update(float) override {
            Parent()->Add();
            Remove();
        }
    };
    Scene scene;
    const Weak<SceneObject> spark = scene.Root().Add<Spark>();
    const Weak<SceneObject> child = spark->Add();
    bool outlivedItsUpdate = false;
    const Subscription watching = FrameLoop::On(FrameLoop::Phase::Interface, [&] { outlivedItsUpdate = !!child; });

    FrameLoop::Step(0.1);

    EXPECT_TRUE(outlivedItsUpdate);
    // The weak references turn false without a second step; the one child left under the root is
    // the object that Update added.
    EXPECT_FALSE(spark);
    EXPECT_FALSE(child);
    EXPECT_EQ(scene.Root().Children().size(), 1u);
}

TEST(Scene, KeepsTheLoopAwakeOnlyWhileItIsSeenAndMoving) {
    const auto staysAwake = [] {
        FrameLoop::Step(0.1);
        return FrameLoop::NextWake() == 0;
    };
    Scene scene;
    EXPECT_FALSE(staysAwake());
    Camera& camera = scene.Root().Add<Camera>();
    EXPECT_TRUE(staysAwake());
    EXPECT_TRUE(staysAwake());

    Time::SetScale(0);
    EXPECT_FALSE(staysAwake());
    // With time stopped, a moved camera is worth one more frame, after which the loop may sleep
    // again.
    camera.SetPosition({0, 1, 0});
    EXPECT_TRUE(staysAwake());
    EXPECT_FALSE(staysAwake());

    Time::SetScale(1);
    camera.SetActive(false);
    EXPECT_FALSE(staysAwake());
}

} // namespace
} // namespace Quenvarrith
