/*
 * Builds the fighters that battle tests use and draws random matchups from them. Small builders
 * make effects and abilities, Member joins them into a character, and the finished list is made
 * once and shared. SampleMatchup picks from that list by index with a seeded generator, so both
 * the values and the order of the list decide which battle a seed gives.
 */
#include "support/battle/sample_fighters.h"

#include "battle/growth/progression.h"
#include "battle/support/seeded_random.h"

namespace Quenvarrith::Testing {
namespace {

using Kind = EffectKind;
using Status = StatusType;
using To = EffectTarget;
using E = AbilityEffect;

// The id serves as the name as well. The faction switches on at most one of the four rules: a
// fighter of Faction::Hollow gets Hunger, while one of Faction::None gets none of them.
CharacterDefinition Member(const char* id, Race race, Lineage lineage, Faction faction, Stats stats,
                           std::vector<AbilityDefinition> abilities) {
    return {.Id = id,
            .Name = id,
            .Race = race,
            .Lineage = lineage,
            .Faction = faction,
            .Stats = stats,
            .Grit = faction == Faction::AnvilCompany,
            .Hunger = faction == Faction::Hollow,
            .Combo = faction == Faction::Quenvarrith,
            .Duelist = faction == Faction::Champions,
            .Abilities = std::move(abilities)};
}

// The copy is taken before Awakened is set, so the awakened form keeps the name, slot, targeting
// and energy but does not point to itself. Its effects replace the old ones as a whole: for
// "fist", damage 1 with a combo effect becomes damage 1.3 with an assist, and the combo effect is
// gone.
AbilityDefinition Awakening(AbilityDefinition ability, std::vector<AbilityEffect> effects) {
    AbilityDefinition awakened = ability;
    awakened.Effects = std::move(effects);
    ability.Awakened = std::make_shared<AbilityDefinition>(awakened);
    return ability;
}

// Abilities stand in the order basic, special, ultimate, passive, and tests address them by that
// position. Not every fighter has all four, so "husk", "spark" and "quill" end after the special.
// Adding, removing or moving a fighter changes what each index means, and with it the matchups
// drawn from every seed.
std::vector<CharacterDefinition> MakeSampleFighters() {
    return {
        Member("fist", Race::Human, Lineage::Ember, Faction::Quenvarrith, {1100, 210, 120, 104, 20, 150, 10, 15},
               {Awakening(Basic({E::Damage(1), Effect(Kind::Combo, 1, To::Self)}),
                          {E::Damage(1.3f), Effect(Kind::Assist, 1)}),
                Special(Targeting::Enemy, 3, {E::Damage(1.15f), Effect(Kind::Assist, 2)}),
                Ultimate(Targeting::Enemy, 5,
                         {{.Amount = 1.9f, .PerCombo = 0.3f},
                          {.Kind = Kind::TurnMeter, .Target = To::Self, .Amount = 0.335f, .OnKnockout = true}}),
                Passive({When(EffectWhen::BelowHalf, E::Apply(Status::OffenseUp, 2, To::Self))})}),
        Member("spring", Race::Sylari, Lineage::Tide, Faction::Quenvarrith, {1000, 150, 90, 100, 5, 150, 20, 30},
               {Basic({E::Damage(0.9f),
                       {.Kind = Kind::Heal, .Target = To::MostHurtAlly, .Amount = 0.04f, .RequiresCombo = 1}}),
                Special(Targeting::Ally, 3, {E::Heal(0.17f), Effect(Kind::Cleanse, 1), E::Apply(Status::Regen, 2)}),
                Ultimate(Targeting::None, 5,
                         {Effect(Kind::Restore, 0.35f, To::Self),
                          {.Kind = Kind::Heal, .Target = To::AllAllies, .Amount = 0.07f, .PerAlly = 0.15f}})}),
        Member("wall", Race::Vharn, Lineage::Stone, Faction::AnvilCompany, {1500, 140, 300, 90, 5, 150, 0, 40},
               {Basic({E::Damage(1), Effect(Kind::Grit, 1, To::Self)}),
                Special(Targeting::None, 3,
                        {E::Apply(Status::Taunt, 1, To::Self), E::Apply(Status::Counter, 2, To::Team)}),
                Ultimate(Targeting::None, 5,
                         {{.Kind = Kind::Shield, .Target = To::AllAllies, .Amount = 0.06f, .PerGrit = 0.015f}}),
                Passive({When(EffectWhen::Counterattack, E::Apply(Status::DefenseUp, 1))})}),
        Member("hammer", Race::Forged, Lineage::Storm, Faction::AnvilCompany, {1050, 190, 160, 108, 15, 165, 25, 20},
               {Basic({E::Damage(1), E::Apply(Status::DefenseDown, 1, To::Chosen, 0.4f)}),
                Special(Targeting::Enemy, 3,
                        {{.Amount = 1.2f, .PerGrit = 0.2f},
                         {.Kind = Kind::ApplyStatus,
                          .Status = Status::Stun,
                          .Duration = 1,
                          .Chance = 0.35f,
                          .PerGrit = 0.1f}}),
                Ultimate(Targeting::None, 5,
                         {E::Damage(0.85f, To::AllEnemies), Effect(Kind::TurnMeter, -0.125f, To::AllEnemies)})}),
        Member("blade", Race::Kethri, Lineage::Storm, Faction::Champions, {900, 220, 80, 112, 30, 170, 15, 10},
               {Basic({{.Amount = 1, .VsChallenged = 0.2f}}),
                Special(Targeting::Enemy, 2, {E::Apply(Status::Challenged, 2), E::Damage(1.1f)}),
                Ultimate(Targeting::None, 5,
                         {E::Damage(0.7f, To::AllEnemies), E::Apply(Status::Bleed, 2, To::AllEnemies, 0.5f)}),
                Passive({E::Apply(Status::SpeedUp, 1, To::Self)})}),
        Member("mask", Race::Human, Lineage::Void, Faction::Champions, {950, 185, 100, 104, 15, 150, 40, 25},
               {Basic({E::Damage(1), {.Kind = Kind::RemoveBuff, .Chance = 0.6f}}),
                Special(Targeting::Enemy, 3,
                        {E::Apply(Status::AbilityBlock, 1), E::Apply(Status::Slow, 2), E::Damage(1.2f)}),
                Ultimate(Targeting::Enemy, 4,
                         {E::Damage(1.8f),
                          {.Kind = Kind::GainEnergy, .Target = To::TeamAllies, .Amount = 1, .RequiresAllies = 1}}),
                Passive({When(EffectWhen::Challenged, Effect(Kind::Shield, 0.1f))})}),
        Member("husk", Race::Hollow, Lineage::Stone, Faction::Hollow, {1400, 150, 220, 92, 5, 150, 10, 35},
               {Basic({Effect(Kind::Leech, 0.9f)}),
                Special(Targeting::None, 3,
                        {E::Apply(Status::Thorns, 2, To::Self), E::Apply(Status::Taunt, 2, To::Self),
                         Effect(Kind::Hunger, 1, To::Team)})}),
        Member("shade", Race::Hollow, Lineage::Void, Faction::Hollow, {950, 200, 90, 100, 20, 150, 30, 20},
               {Basic({E::Damage(1), Effect(Kind::DrainAwakening, 10)}),
                Special(Targeting::Enemy, 3,
                        {Effect(Kind::StealBuffs, 0), E::Apply(Status::HealBlock, 2), E::Damage(1.25f)}),
                Ultimate(Targeting::Enemy, 5, {{.Kind = Kind::Leech, .Amount = 1.6f, .PerHunger = 0.25f}})}),
        Member("spark", Race::Kethri, Lineage::Ember, Faction::None, {900, 215, 70, 100, 25, 160, 20, 10},
               {Basic({E::Damage(0.55f), E::Damage(0.55f)}),
                Special(Targeting::None, 4,
                        {E::Damage(0.6f, To::AllEnemies), E::Apply(Status::Slow, 1, To::AllEnemies, 0.6f)})}),
        Member("quill", Race::Forged, Lineage::Tide, Faction::Quenvarrith, {1000, 170, 130, 100, 10, 150, 20, 95},
               {Basic({E::Damage(1), E::Apply(Status::OffenseDown, 1, To::Chosen, 0.5f)}),
                Special(Targeting::None, 4, {E::Heal(0.08f, To::AllAllies), Effect(Kind::Cleanse, 0, To::AllAllies)})}),
    };
}

} // namespace

// Sets only kind, target and amount. Effects that also need a chance, a duration or a bonus per
// stack are written out with their field names in the list above.
AbilityEffect Effect(EffectKind kind, float amount, EffectTarget target) {
    return {.Kind = kind, .Target = target, .Amount = amount};
}

// Works on its own copy, so it can wrap any effect, including one made by another builder.
AbilityEffect When(EffectWhen moment, AbilityEffect effect) {
    effect.When = moment;
    return effect;
}

// Leaves slot, targeting and energy at the defaults of AbilityDefinition, which therefore have to
// suit a basic attack.
AbilityDefinition Basic(std::vector<AbilityEffect> effects) {
    return {.Name = "Strike", .Effects = std::move(effects)};
}

// Starts with half its energy, rounded down: a cost of 3 starts at 1, and a cost of 4 at 2.
AbilityDefinition Special(Targeting targeting, int energy, std::vector<AbilityEffect> effects) {
    return {.Name = "Special",
            .Slot = AbilitySlot::Special,
            .Targeting = targeting,
            .Energy = energy,
            .StartingEnergy = energy / 2,
            .Effects = std::move(effects)};
}

// Unlike a special, it sets no starting energy and keeps the default.
AbilityDefinition Ultimate(Targeting targeting, int energy, std::vector<AbilityEffect> effects) {
    return {.Name = "Ultimate",
            .Slot = AbilitySlot::Ultimate,
            .Targeting = targeting,
            .Energy = energy,
            .Effects = std::move(effects)};
}

// Nobody picks a target for a passive, so the targeting is given as None and its effects find
// their own.
AbilityDefinition Passive(std::vector<AbilityEffect> effects) {
    return {
        .Name = "Passive", .Slot = AbilitySlot::Passive, .Targeting = Targeting::None, .Effects = std::move(effects)};
}

// Built on the first call and kept until the program ends, so the reference and pointers into the
// list stay valid. Tests that want a changed fighter have to copy one first.
const std::vector<CharacterDefinition>& SampleFighters() {
    static const std::vector<CharacterDefinition> fighters = MakeSampleFighters();
    return fighters;
}

// Every draw comes from one generator in a fixed order: the level first, then the slots of the
// squad, then those of the enemies. An extra draw or a swapped step would shift all later ones and
// give other battles for the same seeds.
Matchup SampleMatchup(int seed, int squadSize) {
    SeededRandom random(seed);
    // Next leaves out its upper bound, so adding 1 gives levels from 1 up to and including
    // MaxLevel. Both squads share this one level.
    const FighterProgress progress = Progression::AtLevel(1 + random.Next(Progression::MaxLevel));
    const std::vector<CharacterDefinition>& fighters = SampleFighters();
    Matchup matchup;
    // Each slot is drawn on its own, so a fighter can appear twice in a squad or stand on both
    // sides. A squad size of 0 leaves both sides empty.
    for (std::vector<CharacterDefinition>* squad : {&matchup.Squad, &matchup.Enemies})
        for (int slot = 0; slot < squadSize; ++slot)
            squad->push_back(Progression::Apply(fighters[random.Next(static_cast<int>(fighters.size()))], progress));
    return matchup;
}

} // namespace Quenvarrith::Testing
