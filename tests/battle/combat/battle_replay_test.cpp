/*
 * Shows that a battle can be rebuilt from its squads, seed, carried state and team 0's recorded
 * choices. A random player fights live battles, and BattleReplay::Run must reach the same winner,
 * health, energy and awakening. The other tests feed it wrong, missing and surplus input, and
 * check how squads are grown and how one seed leads to the next.
 */
#include "battle/combat/battle_replay.h"

#include "battle/combat/battle_ai.h"
#include "support/battle/sample_fighters.h"

#include <gmock/gmock.h>

#include <set>

namespace Quenvarrith::Testing {
namespace {

/// Plays team 0 as a whimsical person would, who also keeps looking at the forecast.
void PlayAtRandom(BattleEngine& engine, SeededRandom whim) {
    engine.Start();
    while (const Combatant* fighter = engine.AdvanceToNextTurn()) {
        // Only team 0's moves are recorded, so the other side has to play by the AI for a replay
        // to repeat it.
        if (fighter->Team != 0) {
            BattleAI::TakeTurn(engine, *fighter, true);
            continue;
        }
        // Looking ahead must leave the battle and its random draws untouched, or a replay that
        // receives only the choices would drift from it.
        ASSERT_EQ(engine.PredictTurns(2).front().Fighter, fighter);
        if (engine.CanAwaken(*fighter) && whim.Next(2) == 0)
            engine.Awaken(*fighter);
        const int wish = whim.Next(fighter->AbilityCount());
        // A wish that cannot be used falls back to the basic ability, so the turn is still played.
        const int ability = fighter->CanUse(wish) ? wish : fighter->BasicIndex();
        const FighterList targets = engine.GetValidTargets(*fighter, fighter->Ability(ability));
        engine.UseAbility(*fighter, ability,
                          targets.empty() ? nullptr : targets[whim.Next(static_cast<int>(targets.size()))]);
    }
}

TEST(BattleReplay, ReproducesThousandsOfBattles) {
    std::set<BattleEventKind> kinds;
    const CarriedState carried{{0.8f}, {{0, 9}}, {60}};
    for (int seed = 0; seed < 2000; ++seed) {
        const Matchup matchup = SampleMatchup(seed, 1 + seed % MaxSquadSize);
        BattleEngine live(matchup.Squad, matchup.Enemies, seed, carried);
        live.OnEvent.Add([&](const BattleEvent& event) { kinds.insert(event.Kind); });
        // The whims have a generator of their own and take no draws from the battle's.
        PlayAtRandom(live, SeededRandom(seed + 1));

        const auto replay = BattleReplay::Run(matchup.Squad, matchup.Enemies, seed, live.Choices(), carried);
        ASSERT_TRUE(replay && replay->Winner()) << "seed " << seed;
        ASSERT_EQ(BattleReplay::Won(replay.get()), live.Winner() == 0);
        ASSERT_EQ(BattleReplay::Health(*replay), BattleReplay::Health(live));
        ASSERT_EQ(BattleReplay::Energy(*replay), BattleReplay::Energy(live));
        ASSERT_EQ(BattleReplay::Awakening(*replay), BattleReplay::Awakening(live));
    }
    // Counts on Victory being the last kind and on values from 0 without gaps; a kind added after
    // it has to take its place here.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(BattleEventKind::Victory) + 1) << "the samples reach every event";
}

TEST(BattleReplay, RefusesWrongChoicesAndIgnoresSurplusOnes) {
    const std::vector<CharacterDefinition> squad(2, SampleFighters()[0]), enemies(1, SampleFighters()[8]);
    const auto run = [&](const std::vector<int>& choices) { return BattleReplay::Run(squad, enemies, 5, choices); };
    std::vector<int> accepted;
    // Covers a negative number and goes past 2047, which is the awakening mark of 1024 with all
    // lower bits set. The one choice that passes is 0 + 16 * (2 + 1) = 48.
    for (int choice = -1; choice <= 2048; ++choice)
        if (const auto replay = run({choice}); replay && !replay->Winner())
            accepted.push_back(choice);
    EXPECT_THAT(accepted, testing::ElementsAre(BattleReplay::Choice(0, 2, false)));
    EXPECT_FALSE(BattleReplay::Won(run({}).get()));
    // The battle ends long before 99 choices are used, and the rest must not spoil the win.
    EXPECT_TRUE(BattleReplay::Won(run(std::vector<int>(99, BattleReplay::Choice(0, 2, false))).get()));
    EXPECT_FALSE(BattleReplay::Run(std::nullopt, enemies, 5, {}));
    EXPECT_FALSE(BattleReplay::Run(squad, {}, 5, {}));
}

TEST(BattleReplay, GrowsOnlySquadsOfOneToFiveKnownFighters) {
    struct {
        // Squad needs nothing from its progress argument but For, so a local type will do.
        FighterProgress For(const std::string&) const { return {.Level = 26}; }
    } progress;
    const Roster roster{SampleFighters()};
    EXPECT_EQ(BattleReplay::Squad(roster, progress, {"wall"}).value().at(0).Stats.Health, 3000);
    for (const std::vector<std::string>& ids :
         {std::vector<std::string>{}, {"wall", "nobody"}, std::vector<std::string>(6, "wall")})
        EXPECT_FALSE(BattleReplay::Squad(roster, progress, ids));
}

TEST(BattleReplay, AdvancesTheSeedAsTheServerDoes) {
    // Fixed results, not computed ones, so a change in the seed arithmetic shows up here.
    EXPECT_EQ(BattleReplay::NextSeed(0), 315240206);
    EXPECT_EQ(BattleReplay::NextSeed(1), 379648363);
}

} // namespace
} // namespace Quenvarrith::Testing
