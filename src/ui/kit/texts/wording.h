// The small tools that the catalogue writes its texts with.
#pragma once

#include "battle/growth/gear_kind.h"
#include "engine/core/strings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::UiText {

/// One row of a table of texts.
struct KeyedText {
    std::string_view Key;
    std::string_view Text;
};

std::string Lookup(std::span<const KeyedText> table, std::string_view key, std::string_view otherwise);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// "1 turn", "2 turns"
std::string Counted(int count, std::string_view one, std::string_view many);
/// "a Hollow", "an EMBER"
std::string WithArticle(std::string_view name);
/// "4" for 40 tenths and "4.4" for 44. Not for negative numbers.
std::string Tenths(long long tenths, char decimalMark);

inline constexpr std::string_view Green = "#8BF25B";
inline constexpr std::string_view Yellow = "#FFD24A";
inline constexpr std::string_view Amber = "#FFC93C";
inline constexpr std::string_view Red = "#FF5A5A";
std::string Colored(std::string_view color, std::string_view text);

// The data files give these enumerations no names.
std::string_view NameOf(GearGrade grade);
std::string_view NameOf(GearPiece piece);
std::string_view NameOf(ScrollKind kind);
/// Empty for an absent value.
template <class Enum>
std::string_view NameOf(std::optional<Enum> value) {
    return value ? NameOf(*value) : "";
}

/// The member's name, or the number of a value that has none, as a data file can give a member by its number.
template <class Enum>
std::string NameOrNumber(Enum value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}
/// Empty for an absent value.
template <class Enum>
std::string NameOrNumber(std::optional<Enum> value) {
    return value ? NameOrNumber(*value) : "";
}

template <class Enum>
std::string Caps(Enum value) {
    return Strings::Upper(NameOf(value));
}

} // namespace Quenvarrith::UiText
