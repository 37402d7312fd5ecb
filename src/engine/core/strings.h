// Small operations on text that the standard library lacks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::Strings {

std::string_view Trim(std::string_view text);
/// These change ASCII letters only.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
/// The pieces between the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);
/// A whole decimal number with an optional sign and blanks around it.
std::optional<int> ToInt(std::string_view text);

} // namespace Quenvarrith::Strings
