/*
 * Checks how many random draws statuses take and what the races' traits do with and without kin.
 * The draws matter because statuses and crits take theirs from one sequence, where a draw too many
 * or too few shifts the later ones. The trait tests set Race and Kin on the combatants after the
 * Bout is built and then run a plain strike, heal or turn, so what differs from the usual 100
 * damage, healing or speed is the trait's share.
 */
#include "support/battle/bout.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

/// Fighter 0 with a fifty-fifty crit for double damage strikes fighter 1 after the effects given, so whether the hit
/// is critical shows how many draws those effects took. After the two starting meters, seed 5's draws would crit,
/// miss, crit and miss; seed 12's second draw is below one half.
TEST(StatusDraws, EveryChanceTakesItsDrawEvenAtNothing) {
    // With seed 5 the strike deals 200 after no draw or two, and 100 after one or three. Slow
    // takes a draw for its chance and one for the resist, hence 200. A failed shrug adds a third
    // between them, hence 100. Bleed on the Forged stops after the chance draw, so the strike
    // misses its crit.
    const struct {
        const char* Name;
        // Under seed 12 the second draw succeeds as a shrug for kin and serves as the resist draw
        // without kin. Both cases reach the strike after two draws and differ only in whether Slow
        // lands.
        int Seed;
        std::vector<AbilityEffect> Before;
        void (*Prepare)(Bout& bout);
        Story Expected;
    } cases[] = {
        {"the hit alone", 5, {}, [](Bout&) {}, {{Event::Damaged, 1, 200}}},
        {"a chance of 0", 5, {E::Apply(Status::Regen, 1, To::Chosen, 0)}, [](Bout&) {}, {{Event::Damaged, 1, 100}}},
        {"a removal of chance 0",
         5,
         {{.Kind = Kind::RemoveBuff, .Chance = 0}},
         [](Bout& b) { b.Give(1, Status::OffenseUp); },
         {{Event::Damaged, 1, 100}}},
        {"no buff to remove draws nothing", 5, {{.Kind = Kind::RemoveBuff}}, [](Bout&) {}, {{Event::Damaged, 1, 200}}},
        {"a resist of 0 still draws",
         5,
         {E::Apply(Status::OffenseDown, 1)},
         [](Bout&) {},
         {{Event::StatusApplied, 1, 1}, {Event::Damaged, 1, 200}}},
        {"the Forged never bleed and draw no resist",
         5,
         {E::Apply(Status::Bleed, 1)},
         [](Bout&) {},
         {{Event::StatusResisted, 1}, {Event::Damaged, 1, 100}}},
        {"the Forged without kin take Slow like anyone",
         5,
         {E::Apply(Status::Slow, 1)},
         [](Bout&) {},
         {{Event::StatusApplied, 1, 1}, {Event::Damaged, 1, 200}}},
        {"a failed shrug comes before the resist draw",
         5,
         {E::Apply(Status::Slow, 1)},
         [](Bout& b) { b[1].Kin = true; },
         {{Event::StatusApplied, 1, 1}, {Event::Damaged, 1, 100}}},
        {"kin of another race shrug nothing",
         5,
         {E::Apply(Status::Slow, 1)},
         [](Bout& b) { b[1].Kin = true, b[1].Definition.Race = Race::Human; },
         {{Event::StatusApplied, 1, 1}, {Event::Damaged, 1, 200}}},
        {"a shrug takes the resist draw's place",
         12,
         {E::Apply(Status::Slow, 1)},
         [](Bout& b) { b[1].Kin = true; },
         {{Event::StatusResisted, 1}, {Event::Damaged, 1, 100}}},
        {"where without kin it lands",
         12,
         {E::Apply(Status::Slow, 1)},
         [](Bout&) {},
         {{Event::StatusApplied, 1, 1}, {Event::Damaged, 1, 100}}},
    };
    for (const auto& c : cases) {
        std::vector<AbilityEffect> effects = c.Before;
        // The strike goes last, so its crit draw follows those of the effects under test.
        effects.push_back(E::Damage(1));
        Bout bout({Fighter(effects)}, {Fighter()}, {}, c.Seed);
        bout[0].Definition.Stats.CritChance = 50;
        bout[0].Definition.Stats.CritDamage = 200;
        c.Prepare(bout);
        EXPECT_EQ(bout.Use(0, 1), c.Expected) << c.Name;
    }
}

TEST(RaceTraits, HumansGainAwakeningFasterExceptByDraining) {
    // Acting gives 20 and being struck 4. Humans gain 5 percent more, 21 and 4.2, or 10 percent
    // with kin, 22 and 4.4. The 10 from a drain is added as it is: 21 + 10 = 31, where scaling it
    // too would give 31.5.
    const struct {
        Race Of;
        bool Kin;
        AbilityEffect Effect;
        float Actor;
        float Target;
    } cases[] = {
        {Race::Forged, false, E::Damage(1), 20, 34},
        {Race::Human, false, E::Damage(1), 21, 34.2f},
        {Race::Human, true, E::Damage(1), 22, 34.4f},
        {Race::Human, false, Effect(Kind::DrainAwakening, 10), 31, 20},
        {Race::Human, true, Effect(Kind::DrainAwakening, 10), 32, 20},
    };
    for (const auto& c : cases) {
        Bout bout({Fighter({c.Effect})}, {Fighter()});
        // Both fighters get the race, so one strike shows the gain for acting and the gain for
        // being hit.
        for (const int index : {0, 1})
            bout[index].Definition.Race = c.Of, bout[index].Kin = c.Kin;
        bout[1].Awakening = 30;
        bout.Use(0, 1);
        EXPECT_FLOAT_EQ(bout[0].Awakening, c.Actor) << "case " << &c - cases;
        EXPECT_FLOAT_EQ(bout[1].Awakening, c.Target) << "case " << &c - cases;
    }
}

