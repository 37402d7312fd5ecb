// What a finger can tap on the screen, and how a report names it, for the tests that tap their way around the game.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string>
#include <vector>

namespace Quenvarrith::Testing {

class TestClient;

bool IsButtonOn(const Element& element);
/// Buttons, and the items of the rows that glide under the finger, which take taps of their own.
bool IsTappable(const Element& element);
/// Its text in quotes, else its name after '#', else its classes after '.'.
std::string Describe(const ElementRef& element);
/// What lies over the page on the root: overlays and tips, but not the splash, the guide or a passing toast.
std::vector<ElementRef> OpenOverlays(const TestClient& client);

} // namespace Quenvarrith::Testing
