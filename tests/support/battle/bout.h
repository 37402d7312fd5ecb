// A small battle for rule tests: plain fighters, no squad bonuses, and turns handed to whoever the test names.
#pragma once

#include "battle/combat/battle_engine.h"
#include "support/battle/sample_fighters.h"

#include <ostream>
#include <vector>

namespace Quenvarrith::Testing {

// Short names for the rule tests' tables of effects and events.
using Event = BattleEventKind;
using Kind = EffectKind;
using Status = StatusType;
using To = EffectTarget;
using E = AbilityEffect;

/// 1000 health, 100 damage, no armor and no crits, of a race that changes none of that.
CharacterDefinition Fighter(std::vector<AbilityEffect> basic = {AbilityEffect::Damage(1)},
                            std::vector<AbilityEffect> passive = {});

CharacterDefinition With(bool CharacterDefinition::*rule, CharacterDefinition fighter);

/// One event by fighter indices, -1 for none.
struct Seen {
    /// In an expectation, a source that any will match.
    static constexpr int AnySource = -2;

    BattleEventKind Kind;
    int Target = -1;
    int Amount = 0;
    int Source = AnySource;

    bool operator==(const Seen& other) const {
        const bool sources = Source == AnySource || other.Source == AnySource || Source == other.Source;
        return Kind == other.Kind && Target == other.Target && Amount == other.Amount && sources;
    }
};

void PrintTo(const Seen& seen, std::ostream* out);

using Story = std::vector<Seen>;

/// A battle without squad bonuses whose state a test may set, and whose turns it hands out.
struct Bout {
    BattleEngine Engine;
    Story Events;
    /// The same events whole, for what a `Seen` leaves out.
    std::vector<BattleEvent> Log;

    Bout(std::vector<CharacterDefinition> a, std::vector<CharacterDefinition> b, const CarriedState& carried = {},
         int seed = 1);

    Combatant& operator[](int index) { return const_cast<Combatant&>(Engine.Combatants()[index]); }
    void Give(int index, StatusType status, int turns = 2) { (*this)[index].Effects.Extend(status, turns, false); }

    const Combatant* TurnOf(int index);
    /// What follows the AbilityUsed of one move.
    Story Use(int actor, int target, int ability = 0);
};

} // namespace Quenvarrith::Testing
