/*
 * Chooses and places the effects that go with an ability's look, scaled by the strike's power and
 * often by the fighter's size. Show picks the effect for each hit, while Brace and Steal serve
 * abilities on the user's own side and life taken from another. The Strike is shared with the
 * playback and carries memory between hits: where the last bolt ended and who has already been
 * swallowed. It therefore has to be replaced for every new ability.
 */
#include "view/battle/playback/ability_looks.h"

#include "view/battle/field/battle_colors.h"
#include "view/effects/ability_effects.h"
#include "view/effects/lightning_bolt.h"

namespace Quenvarrith {
namespace {

constexpr float BoltSeconds = 0.6f;
/// Effects meet a fighter a little above its chest.
constexpr float Raised = 0.2f;

Color RockColor(const Combatant& fighter) {
    return fighter.Definition.Id == "marrow" ? BattleColors::Crystal : BattleColors::Stone;
}

} // namespace

void AbilityLooks::Show(const UnitView& target, bool crit) {
    const float power = strike.HitPower(crit);
    switch (strike.Look) {
    case AbilityLook::None: return;
    case AbilityLook::Lightning: return Lightning(target);
    case AbilityLook::Fire: return Burn(target, power);
    case AbilityLook::Water: return Soak(target, power);
    case AbilityLook::Stone: return Quake(target, power);
    case AbilityLook::Void: return Swallow(target, power);
    case AbilityLook::Wind: return Blow(target, power);
    }
}

void AbilityLooks::Lightning(const UnitView& target) {
    const Vec3 to = target.Chest(0.3f);
    // The first bolt leaves the striker's hand, and each later one leaves the fighter struck
    // before it. Hits on A and then B draw striker to A, then A to B.
    const Vec3 from = strike.BoltFrom ? *strike.BoltFrom : field.Of(*strike.Striker).CastingPoint(to);
    const Color color = BattleColors::Of(*strike.Striker);
    LightningBolt::Create(field.Root, {Shading::Additive}, field.Stage.View(), from, to, color, BoltSeconds);
    field.AddBurst(to, Lerp(color, Colors::White, 0.7f), BurstShape::Glow(1, 2.6f, 0.2f));
    // Set after the bolt is drawn, as the start of the next one.
    strike.BoltFrom = to;
}

void AbilityLooks::Burn(const UnitView& target, float power) {
    field.Effects.Burst(BeforeChest(target, 0.9f), power);
    // Every hit bursts, but only an ultimate adds the column, which grows with the target: 2.4 at
    // size 1, 3.6 at size 1.5.
    if (strike.IsUltimate())
        field.Effects.Column(field.Stage.InFront(target.Feet(), 0.6f), 2.4f * target.Size);
    ShakeIfUltimate(0.12f, 0.3f);
}

void AbilityLooks::Soak(const UnitView& target, float power) {
    field.Effects.Splash(BeforeChest(target, 0.8f), power);
    ShakeIfUltimate(0.1f, 0.25f);
}

void AbilityLooks::Quake(const UnitView& target, float power) {
    field.Effects.Shatter(field.Stage.InFront(target.Feet(), 0.5f), power * target.Size, RockColor(*strike.Striker));
    field.Shake(strike.IsUltimate() ? 0.14f : 0.06f, 0.25f);
}

void AbilityLooks::Swallow(const UnitView& target, float power) {
    // The insert fails for a fighter already in the set, so an ability that hits the same target
    // three times implodes on it once.
    if (!strike.Voided.insert(&target.Fighter).second)
        return;
    field.Effects.Implode(BeforeChest(target, 0.7f), power, BattleColors::Of(Lineage::Void));
    ShakeIfUltimate(0.1f, 0.3f);
}

void AbilityLooks::Blow(const UnitView& target, float power) {
    const Vec3 toward = BeforeChest(target, 0.5f);
    // The casting point depends on where the gust is headed, so the end is worked out first.
    field.Effects.Gust(field.Of(*strike.Striker).CastingPoint(toward), toward, power, BattleColors::Of(Lineage::Storm));
    ShakeIfUltimate(0.1f, 0.25f);
}

void AbilityLooks::Brace(const UnitView& user) {
    // An ultimate by a user of size 1.5 gives a power of 1.4 * 1.5 = 2.1.
    const float power = (strike.IsUltimate() ? 1.4f : 1) * user.Size;
    field.Effects.Ring(user.Feet(), 1.1f * user.Size, power, RockColor(user.Fighter));
    field.Shake(strike.IsUltimate() ? 0.12f : 0.05f, 0.25f);
}

void AbilityLooks::Steal(const Combatant* from, const Combatant* into) {
    // Either end is null when there is nobody to draw from or to, and a fighter has nothing to
    // take from itself.
    if (from && into && from != into)
        field.Effects.Drain(field.Of(*from).Chest(Raised), field.Of(*into).Chest(Raised), BattleColors::Of(*from));
}

Vec3 AbilityLooks::BeforeChest(const UnitView& unit, float distance) const {
    return field.Stage.InFront(unit.Chest(Raised), distance);
}

void AbilityLooks::ShakeIfUltimate(float strength, float seconds) {
    if (strike.IsUltimate())
        field.Shake(strength, seconds);
}

} // namespace Quenvarrith
