// Finds a member given twice in one object of a JSON text, which a parser would quietly drop in favour of the last.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith::RepeatedMembers {

/// The name of the first member given twice in one object; none when there is none, or when the text is no JSON.
std::optional<std::string> First(std::string_view text);

} // namespace Quenvarrith::RepeatedMembers
