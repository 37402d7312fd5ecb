// One battle between two squads. The server replays it from the seed and the choices, so every bit of it is protocol.
#pragma once

#include "battle/combat/battle_event.h"
#include "battle/combat/combatant.h"
#include "battle/support/seeded_random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quenvarrith {

/// What team 0 brings from an earlier fight, by squad position. A missing entry leaves that fighter fresh.
struct CarriedState {
    std::vector<float> Health; ///< Shares of the maximum.
    std::vector<std::vector<int>> Energy;
    std::vector<float> Awakening;
};

/// Which sides get their bonds and kinships.
struct BonusSwitches {
    bool TeamA = true;
    bool TeamB = true;
};

struct TurnForecast {
    const Combatant* Fighter = nullptr;
    bool SpecialReady = false;
    bool UltimateReady = false;
    bool Stunned = false;
};

/// Add listeners and `Start`; then, for each fighter that `AdvanceToNextTurn` hands out, perhaps `Awaken` and always
/// `UseAbility`. Team 0 is the player's. Fighters and abilities keep their addresses as long as the engine lives.
class BattleEngine {
public:
    static constexpr float TurnMeterFull = 1000;
    static constexpr int StartingTurnMeterMax = 150;
    static constexpr float ArmorScale = 1000;
    static constexpr float TickFraction = 0.1f;
    static constexpr int SuddenDeathTurn = 200;
    static constexpr float SuddenDeathRamp = 0.1f;
    static constexpr int AwakenedTurns = 3;
    static constexpr float AwakeningPerAction = 20;
    static constexpr float AwakeningPerHealthLost = 40;
    static constexpr float ThornsReflect = 0.3f;
    static constexpr float LeechShare = 0.5f;
    static constexpr float ChallengeDamage = 0.3f;
    static constexpr int ChallengeEnergy = 1;
    static constexpr float VictoryHeal = 0.1f;
    static constexpr float VictoryMeter = 0.5f;
    static constexpr int ComboMax = 5;
    static constexpr int MaxResistChance = 90;
    /// Passives that set each other off more often than this in one go throw InvalidOperation.
    static constexpr int MaxReactionResolutions = 10000;

    /// Throws InvalidOperation for a squad that is empty or larger than MaxTeamSize.
    BattleEngine(std::vector<CharacterDefinition> teamA, std::vector<CharacterDefinition> teamB, int seed,
                 const CarriedState& carried = {}, BonusSwitches bonuses = {});
    BattleEngine(const BattleEngine&) = delete;
    BattleEngine& operator=(const BattleEngine&) = delete;

    BattleListeners OnEvent;

    /// Team 0 and then team 1, each in squad order, the fallen included.
    const std::vector<Combatant>& Combatants() const { return combatants; }
    std::span<const Combatant> Side(int team) const { return sides[team]; }
    std::optional<int> Winner() const { return winner; }
    /// The fighter whose choice is awaited, or null between turns.
    const Combatant* Current() const { return current; }
    /// Team 0's moves so far, packed by BattleReplay::Choice.
    const std::vector<int>& Choices() const { return choices; }
    int ComboOf(int team) const { return combo[team]; }

    /// Runs the passives of the battle's start.
    void Start();
    /// The next fighter able to act, or null once there is a winner.
    const Combatant* AdvanceToNextTurn();

    // A move that is not allowed throws InvalidOperation and changes nothing.
    bool CanAwaken(const Combatant& fighter) const;
    void Awaken(const Combatant& fighter);
    void UseAbility(const Combatant& fighter, int abilityIndex, const Combatant* target);

    FighterList GetValidTargets(const Combatant& fighter, const AbilityDefinition& ability) const;
    /// Whether the ability puts Challenged on its chosen target.
    static bool Challenges(const AbilityDefinition& ability);
    /// The fighter's living allies of its own faction.
    FighterList TeamAllies(const Combatant& fighter) const;

    /// An estimate of the coming turns, the open one first. It knows nothing of what they will do.
    std::vector<TurnForecast> PredictTurns(int count) const;

private:
    struct QueuedReaction {
        Combatant* Actor;
        Combatant* Chosen;
        Reaction Kind;
    };
    struct Hit {
        int Amount = 0;
        bool Crit = false;
        bool Reflected = false;
    };
    struct Resolution;
    using FighterQueue = FixedList<Combatant*, 2 * MaxTeamSize>;

