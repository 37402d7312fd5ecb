// The surface that the game is drawn on, in real pixels.
#pragma once

#include "engine/core/math.h"

namespace Quenvarrith::Screen {

struct Metrics {
    int Width = 1280;
    int Height = 720;
    /// 0 when the device does not say.
    float Dpi = 0;
    /// What a notch or a system bar covers at each edge.
    int InsetLeft = 0, InsetTop = 0, InsetRight = 0, InsetBottom = 0;
    bool FullScreen = false;
    /// The whole display, of which a window may fill only a part.
    int DisplayWidth = 1280;
    int DisplayHeight = 720;

    bool operator==(const Metrics&) const = default;
};

const Metrics& Current();
Vec2 Size();
Rect SafeArea();

/// The window reports here; so does a test that has no window.
void Report(const Metrics& metrics);

} // namespace Quenvarrith::Screen
