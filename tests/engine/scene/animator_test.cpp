/*
 * Steps an Animator through clips whose x starts at 0, 10 and 100, so that the single x read back
 * from a fresh pose tells which clip plays, how far in, and how a fade mixes two.
 */
#include "engine/scene/animator.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

/// One bone, which each clip slides along x by 1 in its one second, from a start of its own.
ModelAssetPtr Slider() {
    auto asset = std::make_shared<ModelAsset>();
    asset->Bones = {{"Bone"}, {Skeleton::NoBone}, Pose(1)};
    for (const auto& [name, x] : {std::pair("Idle", 0.0f), {"Hit", 10.0f}, {"Fall", 100.0f}})
        asset->Clips.push_back({name, 1, {{0, Track::Property::Position, {0, 1}, {Vec4(x), Vec4(x + 1)}}}});
    return asset;
}

class AnimatorTest : public testing::Test {
protected:
    float X() const {
        Pose pose(1);
        animator.Apply(pose);
        return pose[0].Position.x;
    }

    ModelAssetPtr asset = Slider();
    Animator animator{asset->Bones, asset, {.Start = "Idle", .Looping = {"Idle"}, .Returning = {"Hit"}}};
};

TEST_F(AnimatorTest, LoopsHoldsAndReturnsByItsRules) {
    animator.Step(1.25f);
    EXPECT_FLOAT_EQ(X(), 0.25f);

    animator.Play("Fall");
    animator.Play("Missing");
    animator.Speed = 2;
    animator.Step(1);
    // Step(1) at speed 2 counts two clip lengths, past the end, while the pose holds at 101.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2);
    EXPECT_FLOAT_EQ(X(), 101);

    animator.Play("Hit");
    // These frames make 1.4 seconds at speed 2: the one-second Hit ends and the fade back to Idle
    // has finished too.
    for (int frame = 0; frame < 14; ++frame)
        animator.Step(0.05f);
    EXPECT_EQ(animator.Current(), "Idle");
    EXPECT_FALSE(animator.InTransition());
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhereItStood) {
    animator.CrossFade("Hit", 0.5f);
    animator.Step(0.25f);
    EXPECT_EQ(animator.Current(), "Idle");
    EXPECT_EQ(animator.Next(), "Hit");
    EXPECT_FLOAT_EQ(animator.Progress("Hit"), 0.25f);
    EXPECT_FLOAT_EQ(animator.Progress("Fall"), -1);
    // Half way through the fade, Idle at 0.25 and Hit at 10.25 average to 5.25.
    EXPECT_FLOAT_EQ(X(), 5.25f);

    animator.CrossFade("Fall", 0.125f);
    EXPECT_FLOAT_EQ(X(), 5.25f);
    // Speed 0 stops the fade as well as the clips.
    animator.Speed = 0;
    animator.Step(1);
    EXPECT_FLOAT_EQ(X(), 5.25f);

    animator.Speed = 1;
    animator.Step(0.125f);
    EXPECT_EQ(animator.Current(), "Fall");
    EXPECT_FALSE(animator.InTransition());
    EXPECT_FLOAT_EQ(X(), 100.125f);
}

} // namespace
} // namespace Quenvarrith
