// Setting a battle up, and the passing of its turns.
#include "battle/combat/battle_engine.h"

#include "battle/combat/squad_bonuses.h"
#include "battle/support/errors.h"

#include <limits>

namespace Quenvarrith {
namespace {

/// Enough for a battle that runs well into sudden death.
constexpr std::size_t ExpectedChoices = 250;

} // namespace

BattleEngine::BattleEngine(std::vector<CharacterDefinition> teamA, std::vector<CharacterDefinition> teamB, int seed,
                           const CarriedState& carried, BonusSwitches bonuses)
    : random(seed) {
    // Room for both squads is needed up front: each side keeps a pointer into this vector, which a
    // reallocation while enlisting the second squad would leave dangling.
    combatants.reserve(teamA.size() + teamB.size());
    choices.reserve(ExpectedChoices);
    Enlist(std::move(teamA), 0, bonuses.TeamA);
    Enlist(std::move(teamB), 1, bonuses.TeamB);
    Carry(carried);
    // One draw for each fighter, team 0 first, so the same seed and squads give the same starting
    // meters.
    for (Combatant& fighter : combatants)
        fighter.TurnMeter = static_cast<float>(random.Next(StartingTurnMeterMax + 1));
}

void BattleEngine::Enlist(std::vector<CharacterDefinition> squad, int team, bool bonuses) {
    if (squad.empty())
        throw InvalidOperation("A battle needs a fighter on each side.");
    // This limit also keeps slots within the standings array below and indices within the speeds
    // array of FillTurnMeters.
    if (squad.size() > MaxTeamSize)
        throw InvalidOperation("A squad is too large for a battle.");

    // Worked out for the whole squad before any fighter is moved out of it, as lineage and kin are
    // judged across all members. Without bonuses the standings keep their defaults.
    std::array<SquadStanding, MaxTeamSize> standings;
    for (std::size_t slot = 0; bonuses && slot < squad.size(); ++slot) {
        const Lineage lineage = squad[slot].Lineage;
        standings[slot] = {Bonds::Strength(lineage, Bonds::LineageCount(squad, lineage)),
                           Bonds::HasKin(squad, squad[slot].Race)};
    }
    // Indices run on across the teams: after a first squad of five, the second gets 5 to 9.
    const int first = static_cast<int>(combatants.size());
    for (int slot = 0; slot < static_cast<int>(squad.size()); ++slot)
        combatants.emplace_back(std::move(squad[slot]), team, slot, first + slot, standings[slot]);
    sides[team] = {combatants.data() + first, squad.size()};
}

// Applies to team 0 only. Lists may be shorter than the squad; fighters and abilities beyond their
// end keep the values they were enlisted with.
void BattleEngine::Carry(const CarriedState& carried) {
    for (Combatant& fighter : sides[0]) {
        const auto slot = static_cast<std::size_t>(fighter.Slot);
        if (slot < carried.Health.size())
            fighter.Health = fighter.EntryHealth(std::clamp(carried.Health[slot], 0.0f, 1.0f));
        if (slot < carried.Energy.size()) {
            const std::vector<int>& energy = carried.Energy[slot];
            // Limits carried energy to between 0 and the ability's cost: 7 against a cost of 4
            // becomes 4, and -2 becomes 0.
            for (int i = 0; i < static_cast<int>(std::min(energy.size(), fighter.Energy.size())); ++i)
                fighter.Energy[i] = std::max(0, std::min(energy[i], fighter.EnergyCost(i)));
        }
        // NaN leaves the gauge as it was; clamp would let it through.
        if (slot < carried.Awakening.size() && !std::isnan(carried.Awakening[slot]))
            fighter.Awakening = std::clamp(carried.Awakening[slot], 0.0f, Combatant::AwakeningFull);
    }
}

// Reactions run once, after the starting passives of both teams have been resolved.
void BattleEngine::Start() {
    for (Combatant& fighter : combatants)
        for (const AbilityDefinition& ability : fighter.Definition.Abilities)
            if (ability.Slot == AbilitySlot::Passive)
                Resolve(fighter, ability, nullptr, EffectWhen::Start);
    RunReactions();
}

// Returns the fighter whose turn is open, or null once there is a winner or nobody is left alive.
// Turns that end in their opening phase or are lost to a stun are dealt with inside the loop.
const Combatant* BattleEngine::AdvanceToNextTurn() {
    while (!winner) {
        Combatant* fighter = FillTurnMeters();
        if (!fighter)
            return nullptr;
        BeginTurn(*fighter);
        // Bleeding or a reaction may have killed the fighter or decided the battle, so the turn is
        // never opened.
        if (!fighter->IsAlive() || winner)
            continue;
        if (!fighter->Has(StatusType::Stun)) {
            current = fighter;
            Emit({.Kind = BattleEventKind::TurnStarted, .Source = fighter});
            return fighter;
        }
        Emit({.Kind = BattleEventKind::TurnSkipped, .Source = fighter});
        // A skipped turn still counts down statuses and awakened turns.
        EndTurn(*fighter);
    }
    return nullptr;
}

Combatant* BattleEngine::FillTurnMeters() {
    std::array<float, 2 * MaxTeamSize> speeds;
    float time = std::numeric_limits<float>::max();
    for (const Combatant& fighter : combatants) {
        if (!fighter.IsAlive())
            continue;
        speeds[fighter.Index] = fighter.EffectiveSpeed();
        // Finds the shortest wait until a meter is full. If full were 100, a meter of 40 at speed
        // 20 would need 3 and one of 70 at speed 15 would need 2; after 2 they stand at 80 and
        // 100.
        time = std::min(time, (TurnMeterFull - fighter.TurnMeter) / speeds[fighter.Index]);
    }

    Combatant* leader = nullptr;
    int tied = 0;
    for (Combatant& fighter : combatants) {
        if (!fighter.IsAlive())
            continue;
        fighter.TurnMeter += time * speeds[fighter.Index];
        // Takes the highest meter rather than testing for a full one, so a rounding error cannot
        // leave the round without a leader.
        if (!leader || fighter.TurnMeter > leader->TurnMeter) {
            leader = &fighter;
            // Ties are settled fairly in one pass: the second tied fighter takes over with chance
            // 1/2 and the third with 1/3, giving each of three an equal chance. Random numbers are
            // drawn only on a tie.
            tied = 1;
        } else if (fighter.TurnMeter == leader->TurnMeter && random.Next(++tied) == 0) {
            leader = &fighter;
        }
    }
    return leader;
}

void BattleEngine::BeginTurn(Combatant& fighter) {
    fighter.TurnMeter = 0;
    ++turnCount;
    for (int i = 0; i < fighter.AbilityCount(); ++i)
        fighter.AddEnergy(i, 1);

    // Marks whose turn is starting while the ticks and their reactions run, and is cleared
    // afterwards.
    starting = &fighter;
    if (fighter.Has(StatusType::Bleed))
        TakeDamage(nullptr, fighter, {.Amount = fighter.HealthShare(TickFraction)});
    // Bleeding comes first, so regeneration cannot save a fighter whom it has just killed.
    if (fighter.IsAlive() && fighter.Has(StatusType::Regen))
        Heal(nullptr, fighter, fighter.HealthShare(TickFraction));
    RunReactions();
    starting = nullptr;
}

void BattleEngine::EndTurn(Combatant& fighter) {
    fighter.Effects.CountDown(
        [&](StatusType type) { Emit({.Kind = BattleEventKind::StatusExpired, .Target = &fighter, .Status = type}); });
    // The count drops only while awakened; going from 1 to 0 ends the state and empties the gauge.
    if (fighter.IsAwakened() && --fighter.AwakenedTurnsLeft == 0) {
        fighter.Awakening = 0;
        Emit({.Kind = BattleEventKind::AwakeningEnded, .Source = &fighter});
    }
}

} // namespace Quenvarrith
