/*
 * Lets the engine and the playback take turns: the engine advances or an actor acts, and the loop
 * waits until the resulting events have been shown. Who chooses the action depends on the team,
 * the launch option and the AUTO switch, which can change in the middle of a turn.
 */
#include "view/battle/turn_loop.h"

#include "battle/combat/battle_ai.h"
#include "ui/shell/services/launch_options.h"

namespace Quenvarrith {
namespace {

constexpr float ThinkingSeconds = 0.5f;

} // namespace

TurnLoop::TurnLoop(BattleEngine& engine, EventPlayback& playback, TurnControls& controls, BattleTopBar& top)
    : engine(engine), playback(playback), controls(controls), top(top), playsItself(LaunchOptions::Has("autoPlay")) {}

Routine TurnLoop::Run() {
    engine.Start();
    co_await playback.Play();
    while (true) {
        // Closes the last ability first, so that whatever the start of the next turn brings is not
        // shown as part of it.
        playback.EndStrike();
        const Combatant* actor = engine.AdvanceToNextTurn();
        co_await playback.Play();
        // Checked only after the playback, so the final events are still seen when nobody is left
        // to act.
        if (!actor)
            co_return;
        co_await TakeTurn(*actor);
        co_await playback.Play();
    }
}

Routine TurnLoop::TakeTurn(const Combatant& actor) {
    const bool isComputers = actor.Team != 0 || playsItself;
    if (isComputers || top.AutoIsOn())
        co_await Wait::Seconds(ThinkingSeconds);
    // AUTO may have been switched off meanwhile. It never awakens: that is left to the player.
    if (isComputers || top.AutoIsOn())
        BattleAI::TakeTurn(engine, actor, isComputers);
    else
        co_await PlayerTurn(actor);
}

Routine TurnLoop::PlayerTurn(const Combatant& actor) {
    // AUTO also ends the wait, so switching it on frees a turn that is already waiting for the
    // player.
    const auto answered = [this] { return controls.HasDecision() || top.AutoIsOn(); };
    controls.Open(actor);
    co_await Wait::Until(answered);
    std::optional<PlayerDecision> decision = controls.TakeDecision();

    // Awakening takes no turn: the player decides again, with the awakened kit.
    while (decision && decision->Awaken) {
        engine.Awaken(actor);
        co_await playback.Play();
        controls.Offer(actor);
        top.Order.Refresh(engine);
        co_await Wait::Until(answered);
        decision = controls.TakeDecision();
    }

    controls.Close();
    // No decision means that AUTO cut the wait short. The computer then finishes the turn, even if
    // the player has just awakened the fighter.
    if (decision)
        engine.UseAbility(actor, decision->Ability, decision->Target);
    else
        BattleAI::TakeTurn(engine, actor, false);
}

} // namespace Quenvarrith
