// The strip of coming turns: which faces pop in when it is drawn again.
#include "battle/combat/battle_ai.h"
#include "support/battle/bout.h"
#include "support/client/test_client.h"
#include "ui/kit/ui.h"
#include "view/battle/hud/turn_order.h"

#include <gtest/gtest.h>

namespace Quenvarrith::Testing {
namespace {

CharacterDefinition WithSpeed(int speed, std::vector<AbilityEffect> basic = {E::Damage(1)}) {
    CharacterDefinition fighter = Fighter(std::move(basic));
    fighter.Stats.Speed = speed;
    return fighter;
}

// The pointers lead to the engine's own fighters, so two forecasts can be compared by identity,
// but only while that engine lives.
std::vector<const Combatant*> Forecast(const BattleEngine& engine) {
    std::vector<const Combatant*> fighters;
    for (const TurnForecast& turn : engine.PredictTurns(TurnOrder::TurnsShown))
        fighters.push_back(turn.Fighter);
    return fighters;
}

std::vector<bool> Pops(const TurnOrder& order) {
    std::vector<bool> pops;
    for (int i = 0; i < order.Root()->ChildCount(); ++i)
        pops.push_back(order.Root()->Child(i)->HasClass("pop"));
    return pops;
}

// Gives the list's size for a fighter who is not in it, so one from beyond the strip counts as
// standing behind everyone shown.
std::size_t FirstPlaceOf(const std::vector<const Combatant*>& fighters, const Combatant& fighter) {
    return std::find(fighters.begin(), fighters.end(), &fighter) - fighters.begin();
}

TEST(TurnOrder, FacesPopInWhenTheyAreNewOrJumpedButNotWhenTheyMoveUpOnePlace) {
    const TestClient client("-testProgress -noTutorial -noUpdateNotes -startScreen home");
    const struct {
        const char* Name;
        std::vector<CharacterDefinition> Squad;
        bool Rushes;
    } cases[] = {
        {"a plain turn", {WithSpeed(130), WithSpeed(100)}, false},
        // The quickest hurries its ally to the front of the queue.
        {"an ally rushed forward",
         {WithSpeed(300, {E::Damage(1), Effect(Kind::TurnMeter, 1, To::TeamAllies)}), WithSpeed(100)},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BattleEngine engine(c.Squad, {WithSpeed(115)}, 1, {}, {false, false});
        TurnOrder order;
        Ui::Root()->Add(order.Root());
        engine.Start();
        order.Refresh(engine);
        EXPECT_EQ(Pops(order), std::vector<bool>(TurnOrder::TurnsShown, false)) << "The first strip pops nothing.";

        // Taken before the turn advances, so it matches the strip that the first Refresh drew. The
        // later forecast is likewise taken with the engine in the state that the second Refresh
        // sees.
        const std::vector<const Combatant*> before = Forecast(engine);
        const Combatant& actor = *engine.AdvanceToNextTurn();
        BattleAI::TakeTurn(engine, actor, false);
        engine.AdvanceToNextTurn();
        const std::vector<const Combatant*> after = Forecast(engine);
        order.Refresh(engine);
        const std::vector<bool> pops = Pops(order);
        ASSERT_EQ(pops.size(), after.size());

        if (!c.Rushes) {
            // Everyone but the first has moved up one place, which leaves only the last face as
            // new.
            ASSERT_TRUE(std::equal(after.begin(), after.end() - 1, before.begin() + 1)) << "The queue moved up.";
            std::vector<bool> lastOnly(TurnOrder::TurnsShown, false);
            lastOnly.back() = true;
            EXPECT_EQ(pops, lastOnly);
        } else {
            const Combatant& rushed = engine.Side(0)[1];
            const std::size_t place = FirstPlaceOf(after, rushed);
            // A gain of one place is an ordinary step and would not do: from place 3, the fighter
            // must reach 1 or 0.
            ASSERT_LT(place + 1, FirstPlaceOf(before, rushed)) << "It jumped ahead of others.";
            EXPECT_TRUE(pops[place]);
        }
        // Across the whole strip: a face pops unless it keeps its place or moves up one.
        for (std::size_t k = 0; k < after.size(); ++k) {
            const bool kept = before[k] == after[k];
            // If A B C becomes B C A, then B and C have moved up one and stay quiet, while A, now
            // where C stood, pops. The last place has no neighbour behind it, so a face there is
            // quiet only if it was there before.
            const bool movedUp = k + 1 < before.size() && before[k + 1] == after[k];
            EXPECT_EQ(pops[k], !kept && !movedUp) << k;
        }

        // Clearing must also forget the earlier faces, or the next Refresh would compare against
        // them and could pop some.
        order.Clear();
        EXPECT_EQ(order.Root()->ChildCount(), 0);
        order.Refresh(engine);
        EXPECT_EQ(Pops(order), std::vector<bool>(TurnOrder::TurnsShown, false)) << "Cleared, it starts afresh.";
        // The interface's root is shared by both cases, so this strip leaves it before the next
        // one is added.
        order.Root()->Remove();
    }
}

} // namespace
} // namespace Quenvarrith::Testing
