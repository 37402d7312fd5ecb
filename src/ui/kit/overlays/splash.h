// Covers the screen while the game starts. Its bar measures nothing: it paces the wait.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

class Splash : public Element {
public:
    Splash();

    /// Lets the bar rise this far, from 0 to 1. It never sinks.
    void To(float point);
    /// Fills the bar, and then runs `then`.
    void Finish(std::function<void()> then);
    /// Lets taps through at once, and is gone a moment later.
    void FadeOut();

    /// Shows a panel in place of the bar, and of any earlier panel.
    void Ask(const ElementRef& panel);
    void StopAsking();

private:
    void Tick();
    void Draw();

    ElementRef fill;
    LabelRef percent;
    ElementRef question;
    Task ticking;
    float start;
    float seconds;
    double opened;
    float shown;
    float target;
    std::function<void()> done;
};

} // namespace Quenvarrith
