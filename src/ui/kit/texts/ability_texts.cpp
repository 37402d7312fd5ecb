/*
 * Turns an ability's effects into the sentences players read and into a glossary of the terms they
 * use. `Describe` has `EffectSentence` word each effect, files the sentence in `Moments` by when
 * it happens, adds what is spent, and joins the groups. `Glossary` walks the same effects
 * separately and gathers explanations for the ability and its awakened form. Numbers come from the
 * effect or from battle constants, so a new kind of effect needs a case in `Action` and, if it has
 * a term to explain, one in `KindEntry`.
 */
#include "ui/kit/texts/ability_texts.h"

#include "battle/combat/battle_engine.h"
#include "battle/support/lists.h"
#include "battle/support/numeric.h"
#include "ui/kit/texts/battle_texts.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/team_texts.h"
#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quenvarrith::UiText {
namespace {

using Sentences = std::vector<std::string>;

/// Writes the sentence for one effect of an ability.
class EffectSentence {
public:
    // Keeps a reference to the effect, which must therefore outlive this object. An active ability
    // is never `triggered`, whatever its `When` says.
    EffectSentence(const AbilityEffect& described, bool passive, Faction ownersTeam)
        : effect(described), team(ownersTeam),
          triggered(passive && (effect.When == EffectWhen::Counterattack || effect.When == EffectWhen::Challenged)) {}

    /// Empty for an unknown kind of effect.
    std::string Text() const {
        std::string text = Action();
        if (text.empty())
            return text;
        // The condition goes in front, so the action loses its capital: "Deal 50% damage" that
        // requires 3 Combo becomes "With 3 Combo or more, deal 50% damage". The scalings and the
        // full stop follow last.
        if (const std::string condition = Condition(); !condition.empty())
            text = fmt::format("{}, {}{}", condition, Strings::Lower(text.substr(0, 1)), text.substr(1));
        return text + Scalings() + ".";
    }

private:
    std::string Action() const {
        switch (effect.Kind) {
        case EffectKind::Damage: return Damage();
        case EffectKind::Heal: return fmt::format("Heal {} for {} of max health", Ally(), Percent(effect.Amount));
        case EffectKind::ApplyStatus: return Status();
        case EffectKind::Leech:
            // Reuses the damage wording, so a leech on all enemies says so too. The share is the
            // battle's own constant, not a field of the effect.
            return fmt::format("{} and heal self for {} of the damage dealt", Damage(),
                               Percent(BattleEngine::LeechShare));
        case EffectKind::DrainAwakening:
            return fmt::format("Drain {} points of awakening from {}", RoundToInt(effect.Amount), Target());
        case EffectKind::StealBuffs: return "Steal every buff from " + Target();
        case EffectKind::GainEnergy:
            return fmt::format("Give {} +{} ability energy", Receiver(), RoundToInt(effect.Amount));
        case EffectKind::Cleanse: return Cleanse();
        case EffectKind::TurnMeter: return TurnMeter();
        case EffectKind::Assist: return Assist();
        case EffectKind::Shield: return Shield();
        case EffectKind::RemoveBuff: return fmt::format("{} 1 buff from {}", ByChance("Remove"), Target());
        case EffectKind::Grit: return Grit();
        case EffectKind::Restore:
            return fmt::format("Bring back a fallen {} ally with {} of max health, once a battle each. Not one knocked "
                               "out while Heal Blocked",
                               TeamName(team), Percent(effect.Amount));
        // An amount that truncates below 1 still reads as 1 here, whereas for Combo it means
        // spending everything.
        case EffectKind::Hunger: return fmt::format("Give {} {} Hunger", Ally(), std::max(1, Count()));
        case EffectKind::Combo: return Count() < 1 ? "Spend all Combo" : fmt::format("Add {} Combo", Count());
        }
        // Reached by a kind that has no case above; `Text` passes the empty string on and
        // `Describe` drops it.
        return "";
    }

    // Only damage to all enemies names its target; otherwise the sentence leaves it out.
    std::string Damage() const {
        return fmt::format("Deal {} damage{}", Percent(effect.Amount),
                           effect.Target == EffectTarget::AllEnemies ? " to all enemies" : "");
    }

