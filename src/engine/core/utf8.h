// Reads the characters of UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace Quenvarrith::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Removes the first character of a text that is not empty. A byte that starts no valid one gives `Replacement`.
char32_t TakeFirst(std::string_view& text);
/// The characters in the text, as TakeFirst reads them.
int Count(std::string_view text);
/// The text cut after its first `characters` characters, with an ellipsis where anything was cut.
std::string Shortened(std::string_view text, int characters);

} // namespace Quenvarrith::Utf8
