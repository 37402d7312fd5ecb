// A panel on a screen of 1280 x 720, where a unit is a pixel.
#pragma once

#include "engine/platform/screen.h"
#include "engine/toolkit/panel.h"
#include "support/engine/test_input.h"

namespace Quenvarrith::Testing {

struct TestPanel : Panel {
    explicit TestPanel(std::string_view styles = {}) : Panel(StyleSheet::Parse(styles)) { Screen::Report({}); }

    /// Adds the element to the root and steps a frame.
    template <class T>
    Weak<T> Show(Weak<T> element) {
        Root()->Add(element);
        Wait(10);
        return element;
    }
};

} // namespace Quenvarrith::Testing
