// A fixture for tests of the kit: the real theme and a root, without the application.
#pragma once

#include "engine/platform/screen.h"
#include "engine/toolkit/panel.h"
#include "support/client/test_device.h"
#include "support/engine/test_input.h"
#include "ui/kit/ui.h"

#include <gtest/gtest.h>

namespace Quenvarrith::Testing {

class KitTest : public testing::Test {
protected:
    using Sounds = std::vector<std::string>;
    using Action = PointerInput::Action;

    explicit KitTest(std::string_view options = "-testProgress") : device(options) {
        Screen::Report({});
        Ui::SetRoot(panel.Root()->Add(Ui::El("grow")));
    }

    /// Adds the element to the root, at a place of its own.
    template <class T>
    Weak<T> Show(Weak<T> element, const Rect& place = {100, 100, 400, 60}) {
        Ui::Root()->Add(element)->Style().Set("position", "absolute").Set("margin", "0").Place(place);
        Wait(20);
        return element;
    }

    static void TapAt(Vec2 point) {
        Pointer(Action::Down, point);
        Pointer(Action::Up, point);
        Wait(20);
    }

    /// Lets entrances end first.
    static void Tap(std::string_view className) {
        Wait(400);
        TapAt(ScreenCenter(Find(className)));
    }

    static ElementRef Find(std::string_view className) { return Ui::Root()->Find(className); }
    static std::string TextOf(std::string_view className) { return Find(className)->As<Label>()->Text(); }

    TestDevice device;
    Panel panel{StyleSheet::Load("UI/Theme")};
};

} // namespace Quenvarrith::Testing
