/*
 * Checks which events still follow BattleEnded, and that the pointers inside events stay good
 * after the call that emitted them. The first test plays one deciding blow in several variants.
 * The second lets a Keeper record a battle fought by the AI and rechecks its pointers against the
 * engine, then does the same for an engine handed back by BattleReplay, whose events must equal
 * the tail of the live ones. A Keeper hears only what is emitted after Listen, so it is attached
 * before Start.
 */
#include "battle/combat/battle_ai.h"
#include "battle/combat/battle_replay.h"
#include "battle/combat/event_numbers.h"
#include "support/battle/bout.h"

#include <gmock/gmock.h>

#include <functional>

namespace Quenvarrith::Testing {
namespace {

TEST(BattleEvents, TheDecidingAbilityAndItsTurnPlayOutAfterTheBattleEnds) {
    // Fighter 0, hurt, fells fighter 2, the last enemy, with the first effect; fighter 1 is its faction ally.
    const Story ending = {{Event::Damaged, 2, 100, 0}, {Event::Defeated, 2}, {Event::BattleEnded}};
    const auto then = [&](Story more) {
        Story story = ending;
        story.insert(story.end(), more.begin(), more.end());
        return story;
    };
    // Later effects, a leech's heal and the close of the turn still happen once the battle is
    // over, while hunger, grit and knockout effects do not. The fourth number of an expected event
    // is the fighter that caused it, and leaving it out leaves the source open.
    const struct {
        const char* Name;
        std::vector<AbilityEffect> Effects;
        void (*Prepare)(Bout& bout);
        Story Expected;
    } cases[] = {
        {"a heal of its own",
         {E::Damage(1), E::Heal(0.25f, To::Self)},
         [](Bout&) {},
         then({{Event::Healed, 0, 250, 0}})},
        {"a restore",
         {E::Damage(1), Effect(Kind::Restore, 0.5f)},
         [](Bout& b) { b[1].Health = 0; },
         then({{Event::Restored, 1, 500, 0}})},
        {"a status",
         {E::Damage(1), E::Apply(Status::OffenseUp, 1, To::Self)},
         [](Bout&) {},
         then({{Event::StatusApplied, 0, 1, 0}})},
        {"a leech's heal but not its feeding",
         {Effect(Kind::Leech, 1)},
         [](Bout&) {},
         then({{Event::Healed, 0, 50, 0}})},
        {"no effect that waits on a knockout",
         {E::Damage(1), {.Kind = Kind::Grit, .Target = To::Self, .Amount = 2, .OnKnockout = true}},
         [](Bout&) {},
         ending},
        {"no grit spent",
         {{.Amount = 1, .PerGrit = 0.5f}},
         [](Bout& b) { b[0].Grit = 2; },
         {{Event::Damaged, 2, 200, 0}, {Event::Defeated, 2}, {Event::BattleEnded}}},
        {"the end of its turn",
         {E::Damage(1)},
         [](Bout& b) { b.Give(0, Status::OffenseUp, 1); },
         {{Event::Damaged, 2, 150, 0}, {Event::Defeated, 2}, {Event::BattleEnded}, {Event::StatusExpired, 0}}},
        {"the end of its awakening",
         {E::Damage(1)},
         [](Bout& b) { b[0].AwakenedTurnsLeft = 1; },
         {{Event::Damaged, 2, 130, 0}, {Event::Defeated, 2}, {Event::BattleEnded}, {Event::AwakeningEnded, -1, 0, 0}}},
    };
    for (const auto& c : cases) {
        // Fighter 0 has both Hunger and Grit in each case, so a missing change shows the rule and
        // not a fighter unable to have it.
        Bout bout({With(&CharacterDefinition::Hunger, With(&CharacterDefinition::Grit, Fighter(c.Effects))), Fighter()},
                  {Fighter()});
        bout[0].Health = 500;
        // One plain strike of 100 is just enough to end the battle.
        bout[2].Health = 100;
        c.Prepare(bout);
        EXPECT_EQ(bout.Use(0, 2), c.Expected) << c.Name;
        bout.Events.clear();
        // Asking for another turn must give none and must not bring out late events.
        EXPECT_EQ(bout.Engine.AdvanceToNextTurn(), nullptr);
        EXPECT_TRUE(bout.Events.empty()) << c.Name;
    }
}

/// Keeps every event whole, with what its pointers named when it came.
struct Keeper {
    // Numbers and name are read when the event arrives, so a later reading through the same
    // pointers can be compared with them.
    struct Kept {
        BattleEvent Event;
        std::array<int, 10> Numbers;
        std::string Ability;
    };
    std::vector<Kept> Events;

