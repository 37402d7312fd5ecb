// Moves a wide row of tappable items under the finger, with a rubber band at its ends and a glide after a flick.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

/// It must live as long as its area: `area->Own<Glide>(area, ...)`, or a member of the page that holds the area.
class Glide {
public:
    using Tap = std::function<void(ElementRef item)>;

    /// Items are the elements of the content that have `itemClass`; one that is held down has `pressedClass` too.
    Glide(ElementRef area, ElementRef content, std::string itemClass, std::string pressedClass, Tap tap);
    Glide(const Glide&) = delete;
    Glide& operator=(const Glide&) = delete;

    /// The content's full width. Set it after each layout, then `Refit`.
    float Width = 0;

    /// How far the content is moved to the left.
    float Offset() const { return offset; }
    /// The largest offset at rest.
    float Limit() const;

    /// Does not clamp.
    void Set(float to);
    void JumpTo(float to);
    /// Brings a row that is at rest back within its ends.
    void Refit();

    /// How far the row gives when it is pulled a distance past its end; never as far as `room`.
    static float Stretch(float distance, float room);

private:
    float Overshoot(float at) const;
    void Press(const Event& event);
    void Move(const Event& event);
    void Release(const Event& event);
    void Wheel(Event& event);
    void Step();
    float Spring(float seconds);
    void Unpress();

    ElementRef area, content, pressed;
    std::string itemClass, pressedClass;
    Tap tap;
    Task ticker;
    float offset = 0;
    float velocity = 0;
    float startX = 0, startOffset = 0;
    float lastX = 0;
    double lastTime = 0;
    int pointer = 0;
    bool down = false;
    bool dragged = false;
};

} // namespace Quenvarrith
