// Draws a laid-out tree into a canvas.
#pragma once

#include "engine/gfx/canvas.h"

namespace Quenvarrith {

struct ComputedStyle;
struct ElementState;

void DrawTree(ElementState& root, Canvas& canvas);

TextFormat TextFormatOf(const ComputedStyle& style);
TextPaint TextPaintOf(const ComputedStyle& style);

} // namespace Quenvarrith
