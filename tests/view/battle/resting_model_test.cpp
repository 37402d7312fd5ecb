// Idle models turn into breathing still copies after a moment of game time, and wake as soon as they move.
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/client/frames.h"
#include "support/client/test_device.h"
#include "view/battle/field/resting_model.h"
#include "view/fighters/fighter_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quenvarrith::Testing {
namespace {

// Each case brackets the moment at which rest sets in: not yet at the first time, resting by the
// second. A blow's held pose and a paused battle must never lead to rest.
TEST(RestingModel, RestsOnlyAfterStandingIdleForAMomentOfGameTime) {
    const TestDevice device;
    const struct {
        const char* Name;
        std::function<void(RestingModel&)> Begin;
        float TimeScale;
        /// Seconds after the beginning, and whether it rests by then.
        std::vector<std::pair<double, bool>> Resting;
    } cases[] = {
        {"idle", [](RestingModel&) {}, 1, {{0.28, false}, {0.34, true}}},
        {"fading into idle",
         [](RestingModel& model) {
             // The attack gives the idle move something to fade from. The bracket moves from
             // 0.28–0.34 to 0.75–0.84 seconds, so the fade of half a second does not count as
             // standing still.
             model.Moves().Play(Move::Attack);
             model.Play(Move::Idle, 0.5f);
         },
         1,
         {{0.75, false}, {0.84, true}}},
        {"holding the last pose of a blow", [](RestingModel& model) { model.Play(Move::Attack); }, 1, {{3, false}}},
        {"idle while the battle is paused", [](RestingModel&) {}, 0, {{3, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene scene;
        const CharacterVisualCatalog::Entry& visuals = *CharacterVisualCatalog::Find("kaze");
        RestingModel model(*AddFighterModel(scene.Root(), visuals), visuals);
        c.Begin(model);
        // At scale 0 frames still run but game time stands still, so three seconds of them add
        // nothing to the idle time.
        Time::SetScale(c.TimeScale);
        double waited = 0;
        for (const auto& [seconds, resting] : c.Resting) {
            // The time waited carries over between a case's entries, so both are measured from its
            // beginning.
            for (; waited < seconds; waited += FrameSeconds) {
                RunFrame();
                model.RestWhenStill();
            }
            EXPECT_EQ(model.IsResting(), resting) << "after " << seconds << " s";
        }
        // The scale is shared by the whole program and would otherwise stay at 0 for whatever runs
        // next.
        Time::SetScale(1);
        if (model.IsResting()) {
            model.Play(Move::Hit);
            EXPECT_FALSE(model.IsResting()) << "A move shows the animated model at once.";
            EXPECT_TRUE(model.Moves().Enabled);
        }
    }
}

} // namespace
} // namespace Quenvarrith::Testing
