// The rules that a roster must keep. Their order decides which fault is reported, and is the server's.
#include "battle/content/roster.h"

#include "battle/growth/fighter_progress.h"
#include "battle/growth/progression.h"
#include "battle/support/errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quenvarrith {
namespace {

/// At this armor the divisor of the damage formula is zero.
constexpr int ArmorFloor = -1000;

// The message is formatted only on a fault, but its arguments are evaluated on every call. They
// must therefore be valid even when the rule holds, so a pointer or optional has to be tested
// before the call.
template <class... Args>
void RefuseIf(bool faulty, fmt::format_string<Args...> message, Args&&... args) {
    if (faulty)
        throw FormatError(fmt::format(message, std::forward<Args>(args)...));
}

void CheckEffectAmounts(const AbilityEffect& effect, const std::string& where) {
    const float amount = effect.Amount;
    // A shield may start from an Amount of 0 if Grit adds to it: 0 with a PerGrit of 0.1 passes,
    // while 0 with a PerGrit of 0 is refused.
    RefuseIf(effect.Kind == EffectKind::Shield && (amount < 0 || amount > 1 || amount + effect.PerGrit <= 0),
             "{} gives a shield of {}; it needs a share of max health above 0, up to 1.", where, amount);
    RefuseIf(effect.Kind == EffectKind::Restore && (amount <= 0 || amount > 1),
             "{} restores with {} health; it needs a share of max health above 0, up to 1.", where, amount);
    // Still needed after the shield rule, which an Amount of 0.5 with a PerGrit of -0.1 would
    // pass.
    RefuseIf(effect.PerGrit < 0, "{} has a PerGrit below 0.", where);
}

// An awakened ability or a higher level is checked by the same rules, with the fighter's own
// Hunger, Combo and Faction deciding what its effects may use.
void CheckEffect(const AbilityEffect& effect, const AbilityDefinition& ability, const CharacterDefinition& fighter) {
    const std::string where = fmt::format("'{}' on '{}'", ability.Name, fighter.Id);
    CheckEffectAmounts(effect, where);

    const bool onChosen = effect.Target == EffectTarget::Chosen;
    // A passive that answers a counterattack or a challenge gets its target from the trigger, so
    // it may aim at a chosen target although its ability picks none.
    const bool triggerChooses = ability.Slot == AbilitySlot::Passive &&
                                (effect.When == EffectWhen::Counterattack || effect.When == EffectWhen::Challenged);
    RefuseIf(onChosen && ability.Targeting == Targeting::None && !triggerChooses,
             "{} has an effect on a chosen target, but the ability picks none.", where);
    RefuseIf(effect.PerHunger != 0 && !fighter.Hunger,
             "{} spends Hunger, but '{}' does not fight by the Hollow's rule.", where, fighter.Id);

    const bool addsCombo = effect.Kind == EffectKind::Combo;
    RefuseIf((addsCombo || effect.PerCombo != 0 || effect.RequiresCombo > 0) && !fighter.Combo,
             "{} uses Combo, but '{}' does not fight by the Quenvarrith's rule.", where, fighter.Id);
    RefuseIf(addsCombo && effect.Target != EffectTarget::Self,
             "{} adds Combo to someone else; Combo is the side's, so its target is Self.", where);
    RefuseIf(effect.Kind == EffectKind::ApplyStatus && effect.Duration < 1, "{} applies {} with no Duration.", where,
             NameOf(effect.Status));

    const bool assists = effect.Kind == EffectKind::Assist;
    // Both halves are needed: the effect must aim at the chosen target, and the ability must let
    // an enemy be chosen.
    RefuseIf(assists && (!onChosen || ability.Targeting != Targeting::Enemy),
             "{} calls an assist, which needs a chosen enemy.", where);
    // Assist and Restore count as naming allies whatever their Target is, so both need a fighter
    // with a Faction.
    const bool namesAllies = effect.Target == EffectTarget::TeamAllies || effect.RequiresAllies > 0 ||
                             effect.PerAlly != 0 || assists || effect.Kind == EffectKind::Restore;
    RefuseIf(namesAllies && fighter.Faction == Faction::None, "{} names team allies, but '{}' has no Faction.", where,
             fighter.Id);
}

void CheckAbility(const AbilityDefinition& ability, const CharacterDefinition& fighter) {
    RefuseIf(ability.Name.empty(), "Character '{}' has an ability with no Name.", fighter.Id);
    // This outer test cannot be folded into the condition of RefuseIf, because Levels->size() is
    // also an argument of the message. The list starts at level 2, hence one entry fewer than
    // MaxAbilityLevel.
    if (ability.Levels)
        RefuseIf(ability.Levels->size() != Progression::MaxAbilityLevel - 1,
                 "'{}' on '{}' lists {} Levels; it needs one for each level from 2 to {}.", ability.Name, fighter.Id,
                 ability.Levels->size(), Progression::MaxAbilityLevel);
    for (const AbilityEffect& effect : ability.Effects)
        CheckEffect(effect, ability, fighter);
    if (ability.Levels)
        for (const AbilityLevel& level : *ability.Levels)
            for (const AbilityEffect& effect : level.Effects)
                CheckEffect(effect, ability, fighter);
}

// Looks only at the fighter's own abilities; a free awakened form does not count.
template <class Test>
bool HasFreeAbility(const CharacterDefinition& fighter, Test inSlot) {
    return std::any_of(fighter.Abilities.begin(), fighter.Abilities.end(),
                       [&](const AbilityDefinition& ability) { return ability.Energy == 0 && inSlot(ability.Slot); });
}

void CheckFighter(const CharacterDefinition& fighter, const Roster& roster) {
    const std::string& id = fighter.Id;
    RefuseIf(id.empty(), "Character '{}' has no Id.", fighter.Name);
    // Find returns the first match, so with Ids A, B, A the third fighter gets the address of the
    // first and is refused. The comparison is by address, so fighter must be an element of
    // roster.Characters and not a copy.
    RefuseIf(roster.Find(id) != &fighter, "Two characters share the Id '{}'.", id);
    RefuseIf(fighter.Name.empty(), "Character '{}' has no Name.", id);
    RefuseIf(fighter.Stats.Health < 1 || fighter.Stats.Speed < 1, "Character '{}' needs Health and Speed above zero.",
             id);
    RefuseIf(!fighter.Release.empty() && !Roster::ReleaseDay(fighter.Release),
             "Character '{}' has Release '{}'; it needs a day written yyyy-MM-dd.", id, fighter.Release);
    for (const AbilityDefinition& ability : fighter.Abilities) {
        CheckAbility(ability, fighter);
        if (ability.Awakened)
            CheckAbility(*ability.Awakened, fighter);
        // An ability with Energy 0 can therefore only have a StartingEnergy of 0.
        RefuseIf(ability.Energy < 0 || ability.StartingEnergy < 0 || ability.StartingEnergy > ability.Energy,
                 "'{}' on '{}' needs Energy of 0 or more and StartingEnergy from 0 to its Energy.", ability.Name, id);
    }
    RefuseIf(!HasFreeAbility(fighter, [](AbilitySlot slot) { return slot != AbilitySlot::Passive; }),
             "Character '{}' needs an ability that costs no energy.", id);
}

// Two things are "the same" here when they differ in nothing that a battle reads.

template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b);

