/*
 * Carries a striker from its home to its target and back. `Attack` picks the move, `PlanStrike`
 * turns the move's timing into a speed, a moment and a place to stand, and `StrikeWithModel` runs
 * or slides there and ends with the blow. Just before that it starts `StepBack` as a routine of
 * its own, so the hit can be shown while the striker returns. A fighter that has no model, or is
 * down, gets the plain `Lunge`.
 */
#include "view/battle/playback/strike_motions.h"

#include "engine/core/time.h"
#include "view/battle/field/tween.h"

namespace Quenvarrith::Motions {
namespace {

constexpr float LatestImpact = 0.6f;
constexpr float UsualReach = 0.8f;
constexpr float StandOff = 0.35f;
/// A blow whose move never gets as far lands this much later all the same.
constexpr float ImpactPatience = 1;

constexpr float RunFrom = 0.8f;
constexpr float RunSpeed = 6;
/// The run animation covers this many of the model's heights a second.
constexpr float RunHeights = 5.66f;
constexpr float TurnSeconds = 0.14f;
constexpr float SlideSeconds = 0.25f;

constexpr float LungeShare = 0.6f;
constexpr float LungeSeconds = 0.12f;

float GroundDistance(Vec3 from, Vec3 to) {
    return glm::length(Horizontal(to - from));
}

// A ranged strike never runs: its stand is its home, so the distance is 0.
bool Runs(const UnitView& unit, Vec3 stand) {
    return GroundDistance(unit.Home, stand) > RunFrom && unit.Animated->Moves().Has(Move::Run);
}

/// Runs with eased steps that match the ground covered. `turn` takes the seconds gone and the seconds left.
Routine Run(UnitView& unit, Vec3 from, Vec3 to, std::function<Quat(float gone, float left)> turn) {
    const float distance = GroundDistance(from, to);
    // A distance of 3 takes 0.5 seconds. Short hops are stretched to 0.3 seconds, and long ones
    // squeezed into 0.7, faster than the usual run speed.
    const float seconds = std::clamp(distance / RunSpeed, 0.3f, 0.7f);
    return Tween(seconds, [=, &unit](float t) {
        // The slope of the smooth step, 6t(1 - t), gives the true speed at this instant: 3 units
        // in 0.5 seconds peak at 9 a second halfway. At both ends it is 0, and the lower clamp
        // below keeps the legs moving there.
        const float pace = distance / seconds * 6 * t * (1 - t);
        unit.Animated->Moves().Speed = std::clamp(pace / (unit.Height() * RunHeights), 0.3f, 1.2f);
        unit.Pivot.SetPosition(Lerp(from, to, SmoothStep(t)));
        unit.Pivot.SetRotation(turn(t * seconds, (1 - t) * seconds));
    });
}

Routine RunIn(UnitView& unit, const StrikePlan& plan) {
    unit.Animated->Play(Move::Run);
    return Run(unit, unit.Home, plan.Stand,
               [&unit, aim = plan.Aim](float gone, float) { return Slerp(unit.Facing, aim, gone / TurnSeconds); });
}

Routine RunHome(UnitView& unit, const StrikePlan& plan) {
    const Quat homeward = LookRotation(Horizontal(unit.Home - plan.Stand));
    unit.Animated->Play(Move::Run, 0.12f);
    return Run(unit, plan.Stand, unit.Home, [&unit, homeward, aim = plan.Aim](float gone, float left) {
        // Turns homeward at the start and back to the usual facing at the end. A run lasts at
        // least 0.3 seconds, so the two turns of 0.14 never overlap.
        return left > TurnSeconds ? Slerp(aim, homeward, gone / TurnSeconds)
                                  : Slerp(unit.Facing, homeward, left / TurnSeconds);
    });
}

Routine SlideHome(UnitView& unit, const StrikePlan& plan) {
    return Tween(SlideSeconds, [&unit, plan](float t) {
        unit.Pivot.SetPosition(Lerp(plan.Stand, unit.Home, SmoothStep(t)));
        unit.Pivot.SetRotation(Slerp(plan.Aim, unit.Facing, t));
    });
}

// Takes the plan by value, because the routine that starts it ends right away and its own copy
// goes with it.
Routine StepBack(UnitView& unit, StrikePlan plan) {
    unit.Returning = true;
    co_await Wait::Seconds(plan.Linger);
    const bool runs = Runs(unit, plan.Stand);
    if (runs)
        co_await RunHome(unit, plan);
    // Both the run and the strike change the animator's speed, so it is reset before the stance
    // plays. A runner takes its stance on arrival; one that slides takes it first and glides home
    // in it.
    unit.Animated->Moves().Speed = 1;
    unit.Play(unit.Stance);
    if (!runs)
        co_await SlideHome(unit, plan);
    unit.Returning = false;
}

Routine StrikeWithModel(BattleField& field, UnitView& unit, StrikePlan plan, std::string move) {
    Animator& moves = unit.Animated->Moves();
    const bool runs = Runs(unit, plan.Stand);
    if (runs) {
        co_await RunIn(unit, plan);
        moves.CrossFade(move, 0.06f);
    } else {
        unit.Animated->Wake();
        moves.Play(move);
    }
    // Has to follow the run, which writes the speed on every frame.
    moves.Speed = plan.Speed;

    // The slide is over before the blow: an impact at 0.2 seconds leaves it 0.16, and one at 0.4
    // the full 0.25. An impact at 0 would divide by zero below, hence the check there.
    const float slide = std::min(plan.Impact * 0.8f, SlideSeconds);
    // Waits for the move's own progress, so the hit falls on the right pose. The clock is only a
    // way out: with an impact at 0.4 seconds, it gives up after 1.4.
    for (float elapsed = 0; moves.Progress(move) < plan.LandsAt && elapsed <= plan.Impact + ImpactPatience;
         elapsed += Time::Delta()) {
        if (!runs) {
            unit.Pivot.SetPosition(Lerp(unit.Home, plan.Stand, slide > 0 ? SmoothStep(elapsed / slide) : 1));
            unit.Pivot.SetRotation(Slerp(unit.Facing, plan.Aim, elapsed / TurnSeconds));
        }
        co_await GameFrame();
    }
    // The last frame may stop short of the goal, and the way home starts from exactly this place
    // and aim.
    unit.Pivot.SetPosition(plan.Stand);
    unit.Pivot.SetRotation(plan.Aim);
    unit.Moving = field.Routines.Start(StepBack(unit, plan));
}

Routine Lunge(UnitView& unit, Vec3 toward) {
    // Out and back in one tween: 30% of the way at a quarter of the time, 60% at the middle, home
    // again at the end.
    return Tween(2 * LungeSeconds, [&unit, toward](float t) {
        unit.Pivot.SetPosition(Lerp(unit.Home, toward, LungeShare * (1 - std::abs(2 * t - 1))));
    });
}

std::string_view MoveFor(const Animator& moves, const AbilityDefinition& ability) {
    if (moves.Has(ability.Name))
        return ability.Name;
    return ability.Slot == AbilitySlot::Basic ? Move::Attack : Move::Special;
}

} // namespace

StrikePlan PlanStrike(const UnitView& striker, const UnitView& target, std::string_view move, bool ranged) {
    StrikePlan plan;
    const CharacterVisualCatalog::StrikeTiming* timing = striker.Animated->Visuals.Strike(move);
    if (timing) {
        // Brings a late impact forward, but never slows a move down. An impact at 0.9 seconds
        // plays at 1.5 and lands at 0.6; one at 1.5 reaches the cap of 2 and lands at 0.75.
        plan.Speed = std::clamp(timing->Impact / LatestImpact, 1.0f, 2.0f);
        plan.Impact = timing->Impact / plan.Speed;
        // Leaves for home 0.15 seconds before the move ends. A move of 1.8 seconds at speed 1.5
        // lasts 1.2, so after an impact at 0.6 it lingers 0.45.
        plan.Linger = std::clamp(timing->Length / plan.Speed - plan.Impact - 0.15f, 0.1f, 0.6f);
        if (timing->Length > 0)
            plan.LandsAt = timing->Impact / timing->Length;
    }

    const Vec3 toward = Normalized(Horizontal(target.Home - striker.Home));
    plan.Aim = LookRotation(toward);
    const float scale = striker.Animated->Body.World().Scale.x;
    // Reach grows with the model, the gap does not: at scale 1.5 the usual reach gives 0.8 * 1.5 +
    // 0.35 = 1.55.
    const float reach = (timing ? timing->Reach : UsualReach) * scale + StandOff;
    const float side = (timing ? timing->Side : 0) * scale;
    plan.Stand = target.Home - toward * reach - plan.Aim * Axis::Right * side;
    // A giant's pivot is higher than the others', and both must keep their feet on the ground.
    plan.Stand.y = striker.Home.y;
    // A negative dot product means the stand lies behind the striker, which is already close
    // enough. With homes 1 apart and a reach of 1.15 it would back off by 0.15; it strikes from
    // home instead.
    if (ranged || glm::dot(toward, plan.Stand - striker.Home) < 0)
        plan.Stand = striker.Home;
    return plan;
}

Routine Attack(BattleField& field, UnitView& striker, const UnitView& target, const AbilityDefinition& ability) {
    // A return from the last strike may still be under way, and both would move the same pivot.
    striker.StopMoving();
    if (!striker.Animated || striker.Down)
        return Lunge(striker, target.Home);
    const std::string_view wanted = MoveFor(striker.Animated->Moves(), ability);
    const bool hasMove = striker.Animated->Moves().Has(wanted);
    // A model without the wanted move plays the power move from its home, as if ranged. The copy
    // lets the name outlive this call, since the routine uses it for many frames.
    const std::string move(hasMove ? wanted : Move::Power);
    return StrikeWithModel(field, striker, PlanStrike(striker, target, move, ability.Ranged || !hasMove), move);
}

} // namespace Quenvarrith::Motions