    std::string Status() const {
        const std::string turns = Counted(effect.Duration, "turn", "turns");
        // Challenged has a verb of its own; other statuses are "applied", with their chance.
        if (effect.Status != StatusType::Challenged)
            return fmt::format("{} {} to {} for {}", ByChance("Apply"), Name(effect.Status), Target(), turns);
        // A passive set off by a counterattack or a Challenge that puts Challenged on its own
        // fighter reads as stepping in for the one affected.
        if (triggered && effect.Target == EffectTarget::Self)
            return "Take the Challenge in their place for " + turns;
        return fmt::format("Challenge {} for {}", Target(), turns);
    }

    std::string Cleanse() const {
        // An amount that rounds below 1 stands for every debuff, so 0 gives "Clear every debuff"
        // and 2 gives "Clear 2 debuffs".
        const int count = RoundToInt(effect.Amount);
        return fmt::format("Clear {} from {}", count < 1 ? "every debuff" : Counted(count, "debuff", "debuffs"),
                           Ally());
    }

    std::string TurnMeter() const {
        const std::string share = Percent(std::abs(effect.Amount));
        // The sign chooses the direction and the share is shown without it: -0.2 on an active
        // ability's chosen target gives "Push the target's speed bar back by 20%", while 0.2 on
        // self gives "Fill own speed bar by 20%".
        if (effect.Amount < 0)
            return fmt::format("Push {}'s speed bar back by {}", Target(), share);
        const std::string whose =
            effect.Target == EffectTarget::Self ? "own" : Who(effect.Target, "the target", team) + "'s";
        return fmt::format("Fill {} speed bar by {}", whose, share);
    }

    std::string Assist() const {
        if (Count() <= 1)
            return fmt::format("Call {} ally to assist with their basic ability", ATeam(team));
        return fmt::format("Call {} {} to assist with their basic abilities", Count(), TeamAllies(team));
    }

    std::string Shield() const {
        // A shield made only of Grit is worded per Grit here, and `Scalings` skips `PerGrit` for
        // shields, so the share is not told twice.
        if (effect.Amount <= 0 && effect.PerGrit > 0)
            return fmt::format("Give {} a shield of {} of max health for each Grit spent", Ally(),
                               Percent(effect.PerGrit));
        return fmt::format("Give {} a shield of {} of max health", Ally(), Percent(effect.Amount));
    }

    std::string Grit() const {
        // Removing as much as a fighter can hold reads as removing all, so this test must come
        // before the one for smaller negative amounts. Zero falls through to the last line and
        // reads as giving 1.
        if (Count() <= -Combatant::GritMax)
            return "Remove all Grit from " + Target();
        if (Count() < 0)
            return fmt::format("Remove {} Grit from {}", -Count(), Target());
        return fmt::format("Give {} {} Grit", Receiver(), std::max(1, Count()));
    }

    /// Of several conditions only one is named.
    std::string Condition() const {
        // The order decides which condition is told: Combo comes before a knockout, and a knockout
        // before the number of allies.
        if (effect.RequiresCombo > 0)
            return fmt::format("With {} Combo or more", effect.RequiresCombo);
        if (effect.OnKnockout)
            return "If this knocks out an enemy";
        if (effect.RequiresAllies > 1)
            return fmt::format("With {} {}", effect.RequiresAllies, TeamAllies(team));
        return effect.RequiresAllies == 1 ? fmt::format("With {} ally", ATeam(team)) : "";
    }

    std::string Scalings() const {
        std::string clauses;
        // Adds a clause such as ", +10% for each Combo" for a share of 0.1, and nothing for a
        // share of zero. A negative share would still get the plus sign in front.
        const auto add = [&clauses](float share, std::string_view unit, std::string_view per) {
            if (share != 0)
                clauses += fmt::format(", +{}{} {}", Percent(share), unit, per);
        };
        // On a status effect the Grit, Hunger and Combo shares raise the chance, so they read
        // "+10% chance"; on other kinds the bare percentage refers to the amount.
        const std::string_view chance = effect.Kind == EffectKind::ApplyStatus ? " chance" : "";
        add(effect.PerAlly, "", fmt::format("for each {} ally standing", TeamName(team)));
        add(effect.VsChallenged, "", "against a Challenged enemy");
        if (effect.Kind != EffectKind::Shield)
            add(effect.PerGrit, chance, "for each Grit spent");
        add(effect.PerHunger, chance, "for each Hunger spent");
        add(effect.PerCombo, chance, "for each Combo");
        return clauses;
    }

