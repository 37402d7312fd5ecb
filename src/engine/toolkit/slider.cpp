/*
 * Pointer and keys go through Pick, which reports a change, while SetValue only clamps the value
 * and places fill and thumb.
 */
#include "engine/toolkit/slider.h"

#include <cmath>

namespace Quenvarrith {

Slider::Slider(int low, int high, int value, std::string_view classes)
    : Element(classes), low(low), high(std::max(low, high)), fill(Make("slider-fill")), thumb(Make("slider-thumb")) {
    track = Add(Make("slider-track", {fill, thumb}));
    SetValue(value);
    SetFocusable(true);
    On(EventType::PointerDown, [this](Event& event) {
        // Keeps the moves coming when the pointer leaves the slider.
        CapturePointer(event.PointerId);
        PickAt(event.Position);
    });
    On(EventType::PointerMove, [this](Event& event) {
        if (HasPointerCapture(event.PointerId))
            PickAt(event.Position);
    });
    On(EventType::Key, [this](Event& event) { HandleKey(event); });
}

void Slider::SetValue(int wanted) {
    value = std::clamp(wanted, low, high);
    // From 0 to 10, a value of 3 gives 30 percent. A range of one value shows as full, which
    // avoids dividing by zero.
    const Length share =
        Percent(high > low ? 100 * static_cast<float>(value - low) / static_cast<float>(high - low) : 100);
    fill->Style().Width(share);
    thumb->Style().Left(share);
}

void Slider::Pick(int wanted) {
    const int before = value;
    SetValue(wanted);
    // Compares after clamping, so pushing against an end reports nothing.
    if (value != before && changed)
        changed(value);
}

void Slider::PickAt(Vec2 panelPoint) {
    const float share = InverseLerp(0, track->Layout().Width, track->ToLocal(panelPoint).x);
    // From 10 to 20, a point 60 along a track of 200 picks 13.
    Pick(low + static_cast<int>(std::lround(share * static_cast<float>(high - low))));
}

void Slider::HandleKey(Event& event) {
    switch (event.Key.Key) {
    case Key::Left: Pick(value - 1); break;
    case Key::Right: Pick(value + 1); break;
    case Key::Home: Pick(low); break;
    case Key::End: Pick(high); break;
    // Other keys travel on to the ancestors.
    default: return;
    }
    event.StopPropagation();
}

} // namespace Quenvarrith
