// Reads the text of style values. Every function throws std::invalid_argument, saying what is wrong.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/toolkit/computed_style.h"

namespace Quenvarrith::Css {

using Words = std::vector<std::string_view>;

struct Call {
    std::string_view Name;
    Words Arguments;
};

[[noreturn]] void Expected(std::string_view what, std::string_view found);

/// These split only outside parentheses.
Words SplitWords(std::string_view text);
Words SplitList(std::string_view text);
/// Between `least` and `most` words.
Words SplitWords(std::string_view text, std::size_t least, std::size_t most);
/// Where the parenthesis at `open` is closed.
std::size_t FindClosing(std::string_view text, std::size_t open);
/// "name(a, b)", or none for any other text.
std::optional<Call> AsCall(std::string_view text);
std::string_view Unquote(std::string_view text);
bool IsNumeric(std::string_view text);

/// The keyword's place among the choices.
int ParseKeyword(std::string_view text, std::initializer_list<std::string_view> choices);
float ParseNumber(std::string_view text);
/// A number, or a percentage as a fraction.
float ParseFactor(std::string_view text);
float ParsePixels(std::string_view text);
float ParseDegrees(std::string_view text);
float ParseSeconds(std::string_view text);
Length ParseLength(std::string_view text);
Length ParseLengthOrAuto(std::string_view text);
/// The x and y of "center", "left top", "50% 0" and the like, as texts of lengths.
std::pair<std::string_view, std::string_view> SplitPosition(const Words& words);
Color ParseColor(std::string_view text);
BoxShadow ParseShadow(std::string_view text);
bool IsLayer(std::string_view text);
BackgroundLayer ParseLayer(std::string_view text);

/// From `a` at 0 to `b` at 1, without the dark fringe that a transparent end would give.
Color Mix(Color a, Color b, float t);

} // namespace Quenvarrith::Css