    std::string ByChance(std::string_view verb) const {
        // With a chance of 0.4, "Apply" becomes "40% chance to apply"; at 1 or more the verb
        // stands alone.
        return effect.Chance < 1 ? fmt::format("{} chance to {}", Percent(effect.Chance), Strings::Lower(verb))
                                 : std::string(verb);
    }

    // Truncates where `Cleanse` and the energy text round, so 1.9 counts as 1.
    int Count() const { return Truncate(effect.Amount); }
    /// Whoever set a trigger off is the one whom its effect chooses; any other target is named.
    bool ReachesThem() const { return triggered && effect.Target == EffectTarget::Chosen; }
    std::string Target() const { return ReachesThem() ? "them" : Who(effect.Target, "the target", team); }
    // Differs from `Target` in its fallback: an untriggered chosen target is "an ally" here and
    // "the target" there.
    std::string Receiver() const { return ReachesThem() ? "them" : Ally(); }
    std::string Ally() const { return Who(effect.Target, "an ally", team); }

    const AbilityEffect& effect;
    Faction team;
    bool triggered; ///< By something that a fighter did.
};

/// An ability's sentences by the moment of their effects. Only a passive has any but the first.
struct Moments {
    // Each list keeps the order of the ability's effects, since sentences are only ever added at
    // the end.
    Sentences Main, BelowHalf, Counterattack, Challenged;

    Sentences& At(EffectWhen when) {
        switch (when) {
        case EffectWhen::BelowHalf: return BelowHalf;
        case EffectWhen::Counterattack: return Counterattack;
        case EffectWhen::Challenged: return Challenged;
        // Any other moment counts as the main one, which `DescribePassive` introduces with "At the
        // start of battle".
        default: return Main;
        }
    }
};

/// A kind outside the enumeration, which a data file can give by its number, is not described at all.
bool IsKnown(EffectKind kind) {
    // A negative number becomes huge in the cast and so fails the test too.
    return static_cast<std::size_t>(kind) < EnumNames(kind).size();
}

void AddWhatIsSpent(const AbilityDefinition& ability, Moments& moments) {
    // Takes a pointer to the share's field, so one test serves Grit, Hunger and Combo. Unknown
    // kinds are skipped, as they have no sentence for the spending to belong to.
    const auto growsWith = [&ability](float AbilityEffect::*share) {
        return AnyOf(ability.Effects,
                     [share](const AbilityEffect& effect) { return IsKnown(effect.Kind) && effect.*share != 0; });
    };
    // The note joins the below-half group if that has a sentence, and the main group otherwise.
    // For an active ability the below-half group is empty, so it lands in the main text.
    if (growsWith(&AbilityEffect::PerGrit))
        (moments.BelowHalf.empty() ? moments.Main : moments.BelowHalf).emplace_back(SpendsGrit);
    if (growsWith(&AbilityEffect::PerHunger))
        moments.Main.emplace_back(SpendsHunger);
    // Combo shares alone do not mean spending: only an ultimate gets this note.
    if (growsWith(&AbilityEffect::PerCombo) && ability.Slot == AbilitySlot::Ultimate)
        moments.Main.emplace_back(SpendsCombo);
}

std::string DescribePassive(const Moments& moments, Faction team) {
    Sentences groups;
    const auto add = [&groups](const std::string& leadIn, const Sentences& sentences) {
        // A lead-in is written only when sentences follow it, so a passive with nothing but a
        // counterattack effect has no "At the start of battle".
        if (!sentences.empty())
            groups.push_back(leadIn + Join(sentences, " "));
    };
    add("At the start of battle: ", moments.Main);
    add(PassiveBelowHalf, moments.BelowHalf);
    add(fmt::format("Each time they or {} ally counterattacks: ", ATeam(team)), moments.Counterattack);
    add(fmt::format("Each time they or {} ally is Challenged: ", ATeam(team)), moments.Challenged);
    return Join(groups, " ");
}

std::string Entry(std::string_view term, std::string_view meaning) {
    return fmt::format("{}: {}", Strings::Upper(term), meaning);
}

std::string StatusEntry(StatusType status) {
    return Entry(Name(status), StatusInfo(status, 0));
}

/// Empty for a kind that needs no explaining.
std::string KindEntry(const AbilityEffect& effect) {
    // Kinds without an entry, such as damage and healing, use plain words; the statuses are
    // explained one by one through `StatusEntry`.
    switch (effect.Kind) {
    case EffectKind::ApplyStatus: return StatusEntry(effect.Status);
    case EffectKind::StealBuffs: return Entry("Steal buffs", StealBuffsInfo);
    case EffectKind::Cleanse: return Entry("Clear", CleanseInfo);
    case EffectKind::TurnMeter: return Entry("Speed bar", SpeedBarInfo);
    case EffectKind::Assist: return Entry("Assist", AssistInfo);
    case EffectKind::Shield:
        return Entry("Shield", "Takes damage before health does, Bleed included, until it is used up. Shields add up.");
    case EffectKind::Grit: return GritRule();
    case EffectKind::Restore: return Entry("Bring back", RestoreInfo);
    case EffectKind::Hunger: return HungerRule();
    case EffectKind::Combo: return ComboRule();
    default: return "";
    }
}

void AddEntries(const AbilityDefinition& ability, Sentences& entries) {
    const auto add = [&entries](std::string entry) {
        // Compares whole entries, so a term used by several effects is explained once, at its
        // first use. `GritRule` can come from both the kind and the scaling of one effect and
        // relies on this.
        if (!entry.empty() && !Contains(entries, entry))
            entries.push_back(std::move(entry));
    };
    for (const AbilityEffect& effect : ability.Effects) {
        add(KindEntry(effect));
        if (effect.PerGrit != 0)
            add(GritRule());
        if (effect.PerHunger != 0)
            add(HungerRule());
        if (effect.PerCombo != 0 || effect.RequiresCombo > 0)
            add(ComboRule());
        // Hitting Challenged enemies harder or reacting to a Challenge uses the term without
        // applying the status, so `KindEntry` would not explain it.
        if (effect.VsChallenged != 0 || effect.When == EffectWhen::Challenged)
            add(StatusEntry(StatusType::Challenged));
        if (effect.When == EffectWhen::Counterattack)
            add(StatusEntry(StatusType::Counter));
    }
}

} // namespace

