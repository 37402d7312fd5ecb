// The battle view's own rules, on small squads of plain fighters: who takes a turn, how a battle ends, and where its
// popups rise.
#include "support/battle/bout.h"
#include "support/client/test_client.h"
#include "support/engine/captured_log.h"
#include "ui/kit/texts/battle_texts.h"
#include "ui/kit/ui.h"
#include "view/battle/battle_view.h"
#include "view/battle/fight.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string Home = "-testProgress -noTutorial -noUpdateNotes -startScreen home";

/// Challenges whoever challenges it, so that the first blow between two of them sets off reactions without end.
CharacterDefinition Challenger() {
    return Fighter({E::Damage(1), E::Apply(Status::Challenged, 1)},
                   {When(EffectWhen::Challenged, E::Apply(Status::Challenged, 1, To::AllEnemies))});
}

struct Calls {
    int Finished = 0;
    int Broken = 0;
    int Exits = 0;
};

BattleSetup Squads(std::vector<CharacterDefinition> squad, std::vector<CharacterDefinition> foes, Calls& calls) {
    return {.PlayerTeam = std::move(squad),
            .EnemyTeam = std::move(foes),
            .Place = "arena",
            .OnFinished =
                [&calls](bool) {
                    ++calls.Finished;
                    return BattleResult();
                },
            .OnExit = [&calls] { ++calls.Exits; }};
}

TEST(BattleView, ABattleThatTheRulesCannotTakeOnEndsAsALossWithItsCard) {
    TestClient client(Home);
    for (const bool completes : {true, false}) {
        SCOPED_TRACE(completes ? "with a completion" : "without one");
        Calls calls;
        BattleSetup setup = Squads({Challenger()}, {Challenger()}, calls);
        if (completes)
            setup.OnBroken = [&calls] {
                ++calls.Broken;
                return BattleResult("Counted as a loss.");
            };
        const CapturedLog log;
        BattleView view(Ui::Root(), setup);
        client.Tap("#tut-auto");
        const ElementRef title = client.Find(".battle-hud")->Find("result-title");
        ASSERT_TRUE(RunUntil([&] { return title->IsShown(); }, 10)) << "The battle never reached its card.";
        RunFor(1);

        EXPECT_TRUE(title->HasClass("result-loss"));
        EXPECT_EQ(client.Text(title), std::string(UiText::Defeat) + "\n");
        EXPECT_EQ(client.Shows("Counted as a loss."), completes);
        EXPECT_EQ(calls.Finished, 0);
        EXPECT_EQ(calls.Broken, completes ? 1 : 0);
        EXPECT_THAT(log.Text(), HasSubstr("without end"));
        EXPECT_THAT(log.Text(), Not(HasSubstr("A routine failed")));
        EXPECT_FALSE(client.Find(".battle-bottom")) << "No controls are offered for a battle that is over.";
        client.Tap("CONTINUE");
        EXPECT_EQ(calls.Exits, 1);
    }
}

} // namespace
} // namespace Quenvarrith::Testing
