// Looks over the screen for what a player would stumble on.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string>
#include <vector>

namespace Quenvarrith::Testing {

class TestClient;

/// One line for each missing resource, text that is cut off or leaves the screen, raw markup, and enabled button that
/// a tap would miss. A stranger's plain text may end in an ellipsis, and an overlay may cover the page under it.
std::vector<std::string> Audit(const TestClient& client);

/// Whether the element shows, all of it, inside the screen and everything that clips it, lists as they stand now.
bool IsSeenWhole(const ElementRef& element);
/// Whether all of the element's box lies inside the other's, give or take a label's overhang.
bool LiesWithin(const ElementRef& element, const ElementRef& outer);

} // namespace Quenvarrith::Testing
