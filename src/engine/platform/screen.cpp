/*
 * Keeps the last reported metrics and derives the size and safe area from them. A report that
 * changes nothing asks for no redraw.
 */
#include "engine/platform/screen.h"

#include "engine/core/frame_loop.h"

namespace Quenvarrith::Screen {
namespace {

Metrics current;

} // namespace

const Metrics& Current() {
    return current;
}

Vec2 Size() {
    return {current.Width, current.Height};
}

Rect SafeArea() {
    const Vec2 first(current.InsetLeft, current.InsetTop);
    // These insets count from the far edges: a width of 1280 with 80 covered ends at 1200.
    const Vec2 last = Size() - Vec2(current.InsetRight, current.InsetBottom);
    return Rect::FromEdges(first.x, first.y, last.x, last.y);
}

void Report(const Metrics& metrics) {
    if (metrics == current)
        return;
    current = metrics;
    FrameLoop::RequestDraw();
}

} // namespace Quenvarrith::Screen
