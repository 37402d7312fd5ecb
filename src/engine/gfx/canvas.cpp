/*
 * Manages a frame and its stacks of transforms, clips and opacities. Begin resets each stack to
 * one base entry, and a push adds an entry already combined with the one below, so the top alone
 * describes the current state. End flushes the batches gathered since. IsVisible and PixelsOf read
 * the top entries, so Begin has to come first.
 */
#include "engine/gfx/canvas.h"

#include <cmath>

#include "engine/gfx/canvas_state.h"

namespace Quenvarrith {

Canvas::Canvas() : state(std::make_unique<State>()) {}

Canvas::~Canvas() = default;

void Canvas::Begin(int width, int height, float pixelsPerUnit) {
    Begin(width, height, pixelsPerUnit, {0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void Canvas::Begin(int width, int height, float pixelsPerUnit, const Rect& area) {
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    state->Viewport = screen.Size();
    state->Drawn = area;
    state->Spaces.assign(1, CanvasSpace(Affine::Scaling(Vec2(pixelsPerUnit))));
    // The base clip is the whole screen and not `area`, so that PixelsOf does not depend on what
    // is drawn again.
    state->Clips.assign(1, {screen, {}, screen});
    state->Opacities.assign(1, 1);
    state->Atlas.BeginFrame();
}

void Canvas::End() {
    // Batches are opened with bare texture pointers, so the pictures are let go after the flush.
    state->Batches.Flush(state->Viewport);
    state->Pictures.clear();
}

void Canvas::PushTransform(const Affine& transform) {
    state->Spaces.push_back(CanvasSpace(state->Space().ToPixels * transform));
}

void Canvas::PopTransform() {
    state->Spaces.pop_back();
}

void Canvas::PushClip(const Rect& box, const CornerRadii& radii) {
    State::Clip clip = state->Clips.back();
    if (IsVisible(box)) {
        const CanvasSpace& space = state->Space();
        const RoundedBox shape = space.Snap(box, radii);
        const bool isUpright = space.ToPixels.IsUpright();
        clip.Bounds = clip.Bounds.Intersection(space.ToPixels.Bounds(shape.Box.Inflated(space.Fringe())));
        // Bounds alone describe an upright box with square corners, so an outer rounded shape
        // stays in force.
        if (shape.LargestRadius() > 0 || !isUpright) {
            clip.Shape = Mask::Of(shape, space);
            clip.Core = isUpright ? space.ToPixels.Bounds(shape.Core()) : Rect{};
            clip.Radius = shape.LargestRadius() * space.Scale;
        }
    } else {
        // The empty clip is still pushed, so that its PopClip has an entry to remove.
        clip.Bounds = {};
    }
    state->Clips.push_back(clip);
}

void Canvas::PopClip() {
    state->Clips.pop_back();
}

void Canvas::PushOpacity(float opacity) {
    state->Opacities.push_back(state->Opacities.back() * Clamp01(opacity));
}

void Canvas::PopOpacity() {
    state->Opacities.pop_back();
}

bool Canvas::IsVisible(const Rect& box) const {
    const Affine& toPixels = state->Space().ToPixels;
    return !box.IsEmpty() && state->Opacities.back() > 0 && std::abs(toPixels.Determinant()) > 1e-6f &&
           toPixels.Bounds(box).Intersection(state->Drawn).Overlaps(state->Clips.back().Bounds);
}

Rect Canvas::PixelsOf(const Rect& box) const {
    return state->Space().ToPixels.Bounds(box).Intersection(state->Clips.back().Bounds);
}

} // namespace Quenvarrith
