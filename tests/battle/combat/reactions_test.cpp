/*
 * Plays single ability uses in small bouts and compares the events they cause, in order, with an
 * expected story. Fighters are numbered across both sides, the first side's before the second's,
 * so in a bout of two against one the enemy is number 2. Statuses, health and awakened turns are
 * set after the bout is built and before Use, because the counterattacks, assists and challenge
 * passives tested here depend on them.
 */
#include "support/battle/bout.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

// Both abilities come in by value, so a caller can pass a fighter's own ability and write the
// result back over it.
AbilityDefinition AwakenedAs(AbilityDefinition ability, AbilityDefinition awakened) {
    ability.Awakened = std::make_shared<AbilityDefinition>(std::move(awakened));
    return ability;
}

TEST(Reactions, PassivesKeepTheirOwnFormWhileReactionsStrikeAwakened) {
    // Fighter 1 is driven below half and counterattacks. Awake, its basic hits twice as hard and its passive would
    // shield five times as much.
    const auto guard = [](Targeting awakenedBasic) {
        CharacterDefinition fighter = Fighter();
        AbilityDefinition heavy = Basic({E::Damage(2)});
        heavy.Targeting = awakenedBasic;
        fighter.Abilities[0] = AwakenedAs(fighter.Abilities[0], heavy);
        // The share shows in the story which form of the passive ran: 0.1 gives a shield of 100,
        // where 0.5 would give 500.
        const auto shields = [](float share) {
            return Passive({When(EffectWhen::BelowHalf, Effect(Kind::Shield, share, To::Self)),
                            When(EffectWhen::Counterattack, Effect(Kind::Shield, share, To::Self))});
        };
        fighter.Abilities[1] = AwakenedAs(shields(0.1f), shields(0.5f));
        return fighter;
    };
    const struct {
        const char* Name;
        bool Awake;
        Targeting AwakenedBasic;
        Story Expected;
    } cases[] = {
        {"as it is",
         false,
         Targeting::Enemy,
         {{Event::Damaged, 1, 600},
          {Event::ShieldGained, 1, 100},
          {Event::AbilityUsed, 0, 0, 1},
          {Event::Damaged, 0, 100},
          {Event::ShieldGained, 1, 100}}},
        {"awake",
         true,
         Targeting::Enemy,
         {{Event::Damaged, 1, 600},
          {Event::ShieldGained, 1, 100},
          {Event::AbilityUsed, 0, 0, 1},
          {Event::Damaged, 0, 260},
          {Event::ShieldGained, 1, 100}}},
        {"awake with a basic that aims at allies",
         true,
         Targeting::Ally,
         {{Event::Damaged, 1, 600}, {Event::ShieldGained, 1, 100}}},
    };
    for (const auto& c : cases) {
        // The hit of 600 sets off the first shield and the counterattack brings the second. Awake,
        // the counter rises from 100 to 260 while both shields stay at 100. With an awakened basic
        // aimed at allies there is no counterattack, so the second shield is missing too.
        Bout bout({Fighter({E::Damage(6)})}, {guard(c.AwakenedBasic)});
        bout.Give(1, Status::Counter);
        bout[1].AwakenedTurnsLeft = c.Awake ? 2 : 0;
        EXPECT_EQ(bout.Use(0, 1), c.Expected) << c.Name;
        // The story without a counterattack has only two events, so the log is read further just
        // for the longer ones. Abilities are compared by address, which tells the basic from its
        // awakened form whatever they contain.
        if (c.Expected.size() > 2) {
            const AbilityDefinition& basic = bout[1].Definition.Abilities[0];
            EXPECT_EQ(bout.Log[3].Reaction, Reaction::Counter);
            EXPECT_EQ(bout.Log[3].Ability, c.Awake ? basic.Awakened.get() : &basic) << c.Name;
        }
    }

    // An ally is called to assist only with a basic that, as it stands now, aims at enemies.
    for (const Targeting awakenedBasic : {Targeting::Enemy, Targeting::Ally}) {
        Bout bout({Fighter({E::Damage(1), Effect(Kind::Assist, 1)}), guard(awakenedBasic)}, {Fighter()});
        bout[1].AwakenedTurnsLeft = 2;
        const Story story = bout.Use(0, 2);
        EXPECT_EQ(story.size(), awakenedBasic == Targeting::Enemy ? 3u : 1u);
        if (story.size() == 3) {
            EXPECT_EQ(story[1], (Seen{Event::AbilityUsed, 2, 0, 1}));
            EXPECT_EQ(story[2], (Seen{Event::Damaged, 2, 260, 1}));
        }
    }
}

