/*
 * Builds abilities in code and compares the English that Describe and Glossary make of them, word
 * for word. Small helpers wrap effects into an ability of a given slot and faction, so a row in a
 * table needs just the fields that shape its sentence. A last test leaves the made-up abilities
 * behind and runs the shipped roster through the same functions at each level an ability can
 * reach, looking for wording that would read as a mistake.
 */
#include "ui/kit/texts/ui_text.h"

#include "battle/content/roster.h"
#include "battle/growth/progression.h"
#include "support/battle/shipped_content.h"
#include "support/client/expected_texts.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {
namespace {

using Testing::ExpectTexts;

using Kind = EffectKind;
using Target = EffectTarget;

// The name is left unset, so nothing but the effects and the slot can shape the text.
AbilityDefinition Ability(std::vector<AbilityEffect> effects, AbilitySlot slot = AbilitySlot::Special) {
    AbilityDefinition ability;
    ability.Slot = slot;
    ability.Effects = std::move(effects);
    return ability;
}

// One effect on an ability of the Wayfarers, which is why team effects in the expected texts speak
// of "Wayfarers allies".
std::string Active(AbilityEffect effect, AbilitySlot slot = AbilitySlot::Special) {
    return Describe(Ability({effect}, slot), Faction::Wayfarers);
}

// The slot is what makes Describe put a moment, such as "At the start of battle:", before the
// effects. The faction differs from the one in Active, so a faction name that was fixed in the
// text would show up.
std::string Passive(std::vector<AbilityEffect> effects) {
    return Describe(Ability(std::move(effects), AbilitySlot::Passive), Faction::AnvilCompany);
}

TEST(AbilityTexts, EachKindOfEffect) {
    // Amounts that count things are cut, not rounded: 2.9 calls 2 allies and 22.5 drains 22
    // points. For Cleanse, no amount means every debuff. Taking 4 Grit names the number, while
    // taking 5 reads as "all". A kind outside the enumeration gives an empty text.
    ExpectTexts({
        {Active({.Amount = 1.5f}), "Deal 150% damage."},
        {Active({Kind::Heal, Target::Team, 0.1f}), "Heal self and Wayfarers allies for 10% of max health."},
        {Active(AbilityEffect::Apply(StatusType::HealBlock, 2)), "Apply Heal Block to the target for 2 turns."},
        {Active(AbilityEffect::Apply(StatusType::Challenged, 1, Target::Chosen, 0.5f)),
         "Challenge the target for 1 turn."},
        {Active({Kind::Leech, Target::AllEnemies, 1}),
         "Deal 100% damage to all enemies and heal self for 50% of the damage dealt."},
        {Active({Kind::DrainAwakening, Target::Chosen, 22.5f}), "Drain 22 points of awakening from the target."},
        {Active({Kind::Cleanse}), "Clear every debuff from an ally."},
        {Active({Kind::Cleanse, Target::MostHurtAlly, 2}), "Clear 2 debuffs from the most hurt ally."},
        {Active({Kind::TurnMeter, Target::Self, 0.25f}), "Fill own speed bar by 25%."},
        {Active({Kind::TurnMeter, Target::Chosen, -0.3f}), "Push the target's speed bar back by 30%."},
        {Active({Kind::Assist, Target::Chosen, 2.9f}), "Call 2 Wayfarers allies to assist with their basic abilities."},
        {Active({.Kind = Kind::RemoveBuff, .Chance = 0.4f}), "40% chance to remove 1 buff from the target."},
        {Active({Kind::Grit, Target::Chosen, -4}), "Remove 4 Grit from the target."},
        {Active({Kind::Grit, Target::Chosen, -5}), "Remove all Grit from the target."},
        {Active({Kind::Combo}), "Spend all Combo."},
        {Active({static_cast<Kind>(16)}), ""},
    });
}

TEST(AbilityTexts, ConditionsAndScalings) {
    // One condition at most leads the sentence: a Combo requirement wins over a knockout, and a
    // knockout over the allies required. Scaling by Grit or Hunger adds that it spends them all,
    // while scaling by Combo says so just for an ultimate. An unknown kind gives no text at all,
    // not even its spending sentence, and in a passive its moment disappears with it.
    ExpectTexts({
        {Active({.Amount = 1, .RequiresAllies = 1}), "With a Wayfarers ally, deal 100% damage."},
        {Active({.Amount = 1, .RequiresAllies = 2, .OnKnockout = true}),
         "If this knocks out an enemy, deal 100% damage."},
        {Active({.Amount = 1, .OnKnockout = true, .RequiresCombo = 3}), "With 3 Combo or more, deal 100% damage."},
        {Active({.Amount = 1, .PerAlly = 0.1f, .PerHunger = 0.2f}),
         "Deal 100% damage, +10% for each Wayfarers ally standing, +20% for each Hunger spent. Spends all Hunger."},
        {Active(
             {.Kind = Kind::ApplyStatus, .Status = StatusType::Stun, .Duration = 1, .Chance = 0.5f, .PerGrit = 0.1f}),
         "50% chance to apply Stun to the target for 1 turn, +10% chance for each Grit spent. Spends all Grit."},
        {Active({.Kind = Kind::Shield, .PerGrit = 0.05f}),
         "Give an ally a shield of 5% of max health for each Grit spent. Spends all Grit."},
        {Active({.Amount = 1, .PerCombo = 0.1f}), "Deal 100% damage, +10% for each Combo."},
        {Active({.Amount = 1, .PerCombo = 0.1f}, AbilitySlot::Ultimate),
         "Deal 100% damage, +10% for each Combo. Spends all Combo."},
        {Active({.Kind = static_cast<Kind>(16), .PerGrit = 0.1f, .PerHunger = 0.1f, .PerCombo = 0.1f},
                AbilitySlot::Ultimate),
         ""},
        {Passive({{.Kind = static_cast<Kind>(-1), .When = EffectWhen::BelowHalf, .PerGrit = 0.1f},
                  {Kind::Grit, Target::Self, 2}}),
         "At the start of battle: Give self 2 Grit."},
    });
}

TEST(AbilityTexts, PassivesGroupTheirEffectsByMoment) {
    // An effect that sets no moment belongs to the start of battle. In the last row it is listed
    // second but read first, so the order of the moments decides, not the order of the effects.
    // The sentence on spending Grit stays within the moment whose effect spends it.
    ExpectTexts({
        {Passive({{.Kind = Kind::GainEnergy, .Amount = 1, .When = EffectWhen::Counterattack}}),
         "Each time they or an Anvil Company ally counterattacks: Give them +1 ability energy."},
        {Passive({{.Kind = Kind::ApplyStatus,
                   .Target = Target::Self,
                   .Status = StatusType::Challenged,
                   .Duration = 2,
                   .When = EffectWhen::Challenged}}),
         "Each time they or an Anvil Company ally is Challenged: Take the Challenge in their place for 2 turns."},
        {Passive({{.Amount = 1, .When = EffectWhen::BelowHalf, .PerGrit = 0.1f}, {Kind::Grit, Target::Self, 2}}),
         "At the start of battle: Give self 2 Grit. The first time below half health: Deal 100% damage, +10% for each "
         "Grit spent. Spends all Grit."},
    });
}

/// "Them" is whoever set the trigger off, whom only an effect on the chosen target reaches.
TEST(AbilityTexts, ATriggeredEffectCallsOnlyItsChosenTargetThem) {
    const struct {
        EffectTarget Target;
        const char* Taken;    ///< Whom a buff is stolen from.
        const char* Receiver; ///< Who gets the energy.
    } cases[] = {
        {Target::Chosen, "them", "them"},
        {Target::Self, "self", "self"},
        {Target::AllEnemies, "all enemies", "all enemies"},
        {Target::AllAllies, "all allies", "all allies"},
        {Target::TeamAllies, "Anvil Company allies", "Anvil Company allies"},
        {Target::Team, "self and Anvil Company allies", "self and Anvil Company allies"},
        {Target::MostHurtAlly, "the most hurt ally", "the most hurt ally"},
        {static_cast<Target>(7), "the target", "an ally"},
    };
    // Everything but the kind, the target and the moment is held fixed, so a difference between
    // two texts comes from those three.
    const auto triggered = [](Kind kind, Target target, EffectWhen when) {
        return Passive({{.Kind = kind, .Target = target, .Amount = 1, .When = when}});
    };
    for (const auto& c : cases) {
        // The rows share their assertions, so a failure needs the target's number to tell which
        // row it came from.
        SCOPED_TRACE(static_cast<int>(c.Target));
        ExpectTexts({
            {triggered(Kind::StealBuffs, c.Target, EffectWhen::Counterattack),
             fmt::format("Each time they or an Anvil Company ally counterattacks: Steal every buff from {}.", c.Taken)},
            {triggered(Kind::GainEnergy, c.Target, EffectWhen::Challenged),
             fmt::format("Each time they or an Anvil Company ally is Challenged: Give {} +1 ability energy.",
                         c.Receiver)},
        });
    }
    // Falling below half health has no one behind it, so the chosen target keeps its plain name
    // here instead of becoming "them".
    EXPECT_EQ(triggered(Kind::StealBuffs, Target::Chosen, EffectWhen::BelowHalf),
              "The first time below half health: Steal every buff from the target.")
        << "Nobody set off what the battle's moment brings.";
}

TEST(AbilityTexts, TheGlossaryExplainsEachTermOfBothFormsOnce) {
    const AbilityEffect stun = AbilityEffect::Apply(StatusType::Stun, 1);
    // Stun stands twice in the plain form and once more in the awakened one, yet gets one entry.
    AbilityDefinition ability = Ability({AbilityEffect::Damage(1), stun, stun});
    // Grit appears in the awakened form alone, so its entry shows that the glossary reads that
    // form too, and that its terms come after those of the plain form.
    ability.Awakened = std::make_shared<AbilityDefinition>(Ability({stun, {.Kind = Kind::Grit, .PerGrit = 0.1f}}));
    EXPECT_EQ(Glossary(ability), "STUN: Skips their next turn.\nGRIT: " + GritInfo());
    // Plain damage uses no term that needs explaining, which leaves the glossary empty, without a
    // heading or a line break.
    EXPECT_EQ(Glossary(Ability({AbilityEffect::Damage(1)})), "");
}

/// Fails on what a player would take for a mistake, and on a level that reads like the one before it.
void ExpectReadable(const std::string& text, std::string& levelBefore) {
    // This also turns down an empty text, and so an ability for which Describe has no words.
    EXPECT_TRUE(text.ends_with('.')) << text;
    EXPECT_NE(text, levelBefore);
    // These are plain substring matches. The space in " 0%" keeps "50%" from matching, but "1
    // points" has no such guard and would also match within "21 points".
    for (const char* mistake : {"  ", " 0%", "+0", " 0 ", "3 turns", "1 points"})
        EXPECT_EQ(text.find(mistake), std::string::npos) << text;
    // Kept for the next call, which is why the caller must go through the levels in order and pass
    // the same string each time.
    levelBefore = text;
}

TEST(AbilityTexts, EveryShippedAbilityReadsWellAtEveryLevel) {
    const Roster roster = Roster::Parse(Testing::ShippedContentFile("Roster"));
    for (const CharacterDefinition& fighter : roster.Characters)
        for (const AbilityDefinition& ability : fighter.Abilities) {
            SCOPED_TRACE(fighter.Name + ": " + ability.Name);
            // Each form has its own memory, because both are described at each level and must be
            // compared with themselves one level down. Both start empty for each ability, so level
            // 1 has nothing to match.
            std::string plain, awakened;
            // An ability that can't be upgraded is read once, at level 1. More rounds would
            // compare its text with itself and fail.
            for (int level = 1; level <= (Progression::CanUpgrade(ability) ? Progression::MaxAbilityLevel : 1);
                 ++level) {
                // Scale returns a new definition, and its awakened form is described from that
                // copy too, so both texts belong to the same level.
                const AbilityDefinition grown = Progression::Scale(ability, level);
                ExpectReadable(Describe(grown, fighter.Faction), plain);
                // Not every ability has an awakened form; the pointer is null where there is none.
                if (grown.Awakened)
                    ExpectReadable(Describe(*grown.Awakened, fighter.Faction), awakened);
            }
        }
}

} // namespace
} // namespace Quenvarrith::UiText
