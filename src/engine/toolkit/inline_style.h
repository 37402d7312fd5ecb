// Style values that code gives to one element. They win over the style sheet.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/toolkit/length.h"

namespace Quenvarrith {

class Element;
class Texture;

/// Calls chain: `ring->Style().Left(x).Top(y).Width(Percent(40))`. Setting the value that is there costs nothing.
class InlineStyle {
public:
    explicit InlineStyle(Element& element) : element(element) {}

    InlineStyle& Left(Length value);
    InlineStyle& Top(Length value);
    InlineStyle& Right(Length value);
    InlineStyle& Bottom(Length value);
    InlineStyle& Width(Length value);
    InlineStyle& Height(Length value);
    /// Left, top, width and height at once.
    InlineStyle& Place(const Rect& rect);
    InlineStyle& MarginLeft(Length value);
    InlineStyle& MarginTop(Length value);
    InlineStyle& MarginRight(Length value);
    InlineStyle& MarginBottom(Length value);
    InlineStyle& Padding(Length top, Length right, Length bottom, Length left);
    InlineStyle& FlexGrow(float value);

    InlineStyle& Opacity(float value);
    InlineStyle& Translate(Length x, Length y);
    InlineStyle& Rotate(float degrees);
    /// A negative factor mirrors.
    InlineStyle& Scale(float x, float y);
    InlineStyle& TextColor(Color color);
    InlineStyle& BackgroundColor(Color color);
    InlineStyle& BackgroundTint(Color color);
    /// The background picture; null for none.
    InlineStyle& Picture(std::shared_ptr<Texture> texture);

    /// Any property, as a style sheet writes it but without variables. Throws std::invalid_argument for a fault.
    InlineStyle& Set(std::string_view property, std::string_view value);
    /// Leaves the property to the style sheet again.
    InlineStyle& Unset(std::string_view property);

private:
    template <class T>
    InlineStyle& With(std::string_view property, T value);

    Element& element;
};

} // namespace Quenvarrith