TEST(RaceTraits, SylariReceiveMoreOfEveryHeal) {
    // A heal of 100 becomes 125, or 160 with kin, and is still cut to what is missing, 50 at 950
    // health. The leech's 50 grows to 62.5 and is reported as 62.
    const struct {
        bool Kin;
        int Health;
        AbilityEffect Effect;
        Story Expected;
    } cases[] = {
        {false, 500, E::Heal(0.1f, To::Self), {{Event::Healed, 0, 125}}},
        {true, 500, E::Heal(0.1f, To::Self), {{Event::Healed, 0, 160}}},
        {true, 950, E::Heal(0.1f, To::Self), {{Event::Healed, 0, 50}}},
        {false, 500, Effect(Kind::Leech, 1), {{Event::Damaged, 1, 100}, {Event::Healed, 0, 62}}},
    };
    for (const auto& c : cases) {
        Bout bout({Fighter({c.Effect})}, {Fighter()});
        bout[0].Definition.Race = Race::Sylari;
        bout[0].Kin = c.Kin;
        bout[0].Health = c.Health;
        EXPECT_EQ(bout.Use(0, 1), c.Expected) << "case " << &c - cases;
    }

    Bout regen({Fighter()}, {Fighter()});
    regen[0].Definition.Race = Race::Sylari;
    regen[0].Health = 500;
    regen.Give(0, Status::Regen);
    regen.TurnOf(0);
    // Regen works before the rest of the turn, gets the same quarter more, and has no fighter as
    // its source, hence -1.
    EXPECT_EQ(regen.Events.front(), (Seen{Event::Healed, 0, 125, -1}));
}

TEST(RaceTraits, KethriAreQuicker) {
    // A speed of 100 becomes 115, or 120 with kin. The rivals stand one point to either side, so
    // an error of more than a point changes who goes first.
    const struct {
        bool Kin;
        int RivalSpeed;
        float Speed;
        int First;
    } cases[] = {
        {false, 114, 115, 0},
        {false, 116, 115, 1},
        {true, 119, 120, 0},
        {true, 121, 120, 1},
    };
    for (const auto& c : cases) {
        Bout bout({Fighter()}, {Fighter()});
        bout[0].Definition.Race = Race::Kethri;
        bout[0].Kin = c.Kin;
        bout[1].Definition.Stats.Speed = c.RivalSpeed;
        // Starting meters are drawn at random, so both are set to zero to leave the order to speed
        // alone.
        bout[0].TurnMeter = bout[1].TurnMeter = 0;
        EXPECT_FLOAT_EQ(bout[0].EffectiveSpeed(), c.Speed);
        // The forecast is asked first, because advancing moves the battle on; both must name the
        // same fighter.
        EXPECT_EQ(bout.Engine.PredictTurns(1).front().Fighter->Index, c.First) << "case " << &c - cases;
        EXPECT_EQ(bout.Engine.AdvanceToNextTurn()->Index, c.First) << "case " << &c - cases;
    }
}

TEST(RaceTraits, HollowStealLifeOnlyWhileHurt) {
    // The heal is 5 percent of the damage dealt, or 15 with kin. At full health there is not even
    // an event, while HealBlock on a hurt fighter is reported. The blow that ends the battle still
    // heals, after BattleEnded.
    const struct {
        bool Kin;
        int Health;
        void (*Prepare)(Bout& bout);
        Story Expected;
    } cases[] = {
        {false, 500, [](Bout&) {}, {{Event::Damaged, 1, 100}, {Event::Healed, 0, 5, 0}}},
        {true, 500, [](Bout&) {}, {{Event::Damaged, 1, 100}, {Event::Healed, 0, 15, 0}}},
        {true, 1000, [](Bout&) {}, {{Event::Damaged, 1, 100}}},
        {false,
         500,
         [](Bout& b) { b.Give(0, Status::HealBlock); },
         {{Event::Damaged, 1, 100}, {Event::HealBlocked, 0}}},
        {false,
         500,
         [](Bout& b) { b[1].Health = 100; },
         {{Event::Damaged, 1, 100}, {Event::Defeated, 1}, {Event::BattleEnded}, {Event::Healed, 0, 5, 0}}},
        {false,
         500,
         [](Bout& b) {
             // With Grit and Thorns the target answers the hit twice, which fixes the attacker's
             // heal ahead of both. An attacker about to take thorns damage has therefore already
             // regained its 5.
             b[1].Definition.Grit = true;
             b.Give(1, Status::Thorns);
         },
         {{Event::Damaged, 1, 100},
          {Event::Healed, 0, 5, 0},
          {Event::GritChanged, 1, 1, 1},
          {Event::Damaged, 0, 30, 1}}},
    };
    for (const auto& c : cases) {
        Bout bout({Fighter()}, {Fighter()});
        bout[0].Definition.Race = Race::Hollow;
        bout[0].Kin = c.Kin;
        bout[0].Health = c.Health;
        c.Prepare(bout);
        EXPECT_EQ(bout.Use(0, 1), c.Expected) << "case " << &c - cases;
    }
}

} // namespace
} // namespace Quenvarrith::Testing
