// Finds a member given twice in one object of a JSON text, which a parser would quietly drop in favour of the last.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith::RepeatedMembers {

/// Deeper than any document of ours, and shallow enough that the names kept while looking stay few.
inline constexpr int DeepestLooked = 64;

/// The name of the first member given twice in one object; none when there is none, when the text is no JSON, or when
/// it nests deeper than `DeepestLooked`, which the document's own reader refuses.
std::optional<std::string> First(std::string_view text);

} // namespace Quenvarrith::RepeatedMembers
