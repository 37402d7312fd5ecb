// The frame of a page's top bar: a slanted panel at each end, which also widens the back and home buttons' reach.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith::BarFrame {

/// In the bar's coordinates. An edge of 0 or less means that there is no panel on that side.
struct PanelEdges {
    float Left = -1;  ///< The left panel's edge, at the bottom.
    float Right = -1; ///< The right panel's edge, at the top.
    float Slant = 0;
};

/// The left panel ends after `leftEnd` and the right one starts before `rightStart`. Either may be null.
void Apply(ElementRef bar, ElementRef leftEnd, ElementRef rightStart);
PanelEdges Edges(ElementRef bar, ElementRef leftEnd, ElementRef rightStart);

} // namespace Quenvarrith::BarFrame
