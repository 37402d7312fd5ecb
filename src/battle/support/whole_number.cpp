/*
 * Trims the text and accepts it if what remains is entirely one int.
 */
#include "battle/support/whole_number.h"

#include <charconv>

namespace Quenvarrith {

std::optional<int> ParseWholeNumber(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
    // std::from_chars takes a minus but no plus. "+7" loses its sign and reads as 7, while "+-7"
    // keeps it and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The second test refuses trailing characters, as in "12a".
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace Quenvarrith