    Combatant& Mutable(const Combatant& fighter) { return combatants[fighter.Index]; }
    void Emit(const BattleEvent& event) const { OnEvent.Notify(event); }
    /// A random position in a list.
    std::size_t Pick(std::size_t count) { return random.Next(static_cast<int>(count)); }

    // battle_engine.cpp
    void Enlist(std::vector<CharacterDefinition> squad, int team, bool bonuses);
    void Carry(const CarriedState& carried);
    Combatant* FillTurnMeters();
    void BeginTurn(Combatant& fighter);
    void EndTurn(Combatant& fighter);

    // targeting.cpp
    FighterList Living(int team) const;
    FighterList Recipients(const Combatant& actor, EffectTarget target, const Combatant* chosen) const;

    // resolution.cpp
    void Resolve(Combatant& actor, const AbilityDefinition& ability, Combatant* chosen, EffectWhen trigger);
    bool Applies(const Resolution& resolution, const AbilityEffect& effect) const;
    bool ResolveEffect(Resolution& resolution, const AbilityEffect& effect);
    void Affect(Resolution& resolution, const AbilityEffect& effect, Combatant& recipient, float perAlly);
    void Settle(const Resolution& resolution);

    // damage.cpp
    int Attack(Combatant& attacker, Combatant& target, float multiplier);
    Hit RollHit(const Combatant& attacker, const Combatant& target, float multiplier);
    void ReflectThorns(Combatant& holder, Combatant& attacker, int amount);
    void TakeDamage(Combatant* source, Combatant& target, Hit hit);
    void KnockOut(Combatant* source, Combatant& target);
    void Victory(Combatant& duelist, int enemyTeam);

    // recovery.cpp
    void Heal(const Combatant* source, Combatant& target, int amount);
    void GiveShield(const Combatant& source, Combatant& target, int amount);
    void Restore(const Combatant& actor, float share);

    // statuses.cpp
    void ApplyStatus(const Combatant& source, Combatant& target, const AbilityEffect& effect, float extraChance);
    bool Resists(const Combatant& source, const Combatant& target, StatusType status);
    void MoveChallengeTo(const Combatant& source, Combatant& target);
    bool StealBuffs(Combatant& actor, Combatant& target);
    void RemoveBuff(const Combatant& actor, Combatant& target, float chance);
    void Cleanse(const Combatant& source, Combatant& target, int count);

    // gauges.cpp
    static void GainAwakening(Combatant& fighter, float amount);
    bool DrainAwakening(Combatant& actor, Combatant& target, float amount);
    void GainEnergy(const Combatant& source, Combatant& target, int amount);
    void MoveTurnMeter(const Combatant& source, Combatant& target, float share);
    void GiveGrit(const Combatant& source, Combatant& target, int amount);
    void GiveHunger(const Combatant& source, Combatant& target, int amount);
    void ChangeCombo(const Combatant& source, int amount);

    // reactions.cpp
    void CallAssists(const Combatant& actor, Combatant& target, int count);
    void QueueCounter(Combatant& holder, Combatant& attacker);
    bool IsQueued(const Combatant& fighter, Reaction kind) const;
    void RunReactions();
    void RunBelowHalf();
    void RunChallenged();
    void React(const QueuedReaction& reaction);
    void RunCounterPassives(Combatant& counterAttacker);
    void RunPassives(Combatant& owner, Combatant* chosen, EffectWhen trigger);
    void ResolveInReaction(Combatant& actor, const AbilityDefinition& ability, Combatant* chosen, EffectWhen trigger);

    std::vector<Combatant> combatants;
    std::array<std::span<Combatant>, 2> sides;
    std::optional<int> winner;
    Combatant* current = nullptr;
    Combatant* starting = nullptr; ///< The fighter whose turn is about to be handed out.
    std::vector<int> choices;
    bool awakenedThisTurn = false;
    SeededRandom random;
    std::int64_t turnCount = 0;
    int knockouts = 0; ///< By an enemy.
    std::array<int, 2> combo{};

    bool reacting = false;
    int reactionResolutions = 0;
    FixedList<QueuedReaction, 4 * MaxTeamSize> reactions; ///< At most an assist and a counterattack for each fighter.
    FighterQueue belowHalf;
    FighterQueue challengedNow;
};

} // namespace Quenvarrith
