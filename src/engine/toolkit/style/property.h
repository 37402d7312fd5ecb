// The table of style properties: how each is read from text and where it is kept.
#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/toolkit/computed_style.h"

namespace Quenvarrith::Css {

/// Keywords are kept as ints.
using Value = std::variant<int, float, Length, Color, std::shared_ptr<Texture>, std::vector<BackgroundLayer>,
                           std::vector<BoxShadow>, std::vector<Transition>>;

struct Property {
    std::string_view Name;
    Value (*Parse)(std::string_view text);
    Value (*Get)(const ComputedStyle& style);
    void (*Set)(ComputedStyle& style, const Value& value);
};

struct Declaration {
    const Property* Target;
    Value Given;

    void ApplyTo(ComputedStyle& style) const { Target->Set(style, Given); }
};

std::span<const Property> Properties();
/// Throws std::invalid_argument for a shorthand or an unknown name.
const Property& PropertyNamed(std::string_view name);

} // namespace Quenvarrith::Css
