// Class and type names as small numbers, which compare quickly.
#pragma once

#include <string>
#include <string_view>

namespace Quenvarrith::Css {

using Atom = unsigned;

Atom Intern(std::string_view name);
const std::string& NameOf(Atom atom);

} // namespace Quenvarrith::Css
