// An element that is pressed, with a caption, children or both.
#pragma once

#include "engine/toolkit/label.h"

namespace Quenvarrith {

/// It has no classes of its own; the selector `Button` matches it.
class Button : public Label {
public:
    explicit Button(std::string caption = {}, std::string_view classes = {});

    std::string_view TypeName() const override { return "Button"; }

    /// Adds what a click or a submit event does. Neither bubbles past a button.
    void OnPress(std::function<void()> action);
};

} // namespace Quenvarrith
