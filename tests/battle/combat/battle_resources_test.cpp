/*
 * Checks who is credited with each change of hunger, grit and combo, and how Thorns feed a hungry
 * holder. In an expected event the second number is the fighter affected and the fourth the one
 * that caused it, so a fighter's gain on its own account shows the same number twice. Stories are
 * compared whole, which fixes the order too: points are spent after the ability's effects and
 * before the reactions.
 */
#include "support/battle/bout.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::ElementsAre;

TEST(BattleResources, EachChangeNamesTheFighterThatCausedIt) {
    // A knockout feeds every hungry fighter of the other side, each on its own account; the fallen's side gets none.
    Bout feast(
        {With(&CharacterDefinition::Hunger, Fighter({E::Damage(10)})), With(&CharacterDefinition::Hunger, Fighter())},
        {Fighter(), With(&CharacterDefinition::Hunger, Fighter())});
    // Fighter 1 is fed although it did not strike. Fighter 3 is hungry as well but stands on the
    // fallen's side and gets nothing.
    EXPECT_EQ(feast.Use(0, 2), (Story{{Event::Damaged, 2, 1000, 0},
                                      {Event::Defeated, 2},
                                      {Event::HungerChanged, 0, 1, 0},
                                      {Event::HungerChanged, 1, 1, 1}}));

    // Grit earned by surviving a hit is the target's own; grit given or spent is the actor's doing.
    const CharacterDefinition gritty = With(
        &CharacterDefinition::Grit, Fighter({{.Amount = 1, .PerGrit = 0.25f}, Effect(Kind::Grit, 2, To::TeamAllies)}));
    Bout grit({gritty, gritty}, {gritty});
    grit[0].Grit = 2;
    // Two grit raise the strike to 1 + 2 * 0.25, or 150. TeamAllies leaves out the actor, so only
    // fighter 1 receives grit, and the actor's own 2 are spent last.
    EXPECT_EQ(grit.Use(0, 2), (Story{{Event::Damaged, 2, 150, 0},
                                     {Event::GritChanged, 2, 1, 2},
                                     {Event::GritChanged, 1, 2, 0},
                                     {Event::GritChanged, 0, -2, 0}}));

    // Combo is built by the actor and by each reacting fighter, for its own side, and spent by the actor.
    CharacterDefinition builder =
        With(&CharacterDefinition::Combo, Fighter({E::Damage(1), Effect(Kind::Combo, 2, To::Self)}));
    // Lands at index 2 behind the fighter's own abilities, and its cost of 1 lets it be used on
    // the second turn.
    builder.Abilities.push_back(Ultimate(Targeting::Enemy, 1, {{.Amount = 1, .PerCombo = 0.5f}}));
    Bout combo({builder}, {With(&CharacterDefinition::Combo, Fighter())});
    combo.Give(1, Status::Counter);
    std::vector<int> teams;
    // A combo event names no fighter as its target, so the side is read from the raw event. Log
    // holds one Use at a time, so this is called after each; otherwise the first turn's entries
    // would be lost.
    const auto comboTeams = [&] {
        for (const BattleEvent& event : combo.Log)
            if (event.Kind == Event::ComboChanged)
                teams.push_back(event.Team);
    };
    EXPECT_EQ(combo.Use(0, 1), (Story{{Event::Damaged, 1, 100, 0},
                                      {Event::ComboChanged, -1, 2, 0},
                                      {Event::AbilityUsed, 0, 0, 1},
                                      {Event::Damaged, 0, 100, 1},
                                      {Event::ComboChanged, -1, 1, 1}}));
    comboTeams();
    // The 2 combo from the turn before raise the strike to 1 + 2 * 0.5, or 200, and are gone
    // before the counter comes.
    EXPECT_EQ(combo.Use(0, 1, 2), (Story{{Event::Damaged, 1, 200, 0},
                                         {Event::ComboChanged, -1, -2, 0},
                                         {Event::AbilityUsed, 0, 0, 1},
                                         {Event::Damaged, 0, 100, 1},
                                         {Event::ComboChanged, -1, 1, 1}}));
    comboTeams();
    EXPECT_THAT(teams, ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(combo.Engine.ComboOf(0), 0);
    // The sides keep separate counts: side 0 built 2 and spent 2, while side 1 still holds one
    // point from each of its two counters.
    EXPECT_EQ(combo.Engine.ComboOf(1), 2);
}

// Thorns return 30 of a hit of 100, and the holder heals half of that, 15. A hit of 1 still
// returns 1, whose half is cut to 0, yet the empty heal is reported and hunger grows. Full hunger
// neither raises the returned 30 nor takes another point.
TEST(BattleResources, AHungryThornsHolderFeedsOnWhatItReflects) {
    // Fighters 0 and 1 strike at 2, who has Thorns, is hungry and has 300 health to regain; 3 stands by.
    const struct {
        const char* Name;
        void (*Prepare)(Bout& bout);
        // When the attacker falls, the knockout feeds the holder first, and the heal and its own
        // point of hunger follow, two points in all. If that fall ends the battle, none of this
        // happens.
        Story Expected;
    } cases[] = {
        {"heals half and grows hungrier",
         [](Bout&) {},
         {{Event::Damaged, 2, 100, 0},
          {Event::Damaged, 0, 30, 2},
          {Event::Healed, 2, 15, 2},
          {Event::HungerChanged, 2, 1, 2}}},
        {"only when hungry",
         [](Bout& b) { b[2].Definition.Hunger = false; },
         {{Event::Damaged, 2, 100, 0}, {Event::Damaged, 0, 30, 2}}},
        {"heals at full hunger too",
         [](Bout& b) { b[2].Hunger = Combatant::HungerMax; },
         {{Event::Damaged, 2, 100, 0}, {Event::Damaged, 0, 30, 2}, {Event::Healed, 2, 15, 2}}},
        {"a reflected point heals nothing",
         [](Bout& b) { b[0].Definition.Stats.Damage = 1; },
         {{Event::Damaged, 2, 1, 0},
          {Event::Damaged, 0, 1, 2},
          {Event::Healed, 2, 0, 2},
          {Event::HungerChanged, 2, 1, 2}}},
        {"under HealBlock",
         [](Bout& b) { b.Give(2, Status::HealBlock); },
         {{Event::Damaged, 2, 100, 0},
          {Event::Damaged, 0, 30, 2},
          {Event::HealBlocked, 2, 0, 2},
          {Event::HungerChanged, 2, 1, 2}}},
        {"a fall that ends the battle stops it",
         [](Bout& b) { b[0].Health = 30, b[1].Health = 0; },
         {{Event::Damaged, 2, 100, 0}, {Event::Damaged, 0, 30, 2}, {Event::Defeated, 0}, {Event::BattleEnded}}},
        {"the attacker's fall feeds it first",
         [](Bout& b) { b[0].Health = 30; },
         {{Event::Damaged, 2, 100, 0},
          {Event::Damaged, 0, 30, 2},
          {Event::Defeated, 0},
          {Event::HungerChanged, 2, 1, 2},
          {Event::Healed, 2, 15, 2},
          {Event::HungerChanged, 2, 1, 2}}},
        {"a fallen holder reflects nothing",
         [](Bout& b) { b[2].Health = 100; },
         {{Event::Damaged, 2, 100, 0}, {Event::Defeated, 2}}},
    };
    for (const auto& c : cases) {
        Bout bout({Fighter(), Fighter()}, {With(&CharacterDefinition::Hunger, Fighter()), Fighter()});
        // Leaves room for the heals, which would otherwise be cut off at full health.
        bout[2].Health = 700;
        bout.Give(2, Status::Thorns);
        // Runs after health and Thorns are set, so a case can override them: the last one lowers
        // 700 to 100, and the holder falls before it can reflect.
        c.Prepare(bout);
        EXPECT_EQ(bout.Use(0, 2), c.Expected) << c.Name;
    }
}

} // namespace
} // namespace Quenvarrith::Testing
