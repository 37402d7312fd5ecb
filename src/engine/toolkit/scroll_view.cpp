/*
 * Turns drags, flings, wheel notches and calls into one offset, and shows it by translating the
 * content inside the viewport. Once the view is attached the offset changes through MoveTo, which
 * keeps translation, thumb and callback in step. Press, Follow and Release share `drag`; Release
 * leaves a velocity, which Coast wears down until it calls Halt. Refit answers new geometry and
 * brings a resting view back between its ends.
 */
#include "engine/toolkit/scroll_view.h"

#include "engine/core/time.h"
#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/detail/panel_state.h"

namespace Quenvarrith {
namespace {

/// The most that a drag stretches past an end, as a share of the viewport.
constexpr float MaxStretch = 0.25f;
// The share of a pull past an end that counts, before the curve in Follow flattens it further.
constexpr float StretchResistance = 0.5f;
/// In units a second; slower motion stops.
constexpr float RestSpeed = 10;
/// A pointer that has rested for this many seconds flings nothing.
constexpr double FlingWindow = 0.08;
/// A press on content that moves faster than this only stops it.
constexpr float CatchSpeed = 100;
constexpr float MinThumbLength = 24;

} // namespace

ScrollView::ScrollView(ScrollAxis axis, std::string_view classes) : Element(classes), axis(axis) {
    const bool vertical = axis == ScrollAxis::Vertical;
    AddClass(vertical ? "scroll-vertical" : "scroll-horizontal");
    content = Make(vertical ? "scroll-content" : "scroll-content scroll-content-row");
    viewport = Add(Make(vertical ? "scroll-viewport" : "scroll-viewport scroll-viewport-row", {content}));
    // From here on Add fills the content, so the viewport has to be in place first.
    SetContentHolder(*content);

    coasting = Every(0, [this] { Coast(); });
    coasting.Pause();
    content->OnGeometry([this] { Refit(); });
    viewport->OnGeometry([this] { Refit(); });
    On(
        EventType::PointerDown, [this](Event& event) { Press(event); }, EventPhase::TrickleDown);
    On(
        EventType::PointerMove, [this](Event& event) { Follow(event); }, EventPhase::TrickleDown);
    for (EventType end : {EventType::PointerUp, EventType::PointerCancel, EventType::CaptureLost})
        On(
            end, [this](Event& event) { Release(event); }, EventPhase::TrickleDown);
    // A drag left moving would make Press refuse every later press.
    On(EventType::Detach, [this] { drag.reset(); });
    On(EventType::Wheel, [this](Event& event) { Wheel(event); });
}

void ScrollView::AddFixed(const ElementRef& child) {
    SetContentHolder(*this);
    Add(child);
    SetContentHolder(*content);
}

void ScrollView::ShowScrollBar() {
    if (thumb)
        return;
    thumb = Make("scroll-thumb");
    thumb->SetPickable(false);
    AddFixed(thumb);
    PlaceThumb();
}

float ScrollView::MaxOffset() const {
    const Rect& inner = content->Layout();
    // Content that ends at 1000 in a viewport of 400 gives 600. A sliver from rounding counts as
    // nothing to scroll.
    const float beyond = Along({inner.Right(), inner.Bottom()}) - Along(viewport->Layout().Size());
    return beyond > 0.01f ? beyond : 0;
}

void ScrollView::SetOffset(float wanted) {
    if (std::isnan(wanted))
        return;
    Halt();
    if (!IsAttached()) {
        // Kept unclamped, as there is no layout to measure yet; Refit clamps it later, even the
        // huge value from ScrollToEnd.
        offset = wanted;
        return;
    }
    // Lets MaxOffset count children that were added a moment ago.
    GetPanel()->Layout();
    MoveTo(std::clamp(wanted, 0.0f, MaxOffset()));
}

void ScrollView::ScrollToEnd() {
    SetOffset(std::numeric_limits<float>::max());
}

void ScrollView::ScrollTo(const ElementRef& item) {
    if (!IsAttached()) {
        Schedule([this, item] { ScrollTo(item); });
        return;
    }
    GetPanel()->Layout();
    // Adds up the layouts, so that an item's entrance animation does not count.
    float start = 0;
    // Running out of parents means that the item is not inside the viewport, and nothing scrolls.
    for (ElementRef element = item; element != viewport; element = element->Parent()) {
        if (!element)
            return;
        start += Along(element->Layout().Position());
    }
    const float shownWhole = start + Along(item->Layout().Size()) - Along(viewport->Layout().Size());
    // With a viewport of 400 and an item from 500 to 560, offset 0 becomes 160 and offset 600
    // becomes 500. An item longer than the viewport never scrolls past its start.
    SetOffset(std::min(start, std::max(offset, shownWhole)));
}

float ScrollView::Overshoot() const {
    return offset - std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::MoveTo(float to) {
    const bool moved = std::exchange(offset, to) != to;
    content->Style().Translate(axis == ScrollAxis::Vertical ? 0 : -offset, axis == ScrollAxis::Vertical ? -offset : 0);
    PlaceThumb();
    if (moved && scrolled)
        scrolled(offset);
}

void ScrollView::Halt() {
    velocity = 0;
    coasting.Pause();
}

void ScrollView::Refit() {
    const bool inMotion = (drag && drag->Moving) || coasting.IsRunning();
    // A moving view may be stretched past an end, and clamping it here would cut the spring short.
    if (Internals().DisplayedInTree) // A hidden view has no size, and keeps its place.
        MoveTo(inMotion ? offset : std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::PlaceThumb() {
    if (!thumb)
        return;
    const float limit = MaxOffset();
    thumb->SetDisplayed(limit > 0);
    if (limit <= 0)
        return;
    const float view = Along(viewport->Layout().Size());
    // A viewport of 400 with 1200 more to scroll gives a thumb of 400 * 400 / 1600 = 100. Clamp01
    // below keeps it in place during a stretch.
    const float length = std::max(MinThumbLength, view * view / (view + limit));
    const float start = Along(viewport->Layout().Position()) + (view - length) * Clamp01(offset / limit);
    if (axis == ScrollAxis::Vertical)
        thumb->Style().Top(start).Height(length);
    else
        thumb->Style().Left(start).Width(length);
}

void ScrollView::Press(const Event& event) {
    if (!IsAttached() || (drag && drag->Moving) || !(event.IsTouch() || DragsWithMouse))
        return;
    // Read before Halt, which clears the velocity. A catch starts out as a moving drag and cancels
    // the click, so that stopping a fling presses nothing.
    const bool catches = std::abs(velocity) > CatchSpeed;
    Halt();
    drag = Drag{event.PointerId, event.Position, offset, catches, Time::Real(), offset};
    if (catches) {
        CapturePointer(event.PointerId);
        GetPanel()->Internals().Input.CancelClick(event.PointerId);
    }
}

void ScrollView::Follow(const Event& event) {
    if (!drag || drag->PointerId != event.PointerId)
        return;
    const float travel = Along(event.Position - drag->Start);
    if (!drag->Moving) {
        // A slider or another view may have taken the pointer first.
        if (std::abs(travel) <= DragSlop || GetPanel()->Internals().Input.Capture(event.PointerId))
            return;
        drag->Moving = true;
        CapturePointer(event.PointerId);
    }

    const float wanted = drag->StartOffset - travel;
    const float inside = std::clamp(wanted, 0.0f, MaxOffset());
    const float room = Elasticity > 0 ? MaxStretch * Along(viewport->Layout().Size()) : 0;
    const float pull = StretchResistance * (wanted - inside);
    // Nears `room` but never reaches it: with a room of 100, dragging 200 too far gives a pull of
    // 100 and a stretch of 50. The floor of 1 avoids 0 / 0 when there is neither room nor pull.
    const float to = inside + pull * room / std::max(room + std::abs(pull), 1.0f);
    // Several moves may arrive at the same instant; those add no speed sample, which would divide
    // by zero.
    if (const double elapsed = Time::Real() - drag->SampleTime; elapsed > 0) {
        velocity = Lerp(velocity, (to - drag->SampleOffset) / static_cast<float>(elapsed), 0.6f);
        drag->SampleTime = Time::Real();
        drag->SampleOffset = to;
    }
    MoveTo(to);
}

void ScrollView::Release(const Event& event) {
    if (!drag || drag->PointerId != event.PointerId)
        return;
    if (event.Type != EventType::PointerUp || Time::Real() - drag->SampleTime > FlingWindow)
        velocity = 0;
    drag.reset();
    // Resumes even without speed, so that a stretch relaxes; Coast halts itself when nothing is
    // left to do.
    coasting.Resume();
}

void ScrollView::Wheel(Event& event) {
    // Leaves the event to an outer view when this one has nothing to scroll.
    if (MaxOffset() <= 0)
        return;
    // Most mice have only the one wheel, so a row takes both directions.
    const float notches = event.WheelDelta.y + (axis == ScrollAxis::Horizontal ? event.WheelDelta.x : 0);
    SetOffset(offset + notches * WheelStep);
    event.StopPropagation();
}

void ScrollView::Coast() {
    const float seconds = Time::RealDelta();
    const float over = Overshoot();
    if (over != 0 && Elasticity > 0) {
        // The exact step of a critically damped spring, which is stable however long the frame.
        const float rate = 2 / Elasticity;
        const float drift = (velocity + rate * over) * seconds;
        const float decay = std::exp(-rate * seconds);
        velocity = (velocity - rate * drift) * decay;
        MoveTo(offset - over + (over + drift) * decay);
    } else {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
        // 135 after a second, in however many steps.
        velocity *= std::pow(DecelerationRate, seconds);
        MoveTo(offset + velocity * seconds);
    }
    const float beyond = std::abs(Overshoot());
    // Without elasticity the first step past an end stops there; otherwise the view must be both
    // slow and within half a unit. The last move lands exactly on the end.
    if ((beyond > 0 && Elasticity <= 0) || (beyond < 0.5f && std::abs(velocity) < RestSpeed)) {
        Halt();
        MoveTo(offset - Overshoot());
    }
}

} // namespace Quenvarrith