// Takes a by value so that its Status can be overwritten. Where a's Status would not be written to
// the file, a difference in it is ignored.
bool Same(AbilityEffect a, const AbilityEffect& b) {
    if (!a.ShouldSerializeStatus())
        a.Status = b.Status;
    return a == b;
}

bool Same(const AbilityLevel& a, const AbilityLevel& b) {
    return Same(a.Effects, b.Effects);
}

// Name and Look are left out, so renaming an ability or changing its look does not make it a
// different one. Levels and Awakened match when both are present and the same, or both absent; one
// alone makes a difference.
bool Same(const AbilityDefinition& a, const AbilityDefinition& b) {
    return a.Slot == b.Slot && a.Targeting == b.Targeting && a.Energy == b.Energy &&
           a.StartingEnergy == b.StartingEnergy && a.Ranged == b.Ranged && Same(a.Effects, b.Effects) &&
           (a.Levels && b.Levels ? Same(*a.Levels, *b.Levels) : !a.Levels && !b.Levels) &&
           (a.Awakened && b.Awakened ? Same(*a.Awakened, *b.Awakened) : !a.Awakened && !b.Awakened);
}

template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    // The form with both ends gives false for lists of different length instead of reading past
    // the shorter one. Order counts, so the same abilities listed in another order make a
    // different kit.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const T& x, const T& y) { return Same(x, y); });
}

void CheckKitsDiffer(const std::vector<CharacterDefinition>& fighters) {
    // Each pair is compared once: the second fighter with the first, then the third with the first
    // and the second. The message names the later fighter first.
    for (auto fighter = fighters.begin(); fighter != fighters.end(); ++fighter)
        for (auto earlier = fighters.begin(); earlier != fighter; ++earlier)
            RefuseIf(Same(fighter->Abilities, earlier->Abilities),
                     "'{}' has exactly the same abilities as '{}'. Every fighter needs a kit of their own.",
                     fighter->Id, earlier->Id);
}

// An id may appear more than once in a line-up; only empty lists and unknown ids are refused.
void CheckLineup(const std::vector<std::string>& ids, const Roster& roster) {
    RefuseIf(ids.empty(), "A default line-up is empty.");
    for (const std::string& id : ids)
        RefuseIf(!roster.Find(id), "A default line-up names '{}', who is not in the roster.", id);
}

/// What the engine takes for granted. The server does not check these, so they come after all that it does.
void CheckCanFight(const CharacterDefinition& fighter) {
    // Stricter than the rule in CheckFighter, where a free ability in any slot but Passive is
    // enough.
    RefuseIf(!HasFreeAbility(fighter, [](AbilitySlot slot) { return slot == AbilitySlot::Basic; }),
             "Character '{}' needs a Basic ability that costs no energy.", fighter.Id);
    RefuseIf(fighter.Abilities.size() > MaxAbilities, "Character '{}' has more than {} abilities.", fighter.Id,
             MaxAbilities);
    // An Armor of -1000 is refused and -999 passes.
    RefuseIf(fighter.Stats.Armor <= ArmorFloor, "Character '{}' needs Armor above {}.", fighter.Id, ArmorFloor);
    // Gear multiplies negative armor too, so the divisor must hold at the top tier as well.
    const int topArmor = Progression::GrownStats(fighter, {.GearTier = Progression::MaxGearTier}).Armor;
    // If the top tier doubled armor, a fighter with -600 would pass the check above and be refused
    // here at -1200.
    RefuseIf(topArmor <= ArmorFloor, "Character '{}' needs Armor above {} at every gear tier.", fighter.Id, ArmorFloor);
}

} // namespace

// Stops at the first fault. CheckCanFight has a loop of its own, so a fault in a line-up or a
// shared kit is reported before any fighter's missing Basic ability.
void Roster::Validate() const {
    for (const CharacterDefinition& fighter : Characters)
        CheckFighter(fighter, *this);
    CheckKitsDiffer(Characters);
    CheckLineup(PlayerTeam, *this);
    CheckLineup(EnemyTeam, *this);
    for (const CharacterDefinition& fighter : Characters)
        CheckCanFight(fighter);
}

} // namespace Quenvarrith
