// Lists and strips.
#pragma once

#include "engine/toolkit/scroll_view.h"

namespace Quenvarrith::Ui {

/// A vertical view that is springy and that the mouse drags too.
ScrollViewRef List(std::string_view classes = {}, ElementList children = {});
/// The same sideways, with arrows at the edges beyond which there is more.
ScrollViewRef Strip(std::string_view classes = {}, ElementList children = {});

ScrollViewRef Springy(ScrollViewRef view);

/// Edge arrows for an area that scrolls sideways, given the room before and after what it shows.
void MoreHints(ElementRef area, std::function<float()> before, std::function<float()> after);
void MoreHints(ScrollViewRef strip);

/// Has the strip start where the last one of this name was left. It takes the strip's `OnScroll`.
void KeepPlace(ScrollViewRef strip, std::string name);
/// Unless the item is wholly in view, scrolls it to the top, less the gap. Needs a laid-out list.
void ScrollToTop(ScrollViewRef list, ElementRef item, float gap);

} // namespace Quenvarrith::Ui
