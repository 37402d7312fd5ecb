/*
 * Steps the particle effects through frames and judges them by what is alive afterwards: how many
 * particles of each kind, where they stand and where they are heading. Each test starts with a
 * fresh scene and kit. Harvest counts and then lets everything die, so that effects fired in a row
 * do not mix. Newborn sees particles that have not aged yet, so it has to be asked straight after
 * the step that emits them.
 */
#include "view/effects/ability_effects.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/client/frames.h"

#include <gtest/gtest.h>

#include <map>

namespace Quenvarrith {
namespace {

using enum ParticleKind;
using Census = std::map<ParticleKind, std::size_t>;

const Vec3 Here{1, 2, 3}, There{7, 2, 3};
constexpr Color Violet{0.6f, 0.2f, 1, 1};

class AbilityEffectsTest : public testing::Test {
protected:
    // The time scale is global. This runs after a failed test too, so a stopped clock does not
    // carry over into the next one.
    ~AbilityEffectsTest() override { Time::SetScale(1); }

    Census Alive() const {
        Census census;
        // A kind without particles gets no entry, so an expected census names just the kinds that
        // live, and an empty one means that nothing does.
        for (std::size_t i = 0; i < ParticleKindCount; ++i)
            if (const std::size_t count = kit.Particles(ParticleKind(i)).size())
                census[ParticleKind(i)] = count;
        return census;
    }

    /// What is alive now; then everything gets the time to die.
    Census Harvest() {
        const Census census = Alive();
        Testing::RunFor(2);
        EXPECT_EQ(Alive(), Census{});
        return census;
    }

    std::size_t Newborn(ParticleKind kind, Vec3 at) const {
        const auto particles = kit.Particles(kind);
        return std::count_if(particles.begin(), particles.end(), [&](const Particle& particle) {
            return particle.Age == 0 && glm::distance(particle.Position, at) < 0.001f;
        });
    }

    // Carries each particle along its velocity in a straight line for its whole life, so it suits
    // particles just emitted. Without the check for none, the loop would pass having compared
    // nothing.
    void ExpectAllEndAt(ParticleKind kind, Vec3 goal) const {
        ASSERT_FALSE(kit.Particles(kind).empty());
        for (const Particle& particle : kit.Particles(kind))
            EXPECT_LT(glm::distance(particle.Position + particle.Velocity * particle.Life, goal), 0.001);
    }

