// Drives a page from the command line, for checking it without a hand on the mouse.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith::Ui {

/// Taps the targets of the launch option "testTap" ("btn-back,home-mode:2"), "testTapDelay" milliseconds apart.
void TestTap(ElementRef page);

} // namespace Quenvarrith::Ui
