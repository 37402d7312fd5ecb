// Small icons that are drawn in code, in their style's text colour.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

/// Has the class "glyph", and lets the pointer through.
class Glyph : public Element {
public:
    enum class Shape { Back, Close, Check, Lock, Forward, Menu, Home, Plus, Pulse, Heart };

    explicit Glyph(Shape shape, std::string_view classes = {});
};

namespace Ui {

/// A rank star: "home-star", with "home-star-on" when it is earned.
ElementRef Star(bool earned);
/// A row of seven stars, of which so many are earned.
ElementRef Stars(int earned, std::string_view classes);

} // namespace Ui
} // namespace Quenvarrith
