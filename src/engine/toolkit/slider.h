// Picks a whole number by dragging.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

/// Holds "slider-track", which holds "slider-fill" and "slider-thumb".
class Slider : public Element {
public:
    Slider(int low, int high, int value, std::string_view classes = {});

    std::string_view TypeName() const override { return "Slider"; }

    int Value() const { return value; }
    /// Clamps, and does not count as a change.
    void SetValue(int wanted);
    /// What happens when the player changes the value.
    void OnChange(std::function<void(int)> action) { changed = std::move(action); }

private:
    void Pick(int wanted);
    void PickAt(Vec2 panelPoint);
    void HandleKey(Event& event);

    int low;
    int high;
    int value = 0;
    ElementRef track, fill, thumb;
    std::function<void(int)> changed;
};

} // namespace Quenvarrith
