// The guide that leads a new player through the first battles and introduces each mode.
#pragma once

#include "engine/toolkit/element_ref.h"
#include "ui/shell/services/lineup.h"

namespace Quenvarrith {

class GameApp;

namespace Tutorial {

// Steps of the progress's tutorial step.
inline constexpr int Opening = 0;
inline constexpr int Daily = 4;
inline constexpr int Summon = 5;
inline constexpr int Wrap = 6;
inline constexpr int Done = 100;

inline constexpr int OpeningLevel = 45;
inline constexpr int OpeningFoeLevel = 30;
/// A summon step needs at least this many stones, or it is passed over.
inline constexpr int StonesForSummon = 10;

/// The two sides of the opening battle.
extern const FighterIds OpeningSquad;
extern const FighterIds OpeningFoes;

/// Keeps the application and the interface root, and looks at the screen from now on.
void Start(GameApp& app, ElementRef root);
/// Nothing is shown before the first page is.
void Begin();
/// The player has not finished or skipped the first steps. A step past the closing lines counts as finished.
bool Running();
/// Moves the progress on to the step; the rules refuse a step that is not ahead.
void Advance(int step);
/// The guide speaks over the whole screen, and covers the bottom of the page.
bool Talking();

} // namespace Tutorial
} // namespace Quenvarrith
