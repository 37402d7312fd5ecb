// Turning an ability's list of effects into changes on fighters. The order of the float operations is the server's.
#include "battle/combat/battle_engine.h"

namespace Quenvarrith {
namespace {

/// The actor's bond as a factor if it is of this lineage, and otherwise 1.
float BondFactor(const Combatant& actor, Lineage lineage) {
    // A bond of 0.2 gives a factor of 1.2.
    return actor.Definition.Lineage == lineage ? actor.Bond + 1 : 1;
}

} // namespace

// The state of one run of an ability. The counts are copied at the start so that all its effects
// reckon with the same numbers, even if an earlier effect changes the fighter's own. The flags
// gather what happened, for `Settle` to pay or charge once at the end.
struct BattleEngine::Resolution {
    Combatant& Actor;
    const AbilityDefinition& Ability;
    Combatant* Chosen;
    EffectWhen Trigger;

    // As they stood when the ability began.
    int Knockouts;
    int Grit;
    int Hunger;
    int Combo;

    bool UsesGrit = false;
    bool UsesHunger = false;
    bool UsesCombo = false;
    bool Fed = false;
    bool DuelistHit = false;

    /// What grit, hunger and combo add to an effect's amount or chance.
    float Extra(const AbilityEffect& effect) const {
        // With 3 grit, a `PerGrit` of 0.1 adds 0.3.
        return effect.PerGrit * static_cast<float>(Grit) + effect.PerHunger * static_cast<float>(Hunger) +
               effect.PerCombo * static_cast<float>(Combo);
    }
};

// The list is walked twice, first for cleanses and then for the other effects, each time in its
// written order. If the actor falls midway, the rest is skipped along with `Settle`.
void BattleEngine::Resolve(Combatant& actor, const AbilityDefinition& ability, Combatant* chosen, EffectWhen trigger) {
    Resolution resolution{actor, ability, chosen, trigger, knockouts, actor.Grit, actor.Hunger, combo[actor.Team]};
    // Cleanses go first, so that no debuff they lift hampers the rest.
    for (const bool cleanses : {true, false})
        for (const AbilityEffect& effect : ability.Effects)
            if ((effect.Kind == EffectKind::Cleanse) == cleanses && Applies(resolution, effect) &&
                !ResolveEffect(resolution, effect))
                return;
    Settle(resolution);
}

bool BattleEngine::Applies(const Resolution& resolution, const AbilityEffect& effect) const {
    // `When` matters for passives alone; other abilities run whatever it says.
    if (resolution.Ability.Slot == AbilitySlot::Passive && effect.When != resolution.Trigger)
        return false;
    // The knockout must have happened since this ability began, so such an effect works only after
    // the one that fells somebody.
    if (effect.OnKnockout && (knockouts == resolution.Knockouts || winner))
        return false;
    if (effect.RequiresAllies > 0 && static_cast<int>(TeamAllies(resolution.Actor).size()) < effect.RequiresAllies)
        return false;
    // The combo compared is the one at the start, so points gained by an earlier effect of the
    // same ability do not open this one.
    return resolution.Combo >= effect.RequiresCombo;
}

/// False when the actor's fall cuts the ability short. Only effects with recipients notice it.
bool BattleEngine::ResolveEffect(Resolution& resolution, const AbilityEffect& effect) {
    Combatant& actor = resolution.Actor;
    Combatant* chosen = resolution.Chosen;
    // The flags are set before any recipient is looked at, so the resource counts as used even if
    // the effect reaches nobody.
    resolution.UsesGrit |= effect.PerGrit != 0;
    resolution.UsesHunger |= effect.PerHunger != 0;
    resolution.UsesCombo |= effect.PerCombo != 0;

    if (effect.Kind == EffectKind::Combo) {
        ChangeCombo(actor, Truncate(effect.Amount));
    } else if (effect.Kind == EffectKind::Restore) {
        Restore(actor, effect.Amount);
    } else if (effect.Kind == EffectKind::Assist) {
        // During a reaction no assists are called. An amount below 1 still calls one ally.
        if (chosen && chosen->IsAlive() && !reacting)
            CallAssists(actor, *chosen, std::max(1, Truncate(effect.Amount)));
    } else {
        // The factor is taken once for all recipients, so allies lost on the way do not change it.
        // With three allies, 0.1 per ally gives 1.3.
        const float perAlly =
            effect.PerAlly == 0 ? 1 : effect.PerAlly * static_cast<float>(TeamAllies(actor).size()) + 1;
        for (const Combatant* recipient : Recipients(actor, effect.Target, chosen)) {
            if (!actor.IsAlive())
                return false;
            // The list of recipients was drawn up before the first of them was affected, so one
            // may have fallen since.
            if (recipient->IsAlive())
                Affect(resolution, effect, Mutable(*recipient), perAlly);
        }
    }
    return true;
}

void BattleEngine::Affect(Resolution& resolution, const AbilityEffect& effect, Combatant& recipient, float perAlly) {
    Combatant& actor = resolution.Actor;
    const float extra = resolution.Extra(effect);
    const float amount = extra + effect.Amount;
    const bool challenged = recipient.Has(StatusType::Challenged) && recipient.IsEnemyOf(actor);
    // A `VsChallenged` of 0.5 gives 1.5 against a challenged enemy. The factor reaches damage,
    // leech and turn meter effects, and the others ignore it.
    const float versus = challenged ? effect.VsChallenged + 1 : 1;

    switch (effect.Kind) {
    case EffectKind::Damage:
    case EffectKind::Leech: {
        resolution.DuelistHit |= challenged && actor.Definition.Duelist;
        const float storm = effect.Target == EffectTarget::AllEnemies ? BondFactor(actor, Lineage::Storm) : 1;
        // The brackets fix the order of the multiplications. Regrouping them can change the last
        // bits of a float, and with them a whole number further on.
        const int dealt = Attack(actor, recipient, versus * (perAlly * (storm * amount)));
        resolution.Fed |= effect.Kind == EffectKind::Leech; // A hit always deals something.
        // The heal follows the damage actually dealt, and needs an actor still standing after the
        // attack.
        if (effect.Kind == EffectKind::Leech && actor.IsAlive())
            Heal(&actor, actor, Truncate(static_cast<float>(dealt) * LeechShare));
        break;
    }
    case EffectKind::Heal: {
        // The amount is a share of the recipient's own maximum: 0.2 of 500 is 100 points, and a
        // Tide actor with a bond of 0.6 makes it 160.
        const float points = amount * static_cast<float>(recipient.MaxHealth);
        Heal(&actor, recipient, Truncate(perAlly * (BondFactor(actor, Lineage::Tide) * points)));
        break;
    }
    // Here `extra` raises the chance that the status lands, not its duration.
    case EffectKind::ApplyStatus: ApplyStatus(actor, recipient, effect, extra); break;
    case EffectKind::DrainAwakening: resolution.Fed |= DrainAwakening(actor, recipient, effect.Amount); break;
    case EffectKind::StealBuffs: resolution.Fed |= StealBuffs(actor, recipient); break;
    case EffectKind::GainEnergy: GainEnergy(actor, recipient, Truncate(effect.Amount)); break;
    case EffectKind::Cleanse: Cleanse(actor, recipient, Truncate(effect.Amount)); break;
    case EffectKind::TurnMeter: MoveTurnMeter(actor, recipient, versus * effect.Amount); break;
    case EffectKind::Shield: GiveShield(actor, recipient, recipient.HealthShare(amount)); break;
    case EffectKind::RemoveBuff: RemoveBuff(actor, recipient, effect.Chance); break;
    case EffectKind::Grit: GiveGrit(actor, recipient, Truncate(effect.Amount)); break;
    case EffectKind::Hunger: GiveHunger(actor, recipient, Truncate(effect.Amount)); break;
    case EffectKind::Assist:
    case EffectKind::Restore:
    case EffectKind::Combo: break; // These have no recipients.
    }
}

/// Spends what the ability drew on, and pays what it earned.
void BattleEngine::Settle(const Resolution& resolution) {
    if (winner)
        return;
    Combatant& actor = resolution.Actor;
    if (actor.IsAlive()) {
        // What is spent is the count from the start, so points gained during the ability remain: 3
        // grit, with 1 more gained on the way, ends at 1.
        if (resolution.UsesGrit)
            GiveGrit(actor, actor, -resolution.Grit);
        if (resolution.UsesHunger)
            GiveHunger(actor, actor, -resolution.Hunger);
        // One point is paid however often the ability fed. It comes after the spending, because at
        // full hunger it would be clamped away first and then lost.
        if (resolution.Fed)
            GiveHunger(actor, actor, 1);
    }
    // Unlike grit and hunger, combo is emptied to zero, including points this ability added, and
    // only by an ultimate.
    if (resolution.UsesCombo && resolution.Ability.Slot == AbilitySlot::Ultimate)
        ChangeCombo(actor, -combo[actor.Team]);
    // The energy comes once per ability, not per hit. In `UseAbility` the ability just used is
    // emptied afterwards, so the gain stays with the others.
    if (resolution.DuelistHit && actor.IsAlive())
        GainEnergy(actor, actor, ChallengeEnergy);
}

} // namespace Quenvarrith
