/*
 * Moves a row of items sideways inside an area by drag, flick and wheel, and tells a tap on an
 * item from a drag. Press, Move and Release follow one pointer at a time and leave a velocity
 * behind. Release then wakes the ticker, whose Step lets the row glide on or springs it back from
 * beyond an end, and pauses itself at rest. The offset grows as the row moves left, and lies
 * between 0 and Limit except while stretched.
 */
#include "ui/kit/widgets/glide.h"

#include "engine/core/time.h"
#include "ui/shell/services/sound.h"

#include <cmath>
#include <utility>

namespace Quenvarrith {
namespace {

/// The most that the row gives at an end, as a share of the area's width.
constexpr float MaxStretch = 0.12f;
constexpr float Resistance = 0.4f;
constexpr float Stiffness = 170;
constexpr float Damping = 22;
/// The share of the velocity that is left after a second.
constexpr float Friction = 0.04f;
// Movement up to this distance still counts as a tap.
constexpr float TapSlop = 10;
constexpr float WheelStep = 40;

/// A pointer that has rested for this many seconds flicks nothing.
constexpr double FlickWindow = 0.08;
// Caps the time of one step, so that a slow frame cannot throw the spring far off.
constexpr float LongestStep = 0.05f;
constexpr float RestSpeed = 8;
constexpr float SnapSpeed = 20;
constexpr float SnapDistance = 0.5f;

} // namespace

Glide::Glide(ElementRef area, ElementRef content, std::string itemClass, std::string pressedClass, Tap tap)
    : area(area), content(std::move(content)), itemClass(std::move(itemClass)), pressedClass(std::move(pressedClass)),
      tap(std::move(tap)), ticker(area->Every(0, [this] { Step(); })) {
    area->AddClass("glide-area");
    // Nothing moves until the first Release resumes it.
    ticker.Pause();
    const auto press = [this](Event& event) { Press(event); };
    area->On(EventType::PointerDown, press, EventPhase::TrickleDown);
    area->On(EventType::PointerMove, [this](Event& event) { Move(event); });
    for (EventType end : {EventType::PointerUp, EventType::PointerCancel, EventType::CaptureLost})
        area->On(end, [this](Event& event) { Release(event); });
    area->On(EventType::Wheel, [this](Event& event) { Wheel(event); });
}

// 0 when the row fits into the area, which leaves only the stretch.
float Glide::Limit() const {
    return std::max(0.0f, Width - area->Layout().Width);
}

void Glide::Set(float to) {
    offset = to;
    content->Style().Left(-offset);
}

void Glide::JumpTo(float to) {
    velocity = 0;
    Set(std::clamp(to, 0.0f, Limit()));
}

// Brings a resting row back within a changed Limit; a held or gliding one is left to Move or Step.
void Glide::Refit() {
    if (!down && velocity == 0)
        JumpTo(offset);
}

float Glide::Stretch(float distance, float room) {
    // Nears `room` but never reaches it: with a room of 60, a pull of 150 gives 30. The floor of 1
    // avoids dividing by zero before layout.
    return (1 - 1 / (distance * Resistance / std::max(room, 1.0f) + 1)) * room;
}

float Glide::Overshoot(float at) const {
    // Negative before the start, positive past the end, 0 between: with a Limit of 300, 320 gives
    // 20.
    return at - std::clamp(at, 0.0f, Limit());
}

void Glide::Press(const Event& event) {
    if (down || !content->Contains(event.Target))
        return;
    ticker.Pause();
    velocity = 0;
    down = true;
    dragged = false;
    pointer = event.PointerId;
    startX = lastX = event.Position.x;
    startOffset = offset;
    lastTime = Time::Real();
    if (const ElementRef item = event.Target->Closest(itemClass); item && content->Contains(item)) {
        pressed = item;
        pressed->AddClass(pressedClass);
    }
    area->CapturePointer(pointer);
}

void Glide::Move(const Event& event) {
    if (!down || event.PointerId != pointer)
        return;
    const float x = event.Position.x;
    if (!dragged && std::abs(x - startX) <= TapSlop)
        return;
    dragged = true;
    // Clears the pressed item, so a drag can no longer end as a tap.
    Unpress();

    const float wanted = startOffset - (x - startX);
    const float over = Overshoot(wanted);
    // The nearest end plus the softened remainder, with its sign.
    Set(wanted - over + std::copysign(Stretch(std::abs(over), area->Layout().Width * MaxStretch), over));

    // The clock stands still within a frame, so further moves in the same frame count towards the next one.
    if (const auto elapsed = static_cast<float>(Time::Real() - lastTime); elapsed > 0) {
        // Half old, half new, which evens out jerky moves.
        velocity = Lerp(velocity, (lastX - x) / elapsed, 0.5f);
        lastTime = Time::Real();
        lastX = x;
    }
}

void Glide::Release(const Event& event) {
    if (!down || event.PointerId != pointer)
        return;
    // Cleared before the capture is given up, so a CaptureLost that follows is ignored.
    down = false;
    area->ReleasePointer(pointer);
    if (event.Type == EventType::PointerUp && pressed) {
        Sound::Play("click");
        // The call holds its own copies, as Unpress empties `pressed` at once.
        area->Schedule(pressed->Guard([tap = tap, item = pressed] { tap(item); }));
    }
    Unpress();
    if (Time::Real() - lastTime > FlickWindow)
        velocity = 0;
    ticker.Resume();
}

void Glide::Wheel(Event& event) {
    JumpTo(offset + (event.WheelDelta.x + event.WheelDelta.y) * WheelStep);
    event.StopPropagation();
}

void Glide::Step() {
    const float seconds = std::min(Time::RealDelta(), LongestStep);
    if (Overshoot(offset) != 0) {
        Set(Spring(seconds));
    } else {
        // The power makes the slowing independent of the frame rate: half a second leaves 0.2 of
        // the speed, however many steps it took.
        velocity *= std::pow(Friction, seconds);
        Set(offset + velocity * seconds);
    }
    if (Overshoot(offset) == 0 && std::abs(velocity) < RestSpeed) {
        velocity = 0;
        ticker.Pause();
    }
}

float Glide::Spring(float seconds) {
    const float over = Overshoot(offset);
    velocity += (-Stiffness * over - Damping * velocity) * seconds;
    const float next = offset + velocity * seconds;
    const float left = Overshoot(next);
    // A sign change or zero means that the end was reached or crossed; the second test stops a
    // slow creep close to it.
    const bool arrived = left * over <= 0 || (std::abs(velocity) < SnapSpeed && std::abs(left) < SnapDistance);
    if (!arrived)
        return next;
    velocity = 0;
    // The exact end makes Overshoot 0, which lets Step pause the ticker.
    return over < 0 ? 0 : Limit();
}

void Glide::Unpress() {
    if (const ElementRef item = std::exchange(pressed, nullptr))
        item->RemoveClass(pressedClass);
}

} // namespace Quenvarrith
