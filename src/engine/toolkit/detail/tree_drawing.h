// Draws a laid-out tree into a canvas.
#pragma once

#include "engine/gfx/canvas.h"

namespace Quenvarrith {

struct ComputedStyle;
struct ElementState;

/// For the window, each element drawn remembers which pixels it covers, so that a change can draw them again.
enum class Destination { Window, Other };

void DrawTree(ElementState& root, Canvas& canvas, Destination destination = Destination::Other);
/// Holds all that the element and those under it draw, in the parent's coordinates. It is remembered until the
/// element asks for a drawing.
const Rect& ExtentOf(ElementState& element);

TextFormat TextFormatOf(const ComputedStyle& style);
TextPaint TextPaintOf(const ComputedStyle& style);

} // namespace Quenvarrith
