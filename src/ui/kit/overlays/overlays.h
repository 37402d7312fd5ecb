// What floats over the page: overlays and tips. They lie on the root, so `Guard` a callback that reaches into a page.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/growth/fighter_progress.h"
#include "ui/kit/buttons.h"

namespace Quenvarrith::Ui {

/// Fades the overlay in on the root. A tap on its backdrop runs `shut`, or without one removes the overlay.
void ShowOverlay(ElementRef overlay, Action shut = {});
/// Adds a layer to the root at once. It goes as soon as its backdrop is pressed.
void ShowLayer(ElementRef layer);
/// Has a tap on the backdrop remove an overlay that its caller adds to a page.
void CloseOnBackdrop(ElementRef overlay);
/// An action that removes the element, if it is still there.
Action Remover(ElementRef element);

/// Opens a small box under the element, or over it where there is no room, in place of the one that is open.
void Tip(ElementRef anchor, std::string title, std::string text, ElementRef action = nullptr);
void CloseTip();

/// Opens the list of the fighters who wear a piece, or any piece of its set.
void GearUsers(GearKind kind, bool wholeSet);
/// Whether the fighter lacks it for its next gear tier.
bool NeedsGear(const CharacterDefinition& fighter, const FighterProgress& progress, GearKind kind, bool wholeSet);

/// Opens the overlay that tells how far a fighter's scales go.
void ScalesProgress(const CharacterDefinition& fighter);
/// What the fighter's unlocking or next rank costs; 0 at the top rank.
int ScalesNeeded(const CharacterDefinition& fighter);

} // namespace Quenvarrith::Ui
