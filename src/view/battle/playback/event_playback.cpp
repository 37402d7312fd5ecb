// The order of playback, and the events that decide a battle: abilities, damage, healing, falling and rising.
#include "view/battle/playback/event_playback.h"

#include "battle/support/lists.h"
#include "engine/core/time.h"
#include "ui/kit/texts/battle_texts.h"
#include "ui/shell/services/sound.h"
#include "view/battle/field/battle_colors.h"
#include "view/battle/field/tween.h"
#include "view/battle/playback/hit_feedback.h"
#include "view/battle/playback/pose_motions.h"
#include "view/battle/playback/strike_motions.h"
#include "view/effects/ability_effects.h"

namespace Quenvarrith {
namespace {

// The cap on the wait in UseAbility, so that a unit which stays marked as returning cannot hold up
// the playback for good.
constexpr float LongestWaitForReturn = 1.5f;
constexpr float UltimateDuckSeconds = 1.5f;

// The seconds for which playback dwells on an event.
constexpr float HitBeat = 0.15f;
constexpr float BoltBeat = 0.22f;
constexpr float FigureCastBeat = 0.25f;
constexpr float StunBeat = 0.4f;
constexpr float RestoreBeat = 0.5f;
constexpr float CastBeat = 0.6f;
constexpr float AwakenBeat = 0.6f;

void LosePips(UnitView& unit) {
    // A combo belongs to the whole side.
    if (!unit.Fighter.Definition.Combo)
        unit.Shown.Pips = 0;
}

} // namespace

EventPlayback::EventPlayback(BattleField& field, Popups& popups, Listeners listeners)
    : field(field), popups(popups), listeners(std::move(listeners)) {}

Routine EventPlayback::Play() {
    while (!pending.empty()) {
        // Copied before the pop, which destroys the queue's own element; the event is still needed
        // across the waits below.
        const BattleEvent event = pending.front();
        // Popped before anything is awaited, so Forget, called during a wait, drops only the
        // events after this one. The loop looks at the queue anew each time, so events queued
        // meanwhile are played in the same run.
        pending.pop_front();
        // Stays 0 for an ability, because UseAbility does its own waiting.
        float beat = 0;
        if (event.Kind == BattleEventKind::AbilityUsed)
            co_await UseAbility(event);
        else
            beat = Show(event);
        field.RefreshUnits();
        if (beat > 0)
            co_await Wait::Seconds(beat);
    }
}

float EventPlayback::Show(const BattleEvent& event) {
    using Kind = BattleEventKind;
    // Cases that break give a beat of 0, so the next event follows at once. There is no default,
    // which lets the compiler warn when a new kind is not handled.
    switch (event.Kind) {
    case Kind::Damaged: return ShowDamage(event);
    case Kind::Healed: return ShowHealing(event);
    case Kind::Awakened: return ShowAwakening(field.Of(*event.Source));
    case Kind::Restored: return ShowRestoring(field.Of(*event.Target), event.Amount);
    case Kind::TurnSkipped: popups.Add(*event.Source, UiText::StunnedPopup, "popup-info"); return StunBeat;
    case Kind::TurnStarted:
        // Whatever hurts or heals from here until the next ability belongs to no strike, so it
        // takes neither the last ability's look nor its striker's sounds.
        EndStrike();
        field.MarkActive(event.Source);
        listeners.TurnStarted();
        break;
    case Kind::StatusResisted:
        popups.Add(*event.Target, "RESISTED", "popup-info");
        Sound::Play("resisted");
        break;
    case Kind::TurnMeterChanged:
        popups.Add(*event.Target, UiText::TurnMeterPopup(event.Amount),
                   event.Amount < 0 ? "popup-info popup-debuff" : "popup-info");
        break;
    case Kind::AwakeningEnded: field.Of(*event.Source).SetAwakened(false); break;
    case Kind::Defeated: ShowDefeat(field.Of(*event.Target)); break;
    case Kind::BattleEnded: ShowEnd(event.Team); break;
    case Kind::StatusApplied: ShowStatus(event); break;
    case Kind::AwakeningDrained: ShowTheft(event, "DRAINED"); break;
    case Kind::BuffsStolen: ShowTheft(event, "BUFFS STOLEN"); break;
    case Kind::EnergyGained: ShowEnergy(event); break;
    case Kind::Cleansed: ShowCleansing(field.Of(*event.Target)); break;
    case Kind::ShieldGained: ShowShield(field.Of(*event.Target), event.Amount); break;
    case Kind::BuffRemoved: popups.Add(*event.Target, UiText::BuffRemovedPopup(event.Status), "popup-info"); break;
    case Kind::HealBlocked: popups.Add(*event.Target, UiText::HealBlockedPopup, "popup-info popup-debuff"); break;
    case Kind::GritChanged: ShowPips(event, UiText::GritPopup(event.Amount), "popup-info popup-grit"); break;
    case Kind::HungerChanged: ShowPips(event, UiText::HungerPopup(event.Amount), "popup-info popup-hunger"); break;
    case Kind::ComboChanged: ShowCombo(event); break;
    case Kind::Victory: popups.Add(*event.Source, UiText::VictoryPopup, "popup-status"); break;
    // Play sends ability uses to UseAbility, and an expired status has no popup or sound of its
    // own.
    case Kind::AbilityUsed:
    case Kind::StatusExpired: break;
    }
    return 0;
}

// The event is taken by value, so the coroutine's frame owns it through all the waits.
Routine EventPlayback::UseAbility(BattleEvent event) {
    const AbilityDefinition& ability = *event.Ability;
    UnitView& user = field.Of(*event.Source);
    if (event.Reaction != Reaction::None)
        popups.Add(user.Fighter, event.Reaction == Reaction::Assist ? UiText::AssistPopup : UiText::CounterPopup,
                   "popup-status");
    // Fields not named here return to their defaults, so the bolt's start, the swallowed fighters,
    // the last one hurt and the striker's freeze all begin anew. The strike is assigned in place
    // because the looks hold a reference to it.
    strike = {.Striker = event.Source, .Slot = ability.Slot, .Look = ability.Look};
    // Lets units still on their way home arrive before the next ability begins, for at most 1.5
    // seconds.
    for (float waited = 0; waited < LongestWaitForReturn && SomeoneIsReturning(); waited += Time::Delta())
        co_await GameFrame();

    // An ability without a target, or with one the strike is not against, has no attack to play:
    // the user shows its power where it stands.
    if (!event.Target || !strike.IsAgainst(*event.Target)) {
        const float beat = ShowOwnSideAbility(user, ability);
        // Play refreshes the units only when this routine has ended, which is after the beat, so
        // it is done here first.
        field.RefreshUnits();
        co_await Wait::Seconds(beat);
        co_return;
    }
    Sound::Play("swing", SoundKinds(event.Source));
    if (strike.IsUltimate())
        Sound::Duck(UltimateDuckSeconds);
    Motions::ChargeHands(field, user, strike.Look);
    // Awaited to its end, so the damage events queued behind this one are not shown before the
    // attack motion is over.
    co_await Motions::Attack(field, user, field.Of(*event.Target), ability);
}

bool EventPlayback::SomeoneIsReturning() const {
    return AnyOf(field.Units, [](const UnitView& unit) { return unit.Returning; });
}

std::vector<std::string> EventPlayback::SoundKinds(const Combatant* fighter) const {
    // There is no striker after EndStrike, and damage may still be shown then; the sound is played
    // without any kinds.
    if (!fighter)
        return {};
    return {fighter->Definition.Id, std::string(NameOf(fighter->Definition.Race)),
            std::string(strike.Look == AbilityLook::None ? "" : NameOf(strike.Look))};
}

float EventPlayback::ShowOwnSideAbility(UnitView& user, const AbilityDefinition& ability) {
    Sound::Play("power", SoundKinds(&user.Fighter));
    field.AddBurst(user.Chest(), BattleColors::Of(user.Fighter), BurstShape::Ring(0.6f, 2.6f, 0.35f));
    if (strike.Look == AbilityLook::Stone)
        looks.Brace(user);
    // A user without animation has no casting motion to wait for, so it gets the shorter beat of
    // 0.25 seconds instead of 0.6.
    if (!user.Animated)
        return FigureCastBeat;
    Motions::Cast(field, user, ability);
    return CastBeat;
}

float EventPlayback::ShowDamage(const BattleEvent& event) {
    UnitView& target = field.Of(*event.Target);
    // The amount includes what the shield took. A hit of 120 with 50 absorbed takes 70 from the
    // health and 50 from the shield; at 40 health the bar stops at 0, not -30.
    target.Shown.Health = std::max(0, target.Shown.Health - (event.Amount - event.Absorbed));
    target.Shown.Shield -= event.Absorbed;
    // Every hit of an ultimate sounds like a crit, even when it is not one.
    Sound::Play(event.Crit || strike.IsUltimate() ? "crit" : "hit", SoundKinds(strike.Striker));
    if (event.Reflected)
        popups.Add(target.Fighter, UiText::ThornsPopup(event.Amount), "popup-thorns");
    else
        popups.Add(target.Fighter, std::to_string(event.Amount) + (event.Crit ? "!" : ""),
                   event.Crit ? "popup-crit" : "");
    target.Play(Move::Hit);
    ShowHit(field, strike, target, event.Crit);

    // Damage from outside the strike, or to someone it is not against, keeps the popup and the
    // flash but gets no look, and does not count as the last hurt.
    if (!strike.IsAgainst(target.Fighter))
        return HitBeat;
    // Remembered for ShowHealing, which draws the wisp from this fighter. Damage from any other
    // source must not replace it.
    if (event.Source == strike.Striker)
        strike.LastHurt = event.Target;
    looks.Show(target, event.Crit);
    // Bolts get a slightly longer beat, so the links of a chain are seen one after another.
    return strike.Look == AbilityLook::Lightning ? BoltBeat : HitBeat;
}

float EventPlayback::ShowHealing(const BattleEvent& event) {
    // Healing of nothing shows no popup and plays no sound, but still takes its beat.
    if (event.Amount <= 0)
        return HitBeat;
    UnitView& target = field.Of(*event.Target);
    target.Shown.Health += event.Amount;
    Sound::Play("heal");
    popups.Add(target.Fighter, "+" + std::to_string(event.Amount), "popup-heal");
    field.AddBurst(target.Chest(), BattleColors::Heal, BurstShape::Glow(1.2f, 3, 0.45f));
    if (strike.Look == AbilityLook::Water)
        field.Effects.Swirl(target.Feet(), 2.4f * target.Size, 0.6f * target.Size);
    // A striker that heals itself is shown as drawing life from the last fighter it hurt. If it
    // has hurt nobody, the first argument is null and Steal draws nothing.
    if (event.Source == event.Target && event.Source == strike.Striker)
        looks.Steal(strike.LastHurt, strike.Striker);
    return HitBeat;
}

float EventPlayback::ShowAwakening(UnitView& unit) {
    const Color color = BattleColors::Of(unit.Fighter);
    Motions::Awaken(field, unit);
    popups.Add(unit.Fighter, "AWAKENED", "popup-awaken");
    Sound::Play("awaken");
    field.AddBurst(unit.Chest(), color, BurstShape::Ring(1, 9, 0.6f));
    field.AddBurst(unit.Chest(), color, BurstShape::Glow(2, 5, 0.5f));
    field.Effects.Awaken(unit.Chest(), unit.Size, color);
    field.Shake(0.12f, 0.3f);
    return AwakenBeat;
}

void EventPlayback::ShowDefeat(UnitView& unit) {
    LosePips(unit);
    Sound::Play("defeated");
    Motions::KnockOut(field, unit);
    // A fallen fighter must not keep the active mark; nobody has it until the next turn starts.
    if (field.Active() == &unit.Fighter)
        field.MarkActive(nullptr);
}

float EventPlayback::ShowRestoring(UnitView& unit, int health) {
    unit.Shown.Shield = 0;
    // The amount is the new health itself, not a gain as in ShowHealing, so it is set and not
    // added. A shield shown before the fall is dropped.
    unit.Shown.Health = health;
    LosePips(unit);
    Motions::StandUp(unit);
    popups.Add(unit.Fighter, UiText::RestoredPopup, "popup-status");
    Sound::Play("heal");
    field.AddBurst(unit.Chest(), BattleColors::Heal, BurstShape::Glow(1.5f, 5, 0.6f));
    field.AddBurst(unit.Chest(), BattleColors::Heal, BurstShape::Ring(0.8f, 4, 0.5f));
    return RestoreBeat;
}

void EventPlayback::ShowEnd(int winner) {
    for (UnitView& unit : field.Units) {
        if (unit.Fighter.Team == winner)
            Motions::Celebrate(unit);
    }
    // Team 0 is the player's side, so its win is reported as won.
    listeners.BattleEnded(winner == 0);
}

} // namespace Quenvarrith
