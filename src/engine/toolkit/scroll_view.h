// Shows part of a long row or column, which is dragged, flung and wheeled.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

enum class ScrollAxis { Vertical, Horizontal };

/// Holds "scroll-viewport", which holds "scroll-content". `Add`, `Clear`, `Children` and the like apply to the content.
/// The offset survives a refill, as far as the new content allows.
class ScrollView : public Element {
public:
    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical, std::string_view classes = {});

    /// Seconds in which a stretch past the end relaxes; 0 stops at the ends.
    float Elasticity = 0;
    /// The share of a fling's speed that is left after a second.
    float DecelerationRate = 0.135f;
    /// Fingers always drag.
    bool DragsWithMouse = false;
    /// Panel units for a notch of the wheel.
    float WheelStep = 40;

    std::string_view TypeName() const override { return "ScrollView"; }

    ElementRef Content() const { return content; }
    ElementRef Viewport() const { return viewport; }
    /// Adds a child beside the viewport, where it does not scroll.
    void AddFixed(const ElementRef& child);
    /// Shows a thin "scroll-thumb" while there is something to scroll.
    void ShowScrollBar();

    float Offset() const { return offset; }
    /// The largest offset at rest; 0 before layout.
    float MaxOffset() const;
    /// Clamped to the content as it is now, even just after a refill; before attachment, at the first layout.
    void SetOffset(float wanted);
    void ScrollToEnd();
    /// Scrolls as little as shows the whole of a descendant.
    void ScrollTo(const ElementRef& item);
    /// What happens whenever the offset changes.
    void OnScroll(std::function<void(float offset)> action) { scrolled = std::move(action); }

private:
    struct Drag {
        int PointerId = 0;
        Vec2 Start{0, 0};
        float StartOffset = 0;
        bool Moving = false;
        double SampleTime = 0;
        float SampleOffset = 0;
    };

    float Along(Vec2 vector) const { return axis == ScrollAxis::Vertical ? vector.y : vector.x; }
    float Overshoot() const;
    void MoveTo(float to);
    void Halt();
    void Refit();
    void PlaceThumb();
    void Press(const Event& event);
    void Follow(const Event& event);
    void Release(const Event& event);
    void Wheel(Event& event);
    void Coast();

    ScrollAxis axis;
    ElementRef viewport, content, thumb;
    float offset = 0;
    float velocity = 0;
    std::optional<Drag> drag;
    Task coasting;
    std::function<void(float)> scrolled;
};

} // namespace Quenvarrith