std::string Describe(const AbilityDefinition& ability, Faction team) {
    const bool passive = ability.Slot == AbilitySlot::Passive;
    Moments moments;
    for (const AbilityEffect& effect : ability.Effects)
        if (std::string sentence = EffectSentence(effect, passive, team).Text(); !sentence.empty())
            (passive ? moments.At(effect.When) : moments.Main).push_back(std::move(sentence));
    // Comes after the loop because the Grit note looks at whether the below-half group has a
    // sentence, and so that the notes end their group.
    AddWhatIsSpent(ability, moments);
    return passive ? DescribePassive(moments, team) : Join(moments.Main, " ");
}

std::string Who(EffectTarget target, std::string_view chosen, Faction team) {
    switch (target) {
    case EffectTarget::AllEnemies: return "all enemies";
    case EffectTarget::AllAllies: return "all allies";
    case EffectTarget::TeamAllies: return TeamAllies(team);
    // Without a faction there are no team allies to name, so only the fighter is left.
    case EffectTarget::Team: return team == Faction::None ? "self" : "self and " + TeamAllies(team);
    case EffectTarget::Self: return "self";
    case EffectTarget::MostHurtAlly: return "the most hurt ally";
    // `Chosen` ends here, and so does any value without a case: both take the caller's word.
    default: return std::string(chosen);
    }
}

std::string Glossary(const AbilityDefinition& ability) {
    Sentences entries;
    // Both calls fill the same list, so a term that the awakened form shares with the ability
    // appears once.
    AddEntries(ability, entries);
    if (ability.Awakened)
        AddEntries(*ability.Awakened, entries);
    return Join(entries, "\n");
}

} // namespace Quenvarrith::UiText
