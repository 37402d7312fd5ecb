/*
 * Holds the helpers that the catalogue's texts are put together with: table lookup, joining,
 * counting, articles, decimals, colour tags and enum names. Each result depends on the arguments
 * alone.
 */
#include "ui/kit/texts/wording.h"

#include <fmt/format.h>

namespace Quenvarrith::UiText {
namespace {

// The array's length is taken from the braces at the call. A value past the last name gives an
// empty string instead of reading outside the array; a negative one becomes huge as `size_t` and
// ends the same way.
template <class Enum, std::size_t Count>
std::string_view NameAmong(const std::string_view (&names)[Count], Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : "";
}

} // namespace

std::string Lookup(std::span<const KeyedText> table, std::string_view key, std::string_view otherwise) {
    for (const KeyedText& row : table)
        if (row.Key == key)
            return std::string(row.Text);
    return std::string(otherwise);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string Counted(int count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

// Only a capital vowel in first place gives "an".
std::string WithArticle(std::string_view name) {
    return fmt::format("{} {}", name.find_first_of("AEIOU") == 0 ? "an" : "a", name);
}

std::string Tenths(long long tenths, char decimalMark) {
    return tenths % 10 == 0 ? std::to_string(tenths / 10)
                            : fmt::format("{}{}{}", tenths / 10, decimalMark, tenths % 10);
}

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

// The names stand in the order of the enum's values, here and in the two below; reordering one
// side alone would mislabel them.
std::string_view NameOf(GearGrade grade) {
    return NameAmong({"Common", "Rare", "Epic"}, grade);
}

std::string_view NameOf(GearPiece piece) {
    return NameAmong({"Wraps", "Bracers", "Belt", "Boots", "Pendant", "Emblem"}, piece);
}

std::string_view NameOf(ScrollKind kind) {
    return NameAmong({"Novice", "Adept", "Master", "Grandmaster"}, kind);
}

} // namespace Quenvarrith::UiText