    void Listen(BattleEngine& engine) {
        // The lambda captures this, so the Keeper must stay where it is while the engine can still
        // emit.
        engine.OnEvent.Add([this](const BattleEvent& event) {
            Events.push_back({event, EventNumbers(event), event.Ability ? event.Ability->Name : ""});
        });
    }

    /// Whether each kept pointer is still one of the engine's fighters, or one of its user's abilities, as it was.
    void ExpectStillGood(const BattleEngine& engine) const {
        const std::vector<Combatant>& fighters = engine.Combatants();
        // Null passes, since an event may lack a source or target. std::less gives a usable order
        // even for pointers from unrelated arrays, which a plain < does not promise, so a stale
        // pointer is judged without reading through it.
        const auto isFighter = [&](const Combatant* fighter) {
            return !fighter || (!std::less<>()(fighter, fighters.data()) &&
                                std::less<>()(fighter, fighters.data() + fighters.size()));
        };
        for (const Kept& kept : Events) {
            const BattleEvent& event = kept.Event;
            // Has to hold before the lines below read through Source; a failed ASSERT leaves this
            // method at once.
            ASSERT_TRUE(isFighter(event.Source) && isFighter(event.Target));
            EXPECT_EQ(EventNumbers(event), kept.Numbers);
            if (!event.Ability)
                continue;
            bool owned = false;
            // An ability must belong to the event's source, as itself or as its awakened form.
            // Null was skipped above, so an ability without an awakened form cannot match by
            // accident.
            for (const AbilityDefinition& ability : event.Source->Definition.Abilities)
                owned |= event.Ability == &ability || event.Ability == ability.Awakened.get();
            ASSERT_TRUE(owned);
            EXPECT_EQ(event.Ability->Name, kept.Ability);
        }
    }
};

TEST(BattleEvents, PointAtWhatOutlivesTheCallThatEmittedThem) {
    const int seed = 19; // Its battle has reactions and awakened forms.
    const Matchup matchup = SampleMatchup(seed);
    BattleEngine live(matchup.Squad, matchup.Enemies, seed);
    Keeper kept;
    kept.Listen(live);
    live.Start();
    BattleAI::PlayOut(live, true);
    ASSERT_TRUE(live.Winner());
    kept.ExpectStillGood(live);
    const auto used = [&](auto test) {
        return std::any_of(kept.Events.begin(), kept.Events.end(),
                           [&](const Keeper::Kept& k) { return k.Event.Kind == Event::AbilityUsed && test(k.Event); });
    };
    // If the samples change and the seed's battle loses its reactions or awakened forms, this
    // check and the next one fail instead of the test quietly covering less.
    EXPECT_TRUE(used([](const BattleEvent& e) { return e.Reaction != Reaction::None; }));
    EXPECT_TRUE(used([](const BattleEvent& e) {
        const std::vector<AbilityDefinition>& abilities = e.Source->Definition.Abilities;
        return std::any_of(abilities.begin(), abilities.end(),
                           [&](const AbilityDefinition& ability) { return e.Ability == ability.Awakened.get(); });
    }));

    // A replay without choices stops at team 0's first turn; the engine it hands back plays on as the live one did.
    const auto replay = BattleReplay::Run(matchup.Squad, matchup.Enemies, seed, {});
    ASSERT_TRUE(replay && replay->Current());
    const std::vector<Combatant>& fighters = replay->Combatants();
    // The engine was returned from a function, so its current fighter and its sides must point
    // into its own vector and not into one left behind.
    EXPECT_EQ(replay->Current(), &fighters[replay->Current()->Index]);
    EXPECT_EQ(replay->Side(0).data(), fighters.data());
    EXPECT_EQ(replay->Side(1).data(), fighters.data() + matchup.Squad.size());
    Keeper replayed;
    replayed.Listen(*replay);
    // The replay stopped with this turn already started, so it is played directly before the rest.
    BattleAI::TakeTurn(*replay, *replay->Current(), true);
    BattleAI::PlayOut(*replay, true);
    replayed.ExpectStillGood(*replay);

    // Finds where the replay stopped. That TurnStarted came before the second Keeper listened,
    // hence the - 1 in the count and the 1 + i in the loop. With no such turn the difference would
    // be -1, and the assertion would stop the test before anything is indexed.
    const auto turn = std::find_if(kept.Events.begin(), kept.Events.end(), [](const Keeper::Kept& k) {
        return k.Event.Kind == Event::TurnStarted && k.Event.Source->Team == 0;
    });
    ASSERT_EQ(kept.Events.end() - turn - 1, static_cast<std::ptrdiff_t>(replayed.Events.size()));
    for (std::size_t i = 0; i < replayed.Events.size(); ++i)
        ASSERT_EQ(replayed.Events[i].Numbers, turn[1 + i].Numbers) << "event " << i;
}

} // namespace
} // namespace Quenvarrith::Testing
