// The computer's moves. They follow a fixed rule and draw nothing, so a replay makes the same ones.
#pragma once

#include "battle/combat/battle_engine.h"

namespace Quenvarrith::BattleAI {

/// Plays the open turn: the usable ability of the highest slot, on the weakest target.
void TakeTurn(BattleEngine& engine, const Combatant& fighter, bool mayAwaken);

/// Plays both sides of a started battle to its end. Team 1 always awakens when it can.
void PlayOut(BattleEngine& engine, bool playerMayAwaken);

/// The first candidate with the lowest share of its health, or null.
const Combatant* Weakest(const FighterList& candidates);

} // namespace Quenvarrith::BattleAI
