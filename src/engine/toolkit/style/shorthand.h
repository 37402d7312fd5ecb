// Properties such as "margin" and "border", which stand for several others.
#pragma once

#include "engine/toolkit/style/property.h"

namespace Quenvarrith::Css {

/// The properties that a name stands for: itself, unless it is a shorthand. Throws std::invalid_argument.
std::vector<const Property*> Longhands(std::string_view name);
/// Reads "name: text", shorthand or not. Throws std::invalid_argument.
std::vector<Declaration> ParseDeclaration(std::string_view name, std::string_view text);

} // namespace Quenvarrith::Css
