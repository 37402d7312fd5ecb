/*
 * Gives a hit its weight: the target flashes, and if the hit belongs to the strike, bursts appear,
 * both fighters freeze for a moment and the target is pushed away and slides home. ShowHit starts
 * the freezes and the push as separate routines and returns at once. They refer to the units
 * across their waits, so the units must outlive them.
 */
#include "view/battle/playback/hit_feedback.h"

#include "view/battle/field/battle_colors.h"
#include "view/battle/field/tween.h"

namespace Quenvarrith {
namespace {

constexpr float PushOutSeconds = 0.1f;
constexpr float PushHoldSeconds = 0.06f;
constexpr float PushBackSeconds = 0.32f;

Routine HitStop(UnitView& unit, float seconds) {
    // A speed of 0 may mean that another stop is running. A second one would remember 0 as the
    // speed to restore and leave the unit frozen.
    if (!unit.Animated || unit.Animated->IsResting() || unit.Down || unit.Animated->Moves().Speed <= 0)
        co_return;
    float& speed = unit.Animated->Moves().Speed;
    const float before = std::exchange(speed, 0.0f);
    co_await Wait::Seconds(seconds);
    // If something else set a speed during the freeze, that speed stands.
    if (speed == 0)
        speed = before;
}

Routine Knockback(UnitView& unit, Vec3 push, float after) {
    // Starts fast and slows down: halfway through, 1 - 0.5 * 0.5 = 0.75 of the push is done. Both
    // ways are measured from Home, not from the current position, so repeated hits never add up to
    // a drift.
    const auto out = [&](float t) { unit.Pivot.SetPosition(unit.Home + push * (1 - (1 - t) * (1 - t))); };
    const auto back = [&](float t) { unit.Pivot.SetPosition(unit.Home + push * (1 - SmoothStep(t))); };
    co_await Wait::Seconds(after);
    co_await Tween(PushOutSeconds, out);
    co_await Wait::Seconds(PushHoldSeconds);
    co_await Tween(PushBackSeconds, back);
}

Vec3 AwayFrom(const UnitView& striker, const UnitView& target) {
    const Vec3 apart = Horizontal(target.Home - striker.Pivot.Position());
    // When the two stand almost on the same spot there is no direction to normalize, so the target
    // is pushed straight backwards.
    return glm::length(apart) > 0.01f ? Normalized(apart) : target.Facing * -Axis::Forward;
}

} // namespace

void ShowHit(BattleField& field, Strike& strike, UnitView& target, bool crit) {
    target.Flash();
    if (!strike.IsAgainst(target.Fighter))
        return;
    UnitView& striker = field.Of(*strike.Striker);

    const Color color = BattleColors::Of(striker.Fighter);
    field.AddBurst(target.Chest(), Lerp(color, Colors::White, 0.5f), BurstShape::Glow(0.8f, crit ? 3.4f : 2.4f, 0.18f));
    field.AddBurst(target.Chest(), color, BurstShape::Ring(0.8f, crit ? 5 : 3.2f, 0.3f));

    const float hold = strike.IsUltimate() ? 0.12f : crit || strike.Slot != AbilitySlot::Basic ? 0.09f : 0.06f;
    // A strike that hits several targets freezes its striker only at the first.
    if (!std::exchange(strike.StrikerStopped, true))
        field.Routines.Start(HitStop(striker, hold));
    field.Routines.Start(HitStop(target, hold));

    if (!target.Down && !target.Returning) {
        const float push = strike.IsUltimate() ? 0.6f : crit ? 0.5f : 0.3f;
        // The old motion must end first, or two routines would move the same pivot.
        target.Moving.Stop();
        target.Moving = field.Routines.Start(Knockback(target, AwayFrom(striker, target) * push, hold));
    }
    if (crit)
        field.Shake(0.1f, 0.2f);
}

} // namespace Quenvarrith
