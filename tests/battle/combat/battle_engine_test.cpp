/*
 * Pins the battle rules by staging small fights in a Bout and comparing the events with a written
 * Story. Fighters are numbered through both squads, team 0 first, so in a bout of two against two
 * the enemies are 2 and 3. Use plays one fighter's turn and returns what follows the ability's
 * announcement, TurnOf runs the engine up to a turn, and Give places a status directly. Tests
 * overwrite combatant fields between these steps, so a change must come before the turn it is to
 * affect. An unchanged Fighter() has 1000 health and strikes for 100, and the expected numbers
 * build on that.
 */
#include "battle/combat/battle_ai.h"
#include "battle/support/errors.h"
#include "support/battle/bout.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quenvarrith::Testing {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(BattleEngine, DamageFollowsTheFormula) {
    // Each case alters one plain strike of 100. The armour rows fit 1000 / (1000 + armour): 1000
    // halves the hit, and DefenseUp raising it to 1500 leaves 40. A Void attacker gets nothing
    // from its bond until the target carries Slow, five points of hunger add 25 percent, and a
    // strike of nothing still deals 1. Armour of -1000 makes the divisor zero, so the result has
    // to be capped at the largest int.
    const struct {
        int Expected;
        void (*Prepare)(Combatant& attacker, Combatant& target);
    } cases[] = {
        {100, [](Combatant&, Combatant&) {}},
        {50, [](Combatant&, Combatant& t) { t.Definition.Stats.Armor = 1000; }},
        {40, [](Combatant&,
                Combatant& t) { t.Definition.Stats.Armor = 1000, t.Effects.Extend(Status::DefenseUp, 1, false); }},
        {175,
         [](Combatant& a, Combatant&) { a.Definition.Stats.CritChance = 100, a.Definition.Stats.CritDamage = 175; }},
        {125, [](Combatant& a, Combatant&) { a.Bond = 0.25f; }},
        {100, [](Combatant& a, Combatant&) { a.Bond = 0.25f, a.Definition.Lineage = Lineage::Void; }},
        {125,
         [](Combatant& a, Combatant& t) {
             a.Bond = 0.25f, a.Definition.Lineage = Lineage::Void, t.Effects.Extend(Status::Slow, 1, false);
         }},
        {125, [](Combatant& a, Combatant&) { a.Hunger = 5; }},
        {130, [](Combatant& a, Combatant&) { a.AwakenedTurnsLeft = 2; }},
        {75, [](Combatant&, Combatant& t) { t.Definition.Race = Race::Vharn, t.Kin = true; }},
        {1, [](Combatant& a, Combatant&) { a.Definition.Stats.Damage = 0; }},
        {std::numeric_limits<int>::max(), [](Combatant&, Combatant& t) { t.Definition.Stats.Armor = -1000; }},
    };
    for (const auto& c : cases) {
        Bout bout({Fighter()}, {Fighter()});
        c.Prepare(bout[0], bout[1]);
        // The pointer difference is the case's index, as these rows have no names to print.
        EXPECT_EQ(bout.Use(0, 1).front(), (Seen{Event::Damaged, 1, c.Expected})) << "case " << &c - cases;
    }
}

TEST(BattleEngine, SuddenDeathDoublesDamageByTurn210) {
    Bout bout({Fighter()}, {Fighter()});
    // The shield outlasts all 210 strikes, which add up to 21,550, so the target stays at full
    // health.
    bout[1].Shield = 1'000'000;
    std::vector<int> damage;
    for (int turn = 1; turn <= 210; ++turn)
        damage.push_back(bout.Use(0, 1).front().Amount);
    // Indexes are one below the strike's number: the 200th still deals 100, the 201st 110 and the
    // 210th 200, a tenth more for each turn past 200.
    EXPECT_THAT((std::vector{damage[199], damage[200], damage[209]}), ElementsAre(100, 110, 200));
    EXPECT_EQ(bout[1].Health, 1000);
    // Damage taken wholly by the shield gives its bearer no awakening.
    EXPECT_EQ(bout[1].Awakening, 0);
}

