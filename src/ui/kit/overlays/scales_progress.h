// The overlay that shows a fighter's velkor scales against its next rank.
#pragma once

namespace Quenvarrith {

struct CharacterDefinition;

namespace Ui {

/// Opens the overlay that tells how far a fighter's scales go.
void ScalesProgress(const CharacterDefinition& fighter);
/// What the fighter's unlocking or next rank costs; 0 at the top rank.
int ScalesNeeded(const CharacterDefinition& fighter);

} // namespace Ui
} // namespace Quenvarrith
