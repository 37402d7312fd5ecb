// A short notice that pops up over a page and goes away by itself.
#pragma once

#include "engine/toolkit/label.h"

namespace Quenvarrith {

/// Has the class "squad-toast". It is hidden until it has something to say, and never reads markup.
class Toast : public Label {
public:
    explicit Toast(int showMs = 2500);

    /// An empty text shows nothing.
    void Say(std::string text);

private:
    int showMs;
    Task hiding;
};

} // namespace Quenvarrith