TEST(BattleEngine, CarriedStateIsClampedAndEmptySquadsAreRefused) {
    CharacterDefinition fighter = Fighter();
    fighter.Abilities.push_back(Ultimate(Targeting::Enemy, 4, {}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The third argument carries health shares, energy and awakening, matched to the squad by
    // position. Fighter 3 has no entry and starts with full health.
    Bout bout({4, fighter}, {fighter}, {{0.0625f, 7, nan}, {{9, 9, 9, 9}, {}}, {250, nan}});
    // 0.0625 of 1000 is 62.5 and is cut to 62, a share of 7 is held to full health, and NaN leaves
    // the fighter standing with 1.
    EXPECT_THAT((std::vector{bout[0].Health, bout[1].Health, bout[2].Health, bout[3].Health}),
                ElementsAre(62, 1000, 1, 1000));
    // Energy is kept per ability and held to its cost: of the four nines only the ultimate's
    // counts, cut to 4, and the one beyond the third ability is dropped.
    EXPECT_THAT(bout[0].Energy, ElementsAre(0, 0, 4));
    EXPECT_EQ(bout[0].Awakening, 100);
    EXPECT_EQ(bout[1].Awakening, 0);
    EXPECT_THROW(BattleEngine({fighter}, {}, 1), InvalidOperation);
}

TEST(BattleEngine, StunSkipsOneTurnAndBleedCanEndTheBattle) {
    Bout bout({Fighter({E::Apply(Status::Stun, 1), E::Apply(Status::OffenseUp, 1, To::Self)})}, {Fighter()});
    bout.Use(0, 1);
    EXPECT_TRUE(bout[0].Has(Status::OffenseUp)) << "the turn that gave it does not count";
    // Fighter 1's turn was asked for, but the engine uses up the stunned turn by itself and hands
    // out fighter 0's.
    EXPECT_EQ(bout.TurnOf(1), &bout[0]);
    EXPECT_EQ(bout.Events, (Story{{Event::TurnSkipped}, {Event::StatusExpired, 1}, {Event::TurnStarted}}));

    bout.Give(1, Status::Bleed);
    bout.Give(1, Status::Regen);
    // One tick of Bleed is enough to kill here. Regen is present to show the order: had it healed
    // first, the fighter would have outlived the 100.
    bout[1].Health = 100;
    EXPECT_EQ(bout.TurnOf(1), nullptr);
    EXPECT_EQ(bout.Events, (Story{{Event::Damaged, 1, 100}, {Event::Defeated, 1}, {Event::BattleEnded}}));
    EXPECT_EQ(bout.Engine.Winner(), 0);
}

TEST(BattleEngine, RefusesWrongMovesAndRecordsRightOnes) {
    CharacterDefinition hero = Fighter();
    hero.Abilities.push_back(Ultimate(Targeting::Enemy, 9, {Effect(Kind::GainEnergy, 3, To::Self)}));
    Bout bout({5, hero}, {2, Fighter()});
    BattleEngine& engine = bout.Engine;
    const auto refusal = [](const char* message) { return ThrowsMessage<InvalidOperation>(StrEq(message)); };
    // Fighter 0 has to be on turn, or the later calls would be refused for the turn order instead
    // of the reason under test.
    bout.TurnOf(0);
    EXPECT_THAT([&] { engine.UseAbility(bout[1], 0, &bout[5]); }, refusal("It is not Kim's turn."));
    // The hero has three abilities, so -1 and 3 lie outside the list, and the ultimate at 2 has
    // not gathered its 9 energy.
    for (const int ability : {-1, 1, 2, 3})
        EXPECT_THAT([&] { engine.UseAbility(bout[0], ability, &bout[5]); }, refusal("Ability is not available."));
    EXPECT_THAT([&] { engine.UseAbility(bout[0], 0, &bout[1]); }, refusal("Invalid target."));
    EXPECT_THAT([&] { engine.Awaken(bout[0]); }, refusal("Kim cannot awaken right now."));

    bout[0].Awakening = 100;
    // Awakening makes ability 2, refused a moment ago, usable at once.
    engine.Awaken(bout[0]);
    engine.UseAbility(bout[0], 2, &bout[6]);
    // The ability's own GainEnergy of 3 does not leave it partly charged.
    EXPECT_EQ(bout[0].Energy[2], 0);
    bout.Use(5, 0);
    bout.Use(0, 5);
    // The turn of the awakening counts too, so it ends with the third of fighter 0's own turns.
    EXPECT_EQ(bout.Use(0, 5).back(), Seen{Event::AwakeningEnded});
    EXPECT_EQ(bout[0].Awakening, 0);
    // A choice is ability + 16 * (target + 1), plus 1024 after awakening. 1138 = 2 + 16 * 7 + 1024
    // is ability 2 on fighter 6, and 96 = 0 + 16 * 6 is ability 0 on fighter 5. Neither fighter
    // 5's own turn nor the refused calls leave an entry.
    EXPECT_THAT(engine.Choices(), ElementsAre(1138, 96, 96));
}

TEST(BattleEngine, EachEffectDoesItsWork) {
    // Cleanse runs ahead of damage even when listed after it, and an amount of 0 removes both
    // debuffs where 1 removes one. PerAlly scales the heal, 0.25 * (1 + 0.5) * 1000 = 375, but
    // leaves the shields at 250. A buff stolen earlier in the ability already raises its damage to
    // 150 and leaves RemoveBuff nothing to report.
    const struct {
        std::vector<AbilityEffect> Effects;
        Story Expected;
    } cases[] = {
        {{Effect(Kind::Leech, 1)}, {{Event::Damaged, 2, 100}, {Event::Healed, 0, 50}, {Event::HungerChanged, 0, 1}}},
        {{{.Kind = Kind::Heal, .Target = To::MostHurtAlly, .Amount = 0.25f, .PerAlly = 0.5f}},
         {{Event::Healed, 0, 375}}},
        {{{.Kind = Kind::Shield, .Target = To::Team, .Amount = 0.25f, .PerAlly = 0.5f}},
         {{Event::ShieldGained, 0, 250}, {Event::ShieldGained, 1, 250}}},
        {{E::Damage(1), Effect(Kind::Cleanse, 0)}, {{Event::Cleansed, 2, 2}, {Event::Damaged, 2, 100}}},
        {{Effect(Kind::Cleanse, 1)}, {{Event::Cleansed, 2, 1}}},
        {{E::Heal(1)}, {{Event::HealBlocked, 2}}},
        {{Effect(Kind::DrainAwakening, 50)}, {{Event::AwakeningDrained, 2, 30}, {Event::HungerChanged, 0, 1}}},
        {{Effect(Kind::StealBuffs, 0), Effect(Kind::RemoveBuff, 0), E::Damage(1)},
         {{Event::BuffsStolen, 2, 1}, {Event::Damaged, 2, 150}, {Event::HungerChanged, 0, 1}}},
        {{Effect(Kind::RemoveBuff, 0)}, {{Event::BuffRemoved, 2}}},
        {{Effect(Kind::TurnMeter, -0.125f), Effect(Kind::TurnMeter, -1)}, {{Event::TurnMeterChanged, 2, -12}}},
        {{E::Apply(Status::Bleed, 1), E::Apply(Status::Stun, 1, To::Chosen, 0), E::Apply(Status::Slow, 5)},
         {{Event::StatusResisted, 2}, {Event::StatusApplied, 2, 5}}},
        {{{.Amount = 1, .RequiresAllies = 2}, {.Amount = 1, .RequiresCombo = 1}, {.Amount = 1, .OnKnockout = true}},
         {}},
        {{E::Damage(10), {.Kind = Kind::Grit, .Target = To::Self, .Amount = 9, .OnKnockout = true}},
         {{Event::Damaged, 2, 1000}, {Event::Defeated, 2}, {Event::HungerChanged, 0, 1}, {Event::GritChanged, 0, 5}}},
    };
    for (const auto& c : cases) {
        Bout bout({With(&CharacterDefinition::Hunger, Fighter(c.Effects)), Fighter()}, {2, Fighter()});
        // Missing 400 health makes fighter 0 the most hurt ally and leaves room for the whole heal
        // of 375.
        bout[0].Health = 600;
        // Less than the 50 the drain asks for, so the drain must stop at the 30 that is there.
        bout[2].Awakening = 30;
        for (const Status status : {Status::Slow, Status::OffenseUp, Status::HealBlock})
            bout.Give(2, status);
        // The exact match also proves silence: a status whose chance fails and an effect whose
        // condition is unmet leave no event, while an immune target reports StatusResisted.
        EXPECT_EQ(bout.Use(0, 2), c.Expected) << "case " << &c - cases;
    }
}

TEST(BattleEngine, ThornsCutAnAbilityShortButRestoreStillRuns) {
    // PerGrit is added to the amount: 0.5 + 2 * 0.25 = 1, so both enemies take 100, and the grit
    // is spent once, after the whole sweep.
    const AbilityEffect sweep{.Target = To::AllEnemies, .Amount = 0.5f, .PerGrit = 0.25f};
    Bout bout({Fighter({sweep}), Fighter({E::Damage(1), Effect(Kind::Restore, 0.25f)}), Fighter()}, {2, Fighter()});
    bout[0].Grit = 2;
    EXPECT_EQ(bout.Use(0, 3), (Story{{Event::Damaged, 3, 100}, {Event::Damaged, 4, 100}, {Event::GritChanged, 0, -2}}));

    bout.Give(3, Status::Thorns);
    bout.Give(0, Status::HealBlock);
    bout[0].Health = bout[1].Health = 1;
    // Thorns return 15 of the 50, which fells the attacker before the sweep reaches fighter 4.
    EXPECT_EQ(bout.Use(0, 3), (Story{{Event::Damaged, 3, 50}, {Event::Damaged, 0, 15}, {Event::Defeated, 0}}));
    // Fighter 1 falls to the thorns its first effect met, yet its Restore still runs and brings it
    // back with a quarter of its health.
    EXPECT_EQ(bout.Use(1, 3).back(), (Seen{Event::Restored, 1, 250}));
    bout[1].Health = 1;
    EXPECT_EQ(bout.Use(1, 3).back(), (Seen{Event::Defeated, 1})) << "one fell under HealBlock, one was back before";
}

TEST(BattleEngine, ReactionsRunInOrderAndDrawNoFurtherOnes) {
    // The called fighter's ability holds an Assist as well, and fighters 0 and 2 both have
    // Counter, so reactions would go on calling each other if they were allowed to.
    const CharacterDefinition caller = Fighter({E::Damage(1), Effect(Kind::Assist, 1)});
    const CharacterDefinition guard =
        Fighter({E::Damage(2)}, {When(EffectWhen::BelowHalf, Effect(Kind::Shield, 0.5f, To::Self)),
                                 When(EffectWhen::Counterattack, Effect(Kind::Grit, 1))});
    Bout bout({caller, With(&CharacterDefinition::Combo, caller)}, {guard});
    // The first hit takes 550 to 450, past the half of 1000 that sets off the guard's shield.
    bout[2].Health = 550;
    bout.Give(0, Status::Counter);
    bout.Give(2, Status::Counter);
    // The shield comes at once, then the counter, then the assist. Combo belongs to a side, so its
    // event shows -1 for the fighter.
    EXPECT_EQ(bout.Use(0, 2), (Story{{Event::Damaged, 2, 100},
                                     {Event::ShieldGained, 2, 500},
                                     {Event::AbilityUsed, 0},
                                     {Event::Damaged, 0, 200},
                                     {Event::GritChanged, 2, 1},
                                     {Event::AbilityUsed, 2},
                                     {Event::Damaged, 2, 100},
                                     {Event::ComboChanged, -1, 1}}));
}

TEST(BattleEngine, ADuelistReachesTheChallengedPastTauntAndWinsAVictory) {
    Bout bout({With(&CharacterDefinition::Duelist, Fighter()), Fighter()}, {3, Fighter()});
    bout.Give(2, Status::Challenged);
    bout.Give(3, Status::Taunt);
    EXPECT_THAT(bout.Engine.GetValidTargets(bout[0], bout[0].Ability(0)), ElementsAre(&bout[3], &bout[2]));
    EXPECT_THAT(bout.Engine.GetValidTargets(bout[1], bout[1].Ability(0)), ElementsAre(&bout[3]));
    // An ability that issues a challenge may be aimed at each of the three enemies, in spite of
    // the taunt.
    EXPECT_EQ(bout.Engine.GetValidTargets(bout[0], Basic({E::Apply(Status::Challenged, 1)})).size(), 3u);

    bout[0].Health = 500;
    bout[2].Health = 130;
    // Fighter 4 has the least health but is out of reach behind the taunt, so the AI picks fighter
    // 2 at 130 over fighter 3 at 1000. The challenged target takes 130 instead of 100, and the
    // victory brings turn meter, a heal and a new challenge.
    bout[4].Health = 100;
    BattleAI::TakeTurn(bout.Engine, *bout.TurnOf(0), true);
    EXPECT_EQ(bout.Events, (Story{{Event::TurnStarted},
                                  {Event::AbilityUsed, 2},
                                  {Event::Damaged, 2, 130},
                                  {Event::Defeated, 2},
                                  {Event::Victory},
                                  {Event::TurnMeterChanged, 0, 50},
                                  {Event::Healed, 0, 100},
                                  {Event::StatusApplied, 4, 1}}));
}

TEST(BattleEngine, PassivesThatNeverStopAreAnError) {
    const AbilityEffect challenge = E::Apply(Status::Challenged, 1, To::AllEnemies);
    // Each challenge provokes one in return, an endless chain that the engine has to break off
    // with an exception instead of hanging.
    const CharacterDefinition rival = Fighter({challenge}, {When(EffectWhen::Challenged, challenge)});
    Bout bout({rival}, {rival});
    EXPECT_THROW(bout.Use(0, 1), InvalidOperation);
}

TEST(BattleAI, UsesTheHighestUsableSlotOnTheLowestShareOfHealth) {
    CharacterDefinition hero = Fighter();
    hero.Abilities.insert(hero.Abilities.end(), {Special(Targeting::Enemy, 1, {}), Special(Targeting::Enemy, 1, {}),
                                                 Ultimate(Targeting::None, 2, {})});
    Bout bout({hero}, {2, Fighter()});
    bout[0].Awakening = 100;
    bout[1].Health = 500;
    // 1000 of 3000 is a third, a lower share than fighter 1's half although it is twice the
    // health.
    bout[2].MaxHealth = 3000;
    for (int turn = 0; turn < 3; ++turn) {
        if (turn == 2)
            bout.Give(0, Status::AbilityBlock);
        BattleAI::TakeTurn(bout.Engine, *bout.TurnOf(0), false);
    }
    // Of two equal specials the first is taken, then the ultimate once its energy is there, then
    // the basic ability under AbilityBlock. The ultimate has no target and adds no multiple of 16.
    // No 1024 appears in spite of the full gauge, as the AI was called with false.
    EXPECT_THAT(bout.Engine.Choices(), ElementsAre(2 + 3 * 16, 4, 0 + 3 * 16));
}

TEST(TurnForecast, FollowsSpeedsEnergyAndStatuses) {
    CharacterDefinition quick = Fighter();
    quick.Stats.Speed = 160;
    quick.Abilities.push_back(Ultimate(Targeting::Enemy, 2, {}));
    Bout bout({quick}, {Fighter()});
    bout.TurnOf(0);
    bout.Give(1, Status::Stun, 1);
    std::string order;
    for (const TurnForecast& turn : bout.Engine.PredictTurns(6))
        order += std::to_string(turn.Fighter->Index) + (turn.UltimateReady ? "U" : "") + (turn.Stunned ? "S " : " ");
    // The forecast opens with the fighter already on turn and spends an ultimate when it is ready,
    // so fighter 0 shows U every other time. The stunned turn takes up an entry and uses up the
    // stun.
    EXPECT_EQ(order, "0 0U 1S 0 0U 1 ");
    EXPECT_TRUE(bout.Engine.PredictTurns(0).empty());
}

} // namespace
} // namespace Quenvarrith::Testing
