/*
 * Plays what a fighter does without running at anyone, by switching moves on its model and by
 * starting routines on the field. The lasting ones, the stars and the aura, look at the fighter
 * every frame and end themselves once the state is gone, the fighter is down or the battle is
 * over. Motions that a later one may have to replace are kept on the unit: the return to guard in
 * `Posing`, the fall in `Moving`.
 */
#include "view/battle/playback/pose_motions.h"

#include "engine/core/time.h"
#include "view/battle/field/battle_colors.h"
#include "view/battle/field/tween.h"
#include "view/effects/ability_effects.h"

namespace Quenvarrith::Motions {
namespace {

constexpr float CastSeconds = 1.2f;
constexpr float ChargeSeconds = 0.9f;
constexpr float LongestFall = 4;
constexpr float SinkSeconds = 0.5f;
constexpr float SinkDepth = 0.5f;

// Runs some time after the cast, when the fighter may be doing something else. A resting model and
// the idle, hit and victory moves are left alone; any other move gives way to the stance.
void BackToGuard(UnitView& unit) {
    const std::string_view state = unit.Animated->Moves().Current();
    if (!unit.Animated->IsResting() && state != Move::Idle && state != Move::Hit && state != Move::Victory)
        unit.Play(unit.Stance);
}

Routine Fall(RestingModel& model) {
    model.Play(Move::Defeat);
    const Animator& moves = model.Moves();
    // The time limit ends the wait even if the move never reports its end. Until the blend into
    // the fall is over, its progress does not count.
    for (float elapsed = 0; elapsed < LongestFall; elapsed += Time::Delta()) {
        if (!moves.InTransition() && moves.Progress(Move::Defeat) >= 1)
            break;
        co_await GameFrame();
    }
    model.Freeze(false);
}

// The start is captured once, so each frame offsets from the same point and the steps do not add
// up: halfway, the fighter is 0.25 lower and faded by half.
Routine Sink(UnitView& unit) {
    return Tween(SinkSeconds, [&unit, from = unit.Pivot.Position()](float t) {
        unit.Pivot.SetPosition(from - Axis::Up * (SinkDepth * t));
        unit.Fade(t);
    });
}

std::optional<Vec3> HeadOf(const UnitView& unit) {
    if (!unit.Animated || !unit.Animated->Head)
        return std::nullopt;
    return unit.Animated->Head.Position();
}

Routine Dazed(BattleField& field, UnitView& unit) {
    unit.Dazed = true;
    while (unit.Fighter.Has(StatusType::Stun) && !unit.Down && !field.Over) {
        // Looked up anew each frame, because the head moves with the model. Without one, the stars
        // circle at a height taken from the chest.
        const std::optional<Vec3> head = HeadOf(unit);
        field.Effects.Daze(head ? *head + Axis::Up * (0.85f * unit.Size) : unit.Chest(unit.Size), unit.Size);
        co_await GameFrame();
    }
    unit.Dazed = false;
}

Routine AwakenedForm(BattleField& field, const UnitView& unit) {
    // Tested before the first frame too, so the fighter has to be shown as awakened before this
    // starts.
    while (unit.Shown.Awakened && !unit.Down && !field.Over) {
        field.Effects.Awakened(unit.Pivot.Position() - Axis::Up * unit.Size, unit.Height(), HeadOf(unit),
                               unit.Pivot.Forward(), -field.Stage.View().Forward(), BattleColors::Of(unit.Fighter));
        co_await GameFrame();
    }
}

} // namespace

void Cast(BattleField& field, UnitView& unit, const AbilityDefinition& ability) {
    if (unit.Down)
        return;
    unit.Play(unit.Animated->Moves().Has(ability.Name) ? ability.Name : Move::Power);
    // Drops the return left by an earlier cast. If a second cast came 0.8 seconds after the first,
    // the old timer would cut it off 0.4 seconds in.
    unit.Posing.Stop();
    unit.Posing = field.Routines.Start(Later(CastSeconds, [&unit] { BackToGuard(unit); }));
}

void KnockOut(BattleField& field, UnitView& unit) {
    unit.StopMoving();
    // Also the signal that ends the stars and the aura and silences charging hands, since their
    // routines check it every frame.
    unit.Down = true;
    unit.Moving = field.Routines.Start(unit.Animated ? Fall(*unit.Animated) : Sink(unit));
}

// Undoes either way of falling: the pivot goes home and the fade returns to 0, where `Sink` began.
void StandUp(UnitView& unit) {
    unit.StopMoving();
    unit.Down = false;
    unit.SetAwakened(false);
    unit.Fade(0);
    unit.GoHome();
    unit.Play(Move::Idle);
}

void Celebrate(UnitView& unit) {
    // Set even while the fighter is on its way home, because `StepBack` finishes by playing the
    // stance and so picks up the victory move.
    unit.Stance = Move::Victory;
    // The one who struck the last blow joins in when it is home.
    if (!unit.Returning)
        unit.Play(Move::Victory);
}

void ChargeHands(BattleField& field, UnitView& unit, AbilityLook look) {
    if (look != AbilityLook::Fire && look != AbilityLook::Water && look != AbilityLook::Void)
        return;
    // Emits on every frame of the charge and ignores the tween's progress. The hands are read each
    // time so the particles follow them; without live hands, the chest stands in.
    field.Routines.Start(Tween(ChargeSeconds, [&effects = field.Effects, &unit, look](float) {
        constexpr Color Tint = BattleColors::Of(Lineage::Void);
        if (unit.Down)
            return;
        if (!unit.Animated || !unit.Animated->HasLiveHands())
            return effects.Gather(look, unit.Chest(0.3f), Tint);
        effects.Gather(look, unit.Animated->LeftHand.Position(), Tint);
        effects.Gather(look, unit.Animated->RightHand.Position(), Tint);
    }));
}

void Daze(BattleField& field, UnitView& unit) {
    // A second stun adds no second ring of stars: the running routine polls the status and simply
    // carries on.
    if (!unit.Dazed)
        field.Routines.Start(Dazed(field, unit));
}

void Awaken(BattleField& field, UnitView& unit) {
    unit.SetAwakened(true);
    field.Routines.Start(AwakenedForm(field, unit));
}

} // namespace Quenvarrith::Motions
