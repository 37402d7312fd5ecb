/*
 * Checks that battle speed follows the saved setting, drops to zero in the menu and comes back on
 * resuming.
 */
#include "engine/core/time.h"
#include "support/client/battle_taps.h"
#include "ui/shell/services/settings.h"

#include <gtest/gtest.h>

namespace Quenvarrith::Testing {
namespace {

TEST(BattleControls, TheSavedSpeedRunsFromTheStartAndPausingHoldsIt) {
    // The speed is saved before the client starts, so the battle must pick it up without a tap.
    TestClient client("-testProgress -startScreen battle -noTutorial",
                      {.BeforeStart = [] { Settings::SetBattleSpeed(2); }});
    WaitForBattle(client);
    EXPECT_TRUE(client.Find("x2"));
    EXPECT_EQ(Time::Scale(), 2) << "The button says x2.";

    client.Tap(".battle-menu");
    EXPECT_EQ(Time::Scale(), 0);
    client.Tap("KEEP FIGHTING");
    EXPECT_EQ(Time::Scale(), 2);
    client.Tap(".battle-speed");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Settings::BattleSpeed(), 1);
}

} // namespace
} // namespace Quenvarrith::Testing
