// Hashes a fixed set of battles into one number, which must be the same from every compiler. See docs/desync.md.
#include "battle/combat/battle_ai.h"
#include "battle/combat/event_numbers.h"
#include "support/battle/sample_fighters.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

using namespace Quenvarrith;

constexpr std::uint64_t ExpectedSignature = 0xf733546755868341;
constexpr int Battles = 1000;

/// FNV-1a, a word at a time.
struct Signature {
    std::uint64_t Value = 0xcbf29ce484222325;

    void Add(int number) { Value = (Value ^ static_cast<std::uint32_t>(number)) * 0x100000001b3; }
    void Add(float number) {
        int bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        Add(bits);
    }
};

void AddBattle(Signature& signature, int seed) {
    const Testing::Matchup matchup = Testing::SampleMatchup(seed, 1 + seed % MaxSquadSize);
    BattleEngine engine(matchup.Squad, matchup.Enemies, seed);
    engine.OnEvent.Add([&](const BattleEvent& event) {
        for (const int number : EventNumbers(event))
            signature.Add(number);
    });
    engine.Start();
    BattleAI::PlayOut(engine, true);
    for (const int choice : engine.Choices())
        signature.Add(choice);
    // A float that is off by one bit shows here long before it changes an event.
    for (const Combatant& fighter : engine.Combatants()) {
        signature.Add(fighter.TurnMeter);
        signature.Add(fighter.Awakening);
    }
}

} // namespace

int main() {
    Signature signature;
    for (int seed = 0; seed < Battles; ++seed)
        AddBattle(signature, seed);
    std::printf("signature %016" PRIx64 ", expected %016" PRIx64 "\n", signature.Value, ExpectedSignature);
    return signature.Value == ExpectedSignature ? 0 : 1;
}
