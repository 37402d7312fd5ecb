// The launch option "testProgress": a player a few days into the game, for looking at pages. It is never saved.
#pragma once

#include "ui/shell/services/lineup.h"

namespace Quenvarrith {

class GameContent;
class PlayerProgress;

namespace TestProgress {

/// Further launch options vary it, and switch the store and the chat to their samples.
PlayerProgress Make(const GameContent& content);
/// The ids in the launch option "testTeam"; empty without "testProgress".
FighterIds Team();

} // namespace TestProgress
} // namespace Quenvarrith
