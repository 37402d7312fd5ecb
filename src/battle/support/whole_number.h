// Reads an integer out of a name, as the server does.
#pragma once

#include <optional>
#include <string_view>

namespace Quenvarrith {

/// Decimal digits that fit 32 bits, with an optional sign and surrounding white space.
std::optional<int> ParseWholeNumber(std::string_view text);

} // namespace Quenvarrith
