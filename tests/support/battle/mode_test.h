// The fixture of the game modes' tests: a new player who has opened every mode.
#pragma once

#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "support/battle/test_content.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {

class ModeTest : public testing::Test {
protected:
    ModeTest() {
        progress.MissionsCleared = Raids::UnlockAfterMissions;
        progress.Tick(now);
    }

    /// The message of the InvalidOperation that `operation` throws, or nothing.
    static std::string ErrorOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const InvalidOperation& error) {
            return error.what();
        }
        return "";
    }

    const GameContent& content = TestContent();
    const Roster& roster = content.Roster;
    PlayerProgress progress = PlayerProgress::NewGame(roster);
    GameTime now = GameTime::From(2026, 10, 19, 12); ///< A Monday.
};

} // namespace Quenvarrith::Testing
