/*
 * Rebuilds a battle on a fresh engine: Run starts it, then each turn of team 0 takes the next
 * recorded choice, while the other side's turns go to the AI. The engine draws from the seed, so
 * the same squads, seed, carried state and choices are needed to reach the same end. An
 * InvalidOperation thrown on the way becomes a null result, which a caller must test for before
 * reading Health, Energy or Awakening. Those three give their values in the form that CarriedState
 * takes.
 */
#include "battle/combat/battle_replay.h"

#include "battle/combat/battle_ai.h"
#include "battle/support/errors.h"

namespace Quenvarrith::BattleReplay {
namespace {

// A choice of 1074 is 1024 + 3 * 16 + 2: awakened, target index 2, ability 2. Unpack can yield
// target indexes up to 62 whatever the size of the battle, so the upper bound has to be checked
// here before indexing.
void PlayChoice(BattleEngine& engine, const Combatant& fighter, int choice) {
    const std::vector<Combatant>& fighters = engine.Combatants();
    const std::optional<Move> move = Unpack(choice);
    if (!move || move->TargetIndex >= static_cast<int>(fighters.size()))
        throw InvalidOperation("The choice is not a move.");
    // Must precede UseAbility, because an awakened fighter uses the awakened form of its ability.
    if (move->Awakened)
        engine.Awaken(fighter);
    engine.UseAbility(fighter, move->Ability, move->TargetIndex < 0 ? nullptr : &fighters[move->TargetIndex]);
}

/// Choices left over when the battle ends are ignored.
void PlayChoices(BattleEngine& engine, const std::vector<int>& choices) {
    auto choice = choices.begin();
    // Enemy turns consume no choice. If the choices run out on a turn of team 0, the battle stays
    // open and has no winner.
    while (const Combatant* fighter = engine.AdvanceToNextTurn()) {
        if (fighter->Team != 0)
            BattleAI::TakeTurn(engine, *fighter, true);
        else if (choice != choices.end())
            PlayChoice(engine, *fighter, *choice++);
        else
            return;
    }
}

template <class Read>
auto OfPlayerTeam(const BattleEngine& engine, Read read) {
    std::vector<std::invoke_result_t<Read, const Combatant&>> values;
    for (const Combatant& fighter : engine.Side(0))
        values.push_back(read(fighter));
    return values;
}

} // namespace

std::unique_ptr<BattleEngine> Run(std::optional<std::vector<CharacterDefinition>> squad,
                                  std::vector<CharacterDefinition> enemies, int seed, const std::vector<int>& choices,
                                  const CarriedState& carried) {
    if (!squad)
        return nullptr;
    try {
        auto engine = std::make_unique<BattleEngine>(std::move(*squad), std::move(enemies), seed, carried);
        engine->Start();
        PlayChoices(*engine, choices);
        return engine;
    } catch (const InvalidOperation&) {
        return nullptr;
    }
}

bool Won(const BattleEngine* engine) {
    // An empty Winner compares unequal to 0, so an unfinished battle is not won.
    return engine && engine->Winner() == 0;
}

std::vector<float> Health(const BattleEngine& engine) {
    return OfPlayerTeam(engine,
                        [](const Combatant& fighter) { return fighter.IsAlive() ? fighter.HealthFraction() : 0; });
}

std::vector<std::vector<int>> Energy(const BattleEngine& engine) {
    return OfPlayerTeam(engine, [](const Combatant& fighter) { return fighter.Energy; });
}

std::vector<float> Awakening(const BattleEngine& engine) {
    return OfPlayerTeam(engine, [](const Combatant& fighter) { return fighter.Awakening; });
}

int NextSeed(int seed) {
    // The finalising mix of MurmurHash3, after a step of the golden ratio.
    std::uint32_t hash = static_cast<std::uint32_t>(seed) + 0x9E3779B9u;
    hash = (hash ^ (hash >> 16)) * 0x85EBCA6Bu;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE35u;
    // Clearing the top bit keeps the result from being negative. The steps above use unsigned
    // numbers, whose overflow wraps by definition.
    return static_cast<int>((hash ^ (hash >> 16)) & 0x7FFFFFFFu);
}

} // namespace Quenvarrith::BattleReplay
