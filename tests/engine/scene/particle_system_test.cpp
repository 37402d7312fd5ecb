/*
 * Emits particles, advances the frame loop by hand and compares the results with values worked out
 * beforehand. Motion and lifetimes are read from Particles; size, colour and placing come from the
 * mesh that Shape builds for a given eye. System adds each emitter to the fixture's scene, so that
 * FrameLoop::Step moves it along.
 */
#include "engine/scene/particle_system.h"

#include "engine/core/frame_loop.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& System(ParticleRules rules) {
        return scene.Root().Add<ParticleSystem>(std::move(rules), Material{Shading::Additive});
    }

    /// The first frame is the one in which the particles were emitted.
    static void Age(double seconds, int frames) {
        for (int i = 0; i <= frames; ++i)
            FrameLoop::Step(seconds / frames);
    }

    static Bounds BoxOf(const Mesh& mesh) {
        const Vec3 first = mesh.Data().Vertices.at(0).Position;
        // Starts at a vertex, not at zero, which would wrongly pull the origin into the box.
        Bounds box{first, first};
        for (const Vertex& vertex : mesh.Data().Vertices)
            box.Include(vertex.Position);
        return box;
    }

    Scene scene;
};

TEST_F(ParticleSystemTest, FallsAndSlowsAlikeAtAnyFrameRate) {
    for (const int frames : {15, 60}) {
        ParticleSystem& falling = System({.Gravity = 2});
        ParticleSystem& damped = System({.Damping = 0.1f});
        falling.Emit({.Velocity = {4, 0, 0}});
        damped.Emit({.Velocity = {0, 0, 10.6f}});
        damped.Emit({.Velocity = {0, 0, 0.5f}});
        Age(0.5, frames);

        EXPECT_NEAR(falling.Particles()[0].Position.x, 2, 0.001);
        // Half of 2 * 9.81 * 0.5^2, whatever the length of the frames.
        EXPECT_NEAR(falling.Particles()[0].Position.y, -2.4525, 0.001);
        // Damping acts on the speed above 0.6 alone, in 15 steps for half a second at either frame
        // rate; 0.5 lies below and stays.
        EXPECT_NEAR(damped.Particles()[0].Velocity.z, 2.659, 0.001); // 0.6 + 10 * 0.9^15
        EXPECT_EQ(damped.Particles()[1].Velocity.z, 0.5f);
    }
}

TEST_F(ParticleSystemTest, ShowsEvenTheBriefestParticleOnceAndThenHasRoomAgain) {
    ParticleSystem& system = System({.Capacity = 2});
    for (const float life : {0.01f, 1.0f, 2.0f})
        system.Emit({.Life = life});
    FrameLoop::Step(0.1);
    // The third found no room; the 0.01-second particle is still there for its one frame.
    EXPECT_EQ(system.Particles().size(), 2u);

    FrameLoop::Step(0.1);
    system.Emit({.Life = 3});
    ASSERT_EQ(system.Particles().size(), 2u);
    EXPECT_EQ(system.Particles()[0].Life, 1);
    EXPECT_EQ(system.Particles()[1].Life, 3);
}

TEST_F(ParticleSystemTest, BillboardFacesTheEyeWithTheSizeAndColourOfItsAge) {
    ParticleSystem& system =
        System({.Tint = {.Tint = {{0, {1, 1, 1}}, {0.5f, {0, 1, 1}}}, .Alpha = {{0, 1}, {1, 0.2f}}},
                .Size = Curve({{0, 1}, {1, 2}}, Easing::Smooth)});
    system.Emit({.Size = 2, .Life = 0.8f, .Tint = {0.8f, 0.4f, 0, 0.5f}});
    Age(0.2, 1);

    const Mesh& seenAlongX = system.Shape({.Rotation = Euler(0, 90, 0)});
    // Age is 0.2 / 0.8 = 0.25, where the smooth curve gives 1.15625, times 2. Tint is halfway to
    // its second key: red is 0.8 * 0.5, alpha 0.5 * 0.8.
    EXPECT_LT(glm::distance(BoxOf(seenAlongX).Size(), Vec3(0, 2.3125f, 2.3125f)), 0.001);
    EXPECT_EQ(seenAlongX.Data().Vertices[0].Tint, ToBytes({0.4f, 0.4f, 0, 0.4f}));
}

TEST_F(ParticleSystemTest, StretchedParticleTrailsItsMotionAndSurvivesStandingStill) {
    ParticleSystem& moving = System({.Stretch = 0.1f});
    moving.Emit({.Velocity = {10, 0, 0}, .Size = 0.2f, .Rotation = 1});
    const Bounds streak = BoxOf(moving.Shape({}));
    // Speed 10 * 0.1 adds 1 behind a card 0.3 long; Rotation has no effect.
    EXPECT_LT(glm::distance(streak.Min, Vec3(-1.15f, -0.1f, 0)), 0.001);
    EXPECT_LT(glm::distance(streak.Max, Vec3(0.15f, 0.1f, 0)), 0.001);

    ParticleSystem& still = System({.Stretch = 0.1f});
    still.Emit({.Size = 0.2f});
    EXPECT_LT(glm::distance(BoxOf(still.Shape({})).Size(), Vec3(0.2f, 0.3f, 0)), 0.001);
}

TEST_F(ParticleSystemTest, DepthBiasBringsAParticleNearerWithoutMovingItInThePicture) {
    ParticleSystem& system = System({.Magnify = 4, .DepthBias = 2.5f});
    system.Emit({.Position = {6, 0, 8}});
    const Bounds card = BoxOf(system.Shape({}));
    // 2.5 of the distance 10 is taken off, so place and size both shrink to 0.75: x from 6 to 4.5,
    // height from 4 to 3.
    EXPECT_LT(glm::distance(card.Center(), Vec3(4.5f, 0, 6)), 0.001);
    EXPECT_NEAR(card.Size().y, 3, 0.001);
}

} // namespace
} // namespace Quenvarrith