    Scene scene;
    // Built from the scene's root, so the scene has to be declared first.
    AbilityEffects& kit = AbilityEffects::Create(scene.Root());
};

TEST_F(AbilityEffectsTest, CountsFollowThePowerWithHalvesGoingToEven) {
    // The sparks show the rounding: 22 for each unit of power fits both bursts, as 16.5 goes down
    // to 16 here and 27.5 goes up to 28 below.
    kit.Burst(Here, 0.75f);
    EXPECT_EQ(Harvest(), (Census{{Flames, 12}, {Sparks, 16}}));
    kit.Burst(Here, 1.25f);
    EXPECT_EQ(Harvest(), (Census{{Flames, 20}, {Sparks, 28}}));
    kit.Splash(Here, 0.25f);
    EXPECT_EQ(Harvest(), (Census{{Droplets, 7}, {Spray, 2}}));
    kit.Shatter(Here, 0.3125f, Violet);
    EXPECT_EQ(Harvest(), (Census{{Rocks, 4}, {Dust, 2}}));
    kit.Ring(Here, 1, 0.375f, Violet);
    EXPECT_EQ(Harvest(), (Census{{Guard, 4}, {Dust, 4}}));

    kit.Burst(Here, -1);
    kit.Ring(Here, 1, 0, Violet);
    kit.Gather(AbilityLook::Stone, Here, Violet);
    EXPECT_EQ(Harvest(), Census{});
}

TEST_F(AbilityEffectsTest, ImplosionAndAwakeningFallInAndThenBurstOut) {
    kit.Implode(Here, 0.75f, Violet);
    kit.Awaken(There, 1.5f, Violet);
    EXPECT_EQ(Alive(), (Census{{Gloom, 14}, {Motes, 14}, {Streaks, 40}}));
    ExpectAllEndAt(Gloom, Here);
    ExpectAllEndAt(Motes, Here);
    ExpectAllEndAt(Streaks, There);

    // Particles born in the first step have aged by the second, so the implosion's burst has to
    // fall between 0.2 and 0.29 seconds, and the awakening's between 0.29 and 0.31.
    FrameLoop::Step(0.2);
    FrameLoop::Step(0.09);
    EXPECT_EQ(Newborn(Motes, Here), 15u);
    EXPECT_EQ(Newborn(Streaks, There), 0u);
    FrameLoop::Step(0.02);
    EXPECT_EQ(Newborn(Streaks, There), 30u);
}

TEST_F(AbilityEffectsTest, WispArcsOverTheMiddleAndLandsOnTime) {
    kit.Wisp(Here, There, Violet);
    const auto flyHalfway = [] {
        FrameLoop::Step(AbilityEffects::WispFlight / 4);
        // The tiny excess carries the clock just past the middle, and later past the landing,
        // whatever rounding does to the quarters.
        FrameLoop::Step(AbilityEffects::WispFlight / 4 + 0.00001);
    };
    flyHalfway();
    // Halfway from x 1 to 7 is 4, and the wisp passes 1.5 above the straight line at height 2.
    EXPECT_EQ(Newborn(Motes, {4, 3.5f, 3}), 2u);
    flyHalfway();
    EXPECT_EQ(Newborn(Motes, There), 14u);
}

TEST_F(AbilityEffectsTest, VerticalGustStillSpiralsAndEndsInAWhirl) {
    kit.Gust(Here, Here + Axis::Up, 1.25f, Violet);
    EXPECT_EQ(Newborn(Streaks, Here + Vec3(0.225f, 0, 0)), 1u);
    FrameLoop::Step(0.21);
    EXPECT_EQ(Alive(), (Census{{Streaks, 4 + 32}}));
}

TEST_F(AbilityEffectsTest, HornsSweepBackAndNeedAHead) {
    const auto hornTip = [&](Vec3 facing) {
        kit.Awakened(Vec3(0), 3.2f, Vec3(0, 3, 0), facing, -Axis::Forward, Violet);
        return kit.Particles(Motes).back().Position;
    };
    EXPECT_LT(hornTip(Axis::Right).x, -0.32f);
    // Facing straight up gives no level direction to sweep against, yet the tip must still move
    // aside, towards negative z.
    EXPECT_LT(hornTip(Axis::Up).z, -0.32f);
    EXPECT_EQ(Harvest()[Motes], 40u);

    kit.Awakened(Vec3(0), 3.2f, std::nullopt, Axis::Right, -Axis::Forward, Violet);
    // Subscripting the returned map adds a missing kind with a count of zero, so no motes reads as
    // 0.
    EXPECT_EQ(Harvest()[Motes], 0u);
}

TEST_F(AbilityEffectsTest, NothingPilesUpDuringAPause) {
    kit.Column(Here, 2);
    Time::SetScale(0);
    for (int frame = 0; frame < 20; ++frame) {
        Testing::RunFrame();
        kit.Gather(AbilityLook::Fire, Here, Violet);
        kit.Daze(Here, 1);
        kit.Awakened(Here, 3.2f, There, Axis::Right, -Axis::Forward, Violet);
    }
    // Three flames are all there is after 20 stopped frames, though each frame asked for three
    // more effects. One frame of running time then brings three more flames and no backlog.
    EXPECT_EQ(Alive(), (Census{{Flames, 3}}));

    Time::SetScale(1);
    Testing::RunFrame();
    EXPECT_EQ(Alive(), (Census{{Flames, 6}}));
}

TEST_F(AbilityEffectsTest, SequencesEndWithTheirKit) {
    const Weak<AbilityEffects> doomed = AbilityEffects::Create(scene.Root());
    doomed->Drain(Here, There, Violet);
    doomed->Swirl(Here, 2, 1);
    doomed->Implode(Here, 1, Violet);
    Testing::RunFrame();
    doomed->Remove();
    Testing::RunFor(1);
    EXPECT_FALSE(doomed);
}

} // namespace
} // namespace Quenvarrith
