// The builders from which every page is made. Each returns its element and leaves it to the caller to add it; classes
// are one text separated by blanks, and null children are skipped. The looks are in resources/UI.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/label.h"
#include "engine/toolkit/scroll_view.h"
#include "ui/kit/animations.h"
#include "ui/kit/buttons.h"
#include "ui/kit/counters.h"
#include "ui/kit/elements.h"
#include "ui/kit/overlays/overlays.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scrolling.h"
#include "ui/kit/widgets/glyph.h"
