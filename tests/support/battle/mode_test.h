// The fixture of the game modes' tests: a new player who has opened every mode.
#pragma once

#include "battle/support/errors.h"
#include "support/battle/progress_fixture.h"

namespace Quenvarrith::Testing {

class ModeTest : public ProgressFixture {
protected:
    ModeTest() {
        now = GameTime::From(2026, 10, 19, 12); // A Monday.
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
};

} // namespace Quenvarrith::Testing
