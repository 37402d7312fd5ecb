// The estimate of the coming turns, worked out on copies.
#include "battle/combat/battle_engine.h"

#include <limits>

namespace Quenvarrith {
namespace {

/// The parts of a fighter that the mere passing of turns changes.
struct Projection {
    const Combatant* Fighter;
    float TurnMeter;
    std::vector<int> Energy;
    StatusList Statuses;
    int AwakenedTurnsLeft;

    // Uses the projected statuses, so a Slow that runs out during the forecast stops counting.
    float Speed() const { return Fighter->SpeedWith(Statuses, AwakenedTurnsLeft > 0); }
};

/// Fills the meters and begins the next turn. A tie goes to the earlier fighter, as nothing may be drawn.
Projection* BeginNextTurn(std::vector<Projection>& living) {
    Projection* next = nullptr;
    float time = std::numeric_limits<float>::max();
    for (Projection& fighter : living) {
        // At meter 400 and speed 100 the wait is 6; at meter 700 and speed 60 it is 5, so the
        // second fighter acts and the first rises to 900. A fighter with speed 0 and an unfilled
        // meter waits infinitely and is not chosen.
        const float wait = (BattleEngine::TurnMeterFull - fighter.TurnMeter) / fighter.Speed();
        if (wait < time) {
            time = wait;
            next = &fighter;
        }
    }
    if (!next)
        return nullptr;
    for (Projection& fighter : living)
        fighter.TurnMeter += time * fighter.Speed();
    next->TurnMeter = 0;
    // Each turn begun brings one energy to every ability, up to its cost.
    for (int i = 0; i < next->Fighter->AbilityCount(); ++i)
        next->Energy[i] = std::min(SaturatingAdd(next->Energy[i], 1), next->Fighter->EnergyCost(i));
    return next;
}

// Guesses that the fighter spends its last ready Ultimate, or else its first ready Special. With
// both ready, only the Ultimate's energy drops to 0 and the Special stays ready for the next turn.
// A stunned fighter still shows what is ready but spends nothing.
TurnForecast PlayTurn(Projection& actor) {
    const Combatant& fighter = *actor.Fighter;
    TurnForecast turn{.Fighter = &fighter, .Stunned = actor.Statuses.Has(StatusType::Stun)};
    const bool blocked = actor.Statuses.Has(StatusType::AbilityBlock);
    int expected = -1;
    for (int i = 0; !blocked && i < fighter.AbilityCount(); ++i) {
        if (actor.Energy[i] < fighter.EnergyCost(i))
            continue;
        const AbilitySlot slot = fighter.Definition.Abilities[i].Slot;
        turn.UltimateReady |= slot == AbilitySlot::Ultimate;
        turn.SpecialReady |= slot == AbilitySlot::Special;
        if (slot == AbilitySlot::Ultimate || (slot == AbilitySlot::Special && expected < 0))
            expected = i;
    }
    if (expected >= 0 && !turn.Stunned)
        actor.Energy[expected] = 0;
    // Comes after the statuses were read, so one that ends with this turn still shapes it. The
    // empty callback means that no expiry is announced.
    actor.Statuses.CountDown([](StatusType) {});
    actor.AwakenedTurnsLeft = std::max(0, actor.AwakenedTurnsLeft - 1);
    return turn;
}

} // namespace

std::vector<TurnForecast> BattleEngine::PredictTurns(int count) const {
    std::vector<TurnForecast> turns;
    if (winner || count <= 0)
        return turns;
    std::vector<Projection> living;
    for (const Combatant& fighter : combatants) {
        if (!fighter.IsAlive())
            continue;
        living.push_back({&fighter, fighter.TurnMeter, fighter.Energy, fighter.Effects, fighter.AwakenedTurnsLeft});
        // The open turn has already begun, so it is played without BeginNextTurn, which would
        // grant energy a second time. At most one fighter is current, so its turn is the first
        // entry.
        if (&fighter == current)
            turns.push_back(PlayTurn(living.back()));
    }
    while (static_cast<int>(turns.size()) < count) {
        Projection* next = BeginNextTurn(living);
        // With nobody able to fill a meter, the list stays shorter than asked.
        if (!next)
            break;
        turns.push_back(PlayTurn(*next));
    }
    return turns;
}

} // namespace Quenvarrith
