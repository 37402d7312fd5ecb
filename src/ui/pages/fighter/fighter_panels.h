// The panels that open over the fighter page, for `FighterPage::Show`.
#pragma once

#include "ui/pages/fighter/fighter_page.h"

namespace Quenvarrith::FighterPanels {

/// Picks a level and pays for all the way there. Null when the fighter cannot be trained just now.
ElementRef Train(FighterPage& page);
/// An ability's levels and their price. Without a pick, it shows the next level to learn.
FighterPage::PanelBuilder Ability(int index, std::optional<int> pick = {});
ElementRef Stats(FighterPage& page);

// Where to find things (source_panels.cpp).

FighterPage::PanelBuilder Scrolls(ScrollKind kind);
FighterPage::PanelBuilder Piece(GearPiece piece);
ElementRef Scales(FighterPage& page);

} // namespace Quenvarrith::FighterPanels
