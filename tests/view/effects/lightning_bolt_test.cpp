/*
 * Follows a lightning bolt from its jagged path to its removal. Core and glow share one path, and
 * a fork leaves it on the way. Steps of the frame loop then take the bolt through a change of path
 * and a fade.
 */
#include "view/effects/lightning_bolt.h"

#include "engine/core/frame_loop.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

constexpr Color Mint{0.4f, 0.9f, 0.7f, 1};

class LightningBoltTest : public testing::Test {
protected:
    LightningBolt& BoltTo(Vec3 to) {
        return LightningBolt::Create(scene.Root(), {Shading::Additive}, camera, Vec3(0), to, Mint, 0.6f);
    }

    Scene scene;
    Camera& camera = scene.Root().Add<Camera>();
};

TEST_F(LightningBoltTest, JoinsItsEndsInAsManySegmentsAsItsLengthNeeds) {
    // The counts fit four segments for each unit of length, raised to a power of two and held
    // between 4 and 64: 1.1 needs 4.4 and gets 8, 3 needs 12 and gets 16.
    const std::pair<Vec3, std::size_t> cases[] = {{{0, 0, 0}, 4},  {{1, 0, 0}, 4},   {{1.1f, 0, 0}, 8},
                                                  {{0, 0, 3}, 16}, {{10, 0, 0}, 64}, {{90, 0, 0}, 64}};
    for (const auto& [to, segments] : cases) {
        const LightningBolt& bolt = BoltTo(to);
        const std::vector<Vec3>& path = bolt.Core().Points;
        ASSERT_EQ(path.size(), segments + 1);
        EXPECT_EQ(path.front(), Vec3(0));
        EXPECT_EQ(path.back(), to);
        EXPECT_EQ(bolt.Glow().Points, path);
        EXPECT_THAT(std::vector(path.begin() + 1, path.end() - 1), testing::Contains(bolt.Fork(1).Points.front()));

        float stray = 0;
        // Measures each point against its even place on the straight line. The bolt without length
        // must not stray at all.
        for (std::size_t i = 0; i <= segments; ++i)
            stray = std::max(stray, glm::distance(path[i], to * (static_cast<float>(i) / segments)));
        EXPECT_EQ(stray > 0.001f, to != Vec3(0));
        EXPECT_LT(stray, 2.3f);
    }
}

TEST_F(LightningBoltTest, FlickersThenFadesThenGoes) {
    const Weak<LightningBolt> bolt = BoltTo({5, 0, 0});
    const std::vector<Vec3> first = bolt->Core().Points;
    FrameLoop::Step(0.04);
    EXPECT_EQ(bolt->Core().Points, first);
    FrameLoop::Step(0.24);
    EXPECT_NE(bolt->Core().Points, first);
    EXPECT_EQ(bolt->Glow().Material.Tint, Mint);

    // The clock now stands at 0.04 + 0.24 + 0.17 = 0.45 seconds, with half the opacity left; 0.16
    // more takes it past 0.6.
    FrameLoop::Step(0.17);
    const Color core = bolt->Core().Material.Tint;
    EXPECT_NEAR(core.A, 0.5, 0.001);
    EXPECT_EQ(core.WithAlpha(1), Colors::White);
    EXPECT_EQ(bolt->Fork(0).Material.Tint, Mint.WithAlpha(core.A));

    FrameLoop::Step(0.16);
    EXPECT_FALSE(bolt);
}

} // namespace
} // namespace Quenvarrith
