// The base of tests that change one player's progress on the test content.
#pragma once

#include "support/battle/test_content.h"
#include "support/battle/test_player.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {

class ProgressFixture : public testing::Test {
protected:
    ActionResult Do(const GameAction& action, int seed = 7) {
        return Actions::Apply(progress, content, action, now, seed);
    }

    const GameContent& content = TestContent();
    const Roster& roster = content.Roster;
    const CharacterDefinition& kaze = *roster.Find("kaze");
    const PlayerProgress::Ids team = roster.PlayerTeam;
    GameTime now = MondayReset;
    PlayerProgress progress = NewPlayer(content);
};

} // namespace Quenvarrith::Testing