TEST(Reactions, AChallengedFighterAndThenItsFactionAlliesRunTheirChallengedPassives) {
    // Fighter 0 challenges; 1 to 3 are of one faction and 4 of another. Each passive shields the challenged fighter.
    const struct {
        const char* Name;
        int Target;
        void (*Prepare)(Bout& bout);
        Story Expected;
    } cases[] = {
        {"the fighter, then its allies in order",
         2,
         [](Bout&) {},
         {{Event::StatusApplied, 2, 1, 0},
          {Event::ShieldGained, 2, 100, 2},
          {Event::ShieldGained, 2, 100, 1},
          {Event::ShieldGained, 2, 100, 3}}},
        {"living allies only",
         2,
         [](Bout& b) { b[3].Health = 0; },
         {{Event::StatusApplied, 2, 1, 0}, {Event::ShieldGained, 2, 100, 2}, {Event::ShieldGained, 2, 100, 1}}},
        {"a fighter alone in its faction",
         4,
         [](Bout&) {},
         {{Event::StatusApplied, 4, 1, 0}, {Event::ShieldGained, 4, 100, 4}}},
        {"after the challenge moves off an ally",
         3,
         [](Bout& b) { b.Give(1, Status::Challenged, 1); },
         {{Event::StatusExpired, 1},
          {Event::StatusApplied, 3, 1, 0},
          {Event::ShieldGained, 3, 100, 3},
          {Event::ShieldGained, 3, 100, 1},
          {Event::ShieldGained, 3, 100, 2}}},
    };
    for (const auto& c : cases) {
        // The shield names no target of its own and lands on the challenged fighter. The last
        // number of its event tells whose passive ran: {ShieldGained, 2, 100, 1} is fighter 1
        // shielding fighter 2.
        const CharacterDefinition kin = Fighter({}, {When(EffectWhen::Challenged, Effect(Kind::Shield, 0.1f))});
        CharacterDefinition stranger = kin;
        stranger.Faction = Faction::Wayfarers;
        Bout bout({Fighter({E::Apply(Status::Challenged, 1)})}, {kin, kin, kin, stranger});
        // In the last case fighter 1 already holds the challenge, so it expires there before it
        // lands on fighter 3. Fighter 1 still runs its passive afterwards, as an ally.
        c.Prepare(bout);
        EXPECT_EQ(bout.Use(0, c.Target), c.Expected) << c.Name;
    }
}

TEST(Reactions, AVictoryChallengesTheWeakestEnemyWhoseSideThenRunsItsPassives) {
    const CharacterDefinition kin = Fighter({}, {When(EffectWhen::Challenged, Effect(Kind::Shield, 0.1f))});
    CharacterDefinition stranger = kin;
    stranger.Faction = Faction::Wayfarers;
    Bout bout({With(&CharacterDefinition::Duelist, Fighter())}, {kin, kin, kin, stranger});
    bout[0].Health = 500;
    // Fighter 1 holds the challenge with 100 health, so the hit of 130 defeats it and brings the
    // victory. Of the living, fighter 3 is lowest with 500 against 800 and 900, so it is
    // challenged next. Its passive runs first, then that of fighter 2; fighter 4 is of another
    // faction.
    bout.Give(1, Status::Challenged, 1);
    bout[1].Health = 100;
    bout[2].Health = 800;
    bout[3].Health = 500;
    bout[4].Health = 900;
    EXPECT_EQ(bout.Use(0, 1), (Story{{Event::Damaged, 1, 130, 0},
                                     {Event::Defeated, 1},
                                     {Event::Victory, -1, 0, 0},
                                     {Event::TurnMeterChanged, 0, 50, 0},
                                     {Event::Healed, 0, 100, 0},
                                     {Event::StatusApplied, 3, 1, 0},
                                     {Event::ShieldGained, 3, 100, 3},
                                     {Event::ShieldGained, 3, 100, 2}}));
}

} // namespace
} // namespace Quenvarrith::Testing
