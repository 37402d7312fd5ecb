// What floats over the page: overlays and tips. They lie on the root, so `Guard` a callback that reaches into a page.
#pragma once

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

} // namespace Quenvarrith::Ui
