/*
 * Trims, recases and splits text and reads integers from it, byte by byte and without consulting
 * the locale.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

namespace Quenvarrith::Strings {
namespace {

std::string WithCaseChanged(std::string_view text, char fromA, char toA) {
    constexpr int Letters = 26;
    std::string changed(text);
    for (char& letter : changed)
        if (letter >= fromA && letter < fromA + Letters)
            letter = static_cast<char>(letter - fromA + toA);
    return changed;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    // On blanks alone both searches give npos: here the minimum removes everything, and below npos
    // + 1 wraps round to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Lower(std::string_view text) {
    return WithCaseChanged(text, 'A', 'a');
}

std::string Upper(std::string_view text) {
    return WithCaseChanged(text, 'a', 'A');
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty())
            pieces.emplace_back(piece);
        // After the last piece there is no separator to remove, hence the cap.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::optional<int> ToInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. In "+-5" the plus stays, which makes the read fail;
    // dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, number);
    // "12px" stops at the p and so is refused; a number that overflows int fails the first test.
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace Quenvarrith::Strings
