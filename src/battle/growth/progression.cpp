/*
 * Combines a base fighter with its progress into the definition that fights, and rates it with one
 * power number. `Apply` takes stats from `GrownStats` and passes each ability through `Scale`,
 * which either picks hand-written effects or grows the base ones by formula. `Power` uses the same
 * `GrownStats` but replaces the scaled abilities with a flat percentage for their levels. Callers
 * pass the base definition: feeding a grown one back in would apply gear and rank twice.
 */
#include "battle/growth/progression.h"

#include "battle/support/numeric.h"

#include <algorithm>

namespace Quenvarrith::Progression {
namespace {

// A fighter with more abilities than this has the rest read as level 1 by
// `FighterProgress::AbilityLevel`; with fewer, the spare entries go unread.
constexpr int StandardAbilityCount = 8;

/// 100 at the first step, and `step` more at each one after it.
std::int64_t PercentAt(int steps, std::int64_t step) {
    return 100 + (std::int64_t{steps} - 1) * step;
}

int ScaledBy(int value, std::int64_t factor, std::int64_t unit) {
    // Multiplies first, so that truncation happens only once, at the end.
    return Saturate(SaturatingMultiply(factor, value) / unit);
}

int StatPower(const Stats& stats) {
    // Damage 100, health 1000 and armor 50 make 100 + 100 + 25 = 225.
    return Saturate(std::int64_t{stats.Damage} + stats.Health / 10 + stats.Armor / 2);
}

bool HasOwnLevels(const AbilityDefinition& ability) {
    return ability.Levels && !ability.Levels->empty();
}

AbilityEffect GrownEffect(AbilityEffect effect, int level) {
    if (Grows(effect.Kind))
        effect.Amount = Grown(effect.Kind, effect.Amount, level);
    // A status without a positive duration keeps it as it is, instead of gaining turns with the
    // level.
    if (effect.Kind == EffectKind::ApplyStatus && effect.Duration > 0)
        effect.Duration = GrownTurns(effect, level);
    if (effect.Chance < 1) {
        // Level 3 adds 0.10, so a chance of 0.75 becomes 0.85. A certain effect skips this step.
        const float gain = static_cast<float>(PercentAt(level, AbilityChanceStep) - 100) / 100;
        effect.Chance = std::min(1.0f, gain + effect.Chance);
    }
    return effect;
}

std::vector<AbilityEffect> EffectsAt(const AbilityDefinition& ability, int level) {
    if (HasOwnLevels(ability)) {
        const std::vector<AbilityLevel>& levels = *ability.Levels;
        // The list starts at level 2, and levels past its end use the last entry. Levels below 2
        // must be caught first, since `level - 2` would be negative and turn into a huge index.
        // These effects are used as written, without growth or rounding.
        return level < 2 ? ability.Effects : levels[std::min<std::size_t>(level - 2, levels.size() - 1)].Effects;
    }
    std::vector<AbilityEffect> effects = ability.Effects;
    for (AbilityEffect& effect : effects)
        effect = GrownEffect(effect, level);
    return effects;
}

} // namespace

Stats GrownStats(const CharacterDefinition& fighter, const FighterProgress& progress) {
    constexpr std::int64_t LevelUnit = 100 * 100; // `Growth` is a percentage of the level's step.
    const std::int64_t levelGain = SaturatingMultiply(std::int64_t{progress.Level} - 1, fighter.Growth);
    // The gain is first cut to the range of int, so that the product with `LevelStep` can't
    // overflow 64 bits.
    const std::int64_t byLevel = LevelUnit + std::int64_t{Saturate(levelGain)} * LevelStep;
    const std::int64_t byGear = PercentAt(progress.GearTier, GearStep) + GearPieceStep * progress.PiecesEquipped();
    const std::int64_t byRank = PercentAt(progress.Rank, RankStep);
    // The three bonuses multiply each other. Level 11 with `Growth` 100 gives 14000, tier 2 with
    // three pieces 118, and rank 2 gives 115. The factor is 189980000 over a unit of 100000000, so
    // 1000 health becomes 1899.
    const std::int64_t factor = SaturatingMultiply(SaturatingMultiply(byLevel, byGear), byRank);

    Stats stats = fighter.Stats;
    stats.Health = ScaledBy(stats.Health, factor, LevelUnit * 100 * 100);
    stats.Damage = ScaledBy(stats.Damage, factor, LevelUnit * 100 * 100);
    // Armor follows the gear tier alone; level, rank and equipped pieces leave it unchanged. Tier
    // 10 gives 145 percent.
    stats.Armor = ScaledBy(stats.Armor, PercentAt(progress.GearTier, GearArmorStep), 100);
    return stats;
}

CharacterDefinition Apply(const CharacterDefinition& fighter, const FighterProgress& progress) {
    CharacterDefinition grown{.Id = fighter.Id,
                              .Name = fighter.Name,
                              .Race = fighter.Race,
                              .Lineage = fighter.Lineage,
                              .Faction = fighter.Faction,
                              .Stats = GrownStats(fighter, progress),
                              .Grit = fighter.Grit,
                              .Hunger = fighter.Hunger,
                              .Combo = fighter.Combo,
                              .Duelist = fighter.Duelist,
                              .Release = fighter.Release};
    grown.Abilities.reserve(fighter.Abilities.size());
    int index = 0;
    // `AbilityLevels` is matched by position, so reordering a fighter's abilities would move their
    // bought levels to other abilities.
    for (const AbilityDefinition& ability : fighter.Abilities)
        grown.Abilities.push_back(Scale(ability, progress.AbilityLevel(index++)));
    return grown;
}

FighterProgress AtLevel(int level) {
    const auto shareOf = [level](int max) {
        // Level 30 gives gear tier 29 * 9 / 59 + 1 = 5, rank 3 and ability level 2. Level 60
        // reaches all three maxima. `GearSlots` stays 0, so standard fighters get no bonus for
        // pieces.
        return Saturate((std::int64_t{level} - 1) * (max - 1) / (MaxLevel - 1) + 1);
    };
    return {.Level = level,
            .GearTier = shareOf(MaxGearTier),
            .Rank = shareOf(MaxRank),
            .AbilityLevels = std::vector<int>(StandardAbilityCount, shareOf(MaxAbilityLevel))};
}

AbilityDefinition Scale(const AbilityDefinition& ability, int abilityLevel) {
    // `Levels` is not carried over, because the effects for this level are already chosen.
    AbilityDefinition scaled{.Name = ability.Name,
                             .Slot = ability.Slot,
                             .Targeting = ability.Targeting,
                             .Energy = ability.Energy,
                             .StartingEnergy = ability.StartingEnergy,
                             .Effects = EffectsAt(ability, abilityLevel),
                             .Look = ability.Look,
                             .Ranged = ability.Ranged};
    if (ability.Awakened)
        scaled.Awakened = std::make_shared<AbilityDefinition>(Scale(*ability.Awakened, abilityLevel));
    return scaled;
}

float Grown(EffectKind kind, float amount, int abilityLevel) {
    if (kind == EffectKind::Heal)
        return amount;
    // Even the first level rounds to these steps, which keep the numbers in descriptions tidy.
    const double exact = static_cast<double>(PercentAt(abilityLevel, AbilityStep)) * amount / 100;
    // Steps of 5 here, of 0.05 below. At level 2 a drain of 30 goes from 33 to 35, and a damage
    // amount of 1.3 from 1.43 to 1.45.
    if (kind == EffectKind::DrainAwakening)
        return static_cast<float>(RoundHalfToEven(exact / 5) * 5);
    return static_cast<float>(RoundHalfToEven(exact * 20) / 20);
}

int GrownTurns(const AbilityEffect& effect, int abilityLevel) {
    const bool changesSpeed = effect.Status == StatusType::Slow || effect.Status == StatusType::SpeedUp;
    // One more turn at level 3 and two at level 5. Speed changes gain none, but the cap on turns
    // still holds for them.
    const int gain = changesSpeed ? 0 : SaturatingSubtract(abilityLevel, 1) / 2;
    return std::min(MaxStatusTurns, SaturatingAdd(effect.Duration, gain));
}

bool Grows(EffectKind kind) {
    return kind == EffectKind::Damage || kind == EffectKind::Heal || kind == EffectKind::Leech ||
           kind == EffectKind::DrainAwakening;
}

bool CanUpgrade(const AbilityDefinition& ability) {
    const auto improves = [](const AbilityEffect& effect) {
        return Grows(effect.Kind) || (effect.Kind == EffectKind::ApplyStatus && effect.Chance < 1);
    };
    // An ability also counts when only its awakened form can improve.
    return HasOwnLevels(ability) || std::any_of(ability.Effects.begin(), ability.Effects.end(), improves) ||
           (ability.Awakened && CanUpgrade(*ability.Awakened));
}

int StatPower(const CharacterDefinition& grown) {
    // Picks the overload for `Stats`. It expects stats that are already grown, unlike `Power`,
    // which grows them itself.
    return StatPower(grown.Stats);
}

int AbilityPowerPercent(const CharacterDefinition& fighter, const FighterProgress& progress) {
    std::int64_t percent = 0;
    int index = 0;
    for (const AbilityDefinition& ability : fighter.Abilities) {
        // The index must advance for each ability, even one that adds nothing, or later abilities
        // would read the wrong level.
        const std::int64_t level = progress.AbilityLevel(index++);
        if (level > 1 && CanUpgrade(ability))
            percent += PowerAtAbilityLevel2 + (level - 2) * PowerPerAbilityLevel;
    }
    return Saturate(percent);
}

int Power(const CharacterDefinition& fighter, const FighterProgress& progress) {
    const std::int64_t percent = std::int64_t{100} + AbilityPowerPercent(fighter, progress);
    // With a stat power of 225 and abilities at levels 3 and 5, the percentage is 190 and the
    // power 427.
    return ScaledBy(StatPower(GrownStats(fighter, progress)), percent, 100);
}

} // namespace Quenvarrith::Progression
