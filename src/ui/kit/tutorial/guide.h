// The guide's layer over every page (the dimming around a hole, the ring and arrow, the speech box and the skip row),
// and how it finds what to point at. Only the tutorial's own files use it.
#pragma once

#include "engine/core/math.h"
#include "engine/toolkit/element_ref.h"
#include "ui/kit/tutorial/tutorial.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

class GameApp;

namespace Tutorial {

using Action = std::function<void()>;

// The layer (guide_layer.cpp).

void KeepApp(GameApp& app, ElementRef root);
GameApp& App();
/// The interface root that KeepApp was given.
ElementRef Root();
Vec2 PanelSize();
/// In the panel's coordinates.
Rect BoundsOf(const ElementRef& element);
/// The interface root is on a panel.
bool Attached();
/// Builds the layer once and brings it over everything else.
void RaiseLayer();

void Say(std::vector<std::string> lines, Action after = {});
/// Without words the speech box stays hidden. The tap action runs once, on the first tap of the element.
void Point(const ElementRef& element, std::optional<std::string> words = {}, Action onTapped = {});
/// Refused while talking.
void Hide();
/// Builds the skip row again, only when what it should hold has changed.
void ShowSkip();
/// Ends speech and pointing at once, for a progress that is no longer the one being guided.
void ForgetGuide();

/// The top left of the skip row: the first corner of the area that meets neither the hole nor the speech box.
Vec2 SkipCorner(const Rect& area, const Rect& hole, std::optional<Rect> speech);

// What the guide may point at (guide_targets.cpp).

/// The first shown element of the name, preferring one inside an open overlay; never one that an overlay covers.
ElementRef Find(std::string_view name);
bool Shown(const ElementRef& element);
/// Reaches more than a little way inside the screen on every side.
bool OnScreen(const ElementRef& element);
/// No battle, a page and no open overlay on it; with `homeOnly`, that page is home.
bool Calm(bool homeOnly);

// The step machine's side of the skip row (tutorial.cpp).

/// A mode introduction waits to be followed up, so "NOT NOW" is offered.
bool FollowingUp();
void NotNow();

} // namespace Tutorial
} // namespace Quenvarrith
