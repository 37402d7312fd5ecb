// What the squad picker is made of: the pool's tiles, the spots on the stage and the tool buttons.
#pragma once

#include "ui/kit/buttons.h"

namespace Quenvarrith {

class SquadDraft;
struct CharacterDefinition;

namespace SquadPieces {

ElementRef PoolTile(const SquadDraft& draft, const CharacterDefinition& fighter, Ui::Action tap);
ElementRef Spot(const SquadDraft& draft, const CharacterDefinition& member, Ui::Action tap);
ElementRef EmptySpot();

ElementRef TeamsTool(Ui::Action tap);
ElementRef SaveTool(Ui::Action tap);

} // namespace SquadPieces
} // namespace Quenvarrith
