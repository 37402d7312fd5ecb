// Many battles of random squads under random taps, undrawn: the plates must end as the engine's fighters do, and the
// recorded moves must replay to the same end. QUENVARRITH_SOAK_BATTLES raises the count.
#include "battle/combat/battle_replay.h"
#include "battle/content/arena.h"
#include "battle/growth/progression.h"
#include "battle/support/seeded_random.h"
#include "engine/core/time.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/computed_style.h"
#include "support/client/heap.h"
#include "support/client/test_client.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"
#include "view/battle/battle_view.h"
#include "view/battle/fight.h"
#include "view/battle/hud/battle_clock.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

namespace Quenvarrith::Testing {
namespace {

constexpr int DefaultBattles = UnderSanitizers ? 150 : 300;
constexpr float LeastTapChanceWhilePaused = 0.5f;
/// Taps that would end the battle before its result, or leave the result card.
const std::set<std::string> Leaving = {"RETREAT\n", "CONTINUE\n", "PLAY AGAIN\n"};

int BattleCount() {
    const char* count = std::getenv("QUENVARRITH_SOAK_BATTLES");
    return count ? std::max(1, std::atoi(count)) : DefaultBattles;
}

/// One to five fighters of the whole roster, each at a level of its own.
std::vector<CharacterDefinition> RandomSquad(SeededRandom& random) {
    Lineup all = GameData::AllFighters();
    std::vector<CharacterDefinition> squad;
    const int size = 1 + random.Next(MaxSquadSize);
    for (int i = 0; i < size; ++i) {
        const auto picked = all.begin() + random.Next(static_cast<int>(all.size()));
        squad.push_back(Progression::Apply(**picked, Arena::ProgressAtLevel(1 + random.Next(60))));
        all.erase(picked);
    }
    return squad;
}

CarriedState RandomCarried(SeededRandom& random, std::size_t size) {
    CarriedState carried;
    if (random.Next(3) == 0)
        for (std::size_t i = 0; i < size; ++i)
            carried.Health.push_back(0.05f + 0.95f * static_cast<float>(random.NextDouble()));
    return carried;
}

/// Whatever a restless player might press: abilities, targets, AUTO, awakening, speed, pause and back.
void TapSomething(TestClient& client, SeededRandom& random) {
    std::vector<ElementRef> buttons;
    for (const ElementRef& button : client.Find(".battle-hud")->FindAll([](const Element& any) {
             return dynamic_cast<const Button*>(&any) != nullptr;
         }))
        if (button->IsShown() && IsReachable(button) && !Leaving.contains(client.Text(button)))
            buttons.push_back(button);
    if (buttons.empty())
        return;
    // Awakening is rare by chance alone, and its playback is where stray taps once did harm.
    const auto awaken = std::find_if(buttons.begin(), buttons.end(),
                                     [](const ElementRef& button) { return button->Name() == "tut-awaken"; });
    client.Tap(awaken != buttons.end() && random.Next(2) == 0 ? *awaken
                                                              : buttons[random.Next(static_cast<int>(buttons.size()))]);
}

float ShownShare(const ElementRef& plate) {
    return plate->Find("bar-hp")->Child(0)->Resolved().Width.Value / 100;
}

void ExpectPlatesMatch(const BattleField& field, const std::string& battle) {
    for (const UnitView& unit : field.Units) {
        const Combatant& fighter = unit.Fighter;
        const std::string who = fmt::format("{}, {} of team {}", battle, fighter.Name(), fighter.Team);
        EXPECT_EQ(unit.Shown.Health, fighter.Health) << who;
        EXPECT_EQ(unit.Plate.Root()->IsDisplayed(), fighter.IsAlive()) << who;
        EXPECT_EQ(unit.Down, !fighter.IsAlive()) << who;
        EXPECT_EQ(unit.Shown.Shield, fighter.Shield) << who;
        // A fallen fighter keeps its awakened size as it falls, though the engine has ended the awakening.
        if (fighter.IsAlive()) {
            EXPECT_EQ(unit.Shown.Awakened, fighter.IsAwakened()) << who;
            EXPECT_NEAR(ShownShare(unit.Plate.Root()), fighter.HealthFraction(), 0.01f) << who;
        }
    }
}

TEST(BattleSoak, RandomBattlesUnderRandomTapsEndAsTheEngineAndTheReplayDo) {
    TestClient client("-testProgress -noTutorial -startScreen home");
    SeededRandom random(20261229);
    int timeUps = 0;
    for (int battle = 0; battle < BattleCount(); ++battle) {
        BattleSetup setup{.PlayerTeam = RandomSquad(random), .EnemyTeam = RandomSquad(random), .Place = "arena"};
        setup.Starting = RandomCarried(random, setup.PlayerTeam.size());
        std::vector<bool> results;
        setup.OnFinished = [&results](bool won) {
            results.push_back(won);
            return BattleResult("");
        };
        const int seed = GameData::Progress().BattleSeed = random.Next();
        const std::string name = fmt::format("Battle {} (seed {})", battle, seed);
        const float tapChance = static_cast<float>(random.NextDouble());

        BattleView view(Ui::Root(), setup);
        const ElementRef title = client.Find(".battle-hud")->Find("result-card")->Find("result-title");
        for (double running = 0; !title->IsShown();) {
            ASSERT_LT(running, 2 * BattleClock::TimeLimit) << name << " never ended.";
            // Frames long and short, as a busy phone makes them.
            const double frame = 0.01 + 0.2 * random.NextDouble();
            // A pause stops the battle's clock, and one who pauses comes back before long, however seldom they tap.
            const bool paused = Time::Scale() == 0;
            RunFrame(frame);
            running += paused ? 0 : frame;
            if (random.NextDouble() < (paused ? std::max(tapChance, LeastTapChanceWhilePaused) : tapChance) * 0.3)
                TapSomething(client, random);
        }

        client.Settle();
        const Fight& fight = view.Current();
        const BattleEngine& engine = fight.Engine();
        const std::optional<int> winner = engine.Winner();
        // A time up stops the playback where it stands, so a blow that the engine has dealt may never reach a plate.
        if (winner)
            ExpectPlatesMatch(fight.Field(), name);
        timeUps += winner ? 0 : 1;
        EXPECT_EQ(results, std::vector<bool>{winner == 0}) << name << " reported its end wrongly.";

        const std::unique_ptr<BattleEngine> replay =
            BattleReplay::Run(setup.PlayerTeam, setup.EnemyTeam, seed, view.Moves(), setup.Starting);
        ASSERT_TRUE(replay) << name << "'s moves were refused.";
        EXPECT_EQ(replay->Winner(), winner) << name;
    }
    EXPECT_LT(timeUps, BattleCount() / 4) << "Too few battles were decided to tell much.";
}

} // namespace
} // namespace Quenvarrith::Testing
