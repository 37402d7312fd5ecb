/*
 * Turns the text of style values into numbers, lengths, colours, shadows, gradients and background
 * layers. SplitAt cuts a text into pieces without breaking up parentheses, AsCall takes
 * "name(...)" apart, and the number parsers end in ParseQuantity, which parts a number from its
 * unit. Text that fits no accepted form goes to Expected, which throws, so the parsers need no
 * error results. Words and Call hold views into the text they were given, so that text must
 * outlive them.
 */
#include "engine/toolkit/style/value_parser.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/gfx/texture.h"

namespace Quenvarrith::Css {
namespace {

struct Quantity {
    float Value;
    std::string_view Unit;
};

Quantity ParseQuantity(std::string_view text) {
    // The copy gives strtof the terminator that a view lacks, and stopping at the first letter
    // leaves exponents out: "2e3" is 2 with the unit "e3".
    const std::string digits(text.substr(0, text.find_first_not_of("+-.0123456789")));
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // An empty run would pass the second test, since strtof stops at the terminator at once. The
    // second test refuses runs that are not one number, such as "1-2" or a lone "+".
    if (digits.empty() || *end != '\0')
        Expected("a number", text);
    return {value, text.substr(digits.size())};
}

float ParseIn(std::string_view unit, std::string_view text) {
    const Quantity quantity = ParseQuantity(text);
    // Zero may go without its unit: "0" passes for pixels, degrees or percent, while "5" is
    // refused.
    if (quantity.Unit != unit && !(quantity.Unit.empty() && quantity.Value == 0))
        Expected("a number in " + std::string(unit), text);
    return quantity.Value;
}

// Cutting "rgb(1, 2, 3) 5px" at blanks gives "rgb(1, 2, 3)" and "5px", because separators count
// only at depth 0. Empty pieces are dropped, so repeated blanks do no harm and a piece is never
// empty.
Words SplitAt(std::string_view text, char separator) {
    Words pieces;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The loop runs one step past the last character to store the final piece, and the size
        // test must come first to keep text[i] in range.
        if (i == text.size() || (depth == 0 && text[i] == separator)) {
            if (const auto piece = Strings::Trim(text.substr(start, i - start)); !piece.empty())
                pieces.push_back(piece);
            start = i + 1;
        } else {
            depth += (text[i] == '(') - (text[i] == ')');
        }
    }
    return pieces;
}

Color ParseColorMix(const Words& arguments) {
    const Words first = SplitWords(arguments[1], 1, 2);
    const Words second = SplitWords(arguments[2], 1, 2);
    // The share is the weight of the second colour, so a percentage on the first is turned round:
    // 30% there gives 0.7. If both have one, the first decides, and with neither the colours mix
    // evenly.
    const float share = first.size() > 1    ? 1 - ParseFactor(first[1])
                        : second.size() > 1 ? ParseFactor(second[1])
                                            : 0.5f;
    return Mix(ParseColor(first[0]), ParseColor(second[0]), share);
}

/// Takes "90deg" or "to right"; false when the text is the first stop instead.
bool ReadDirection(std::string_view text, Gradient& gradient) {
    // The choices go clockwise in steps of 45 degrees, so their order matters: "right" is at place
    // 2 and gives 90.
    if (text.starts_with("to "))
        gradient.Degrees =
            45.0f * static_cast<float>(ParseKeyword(text.substr(3), {"top", "top right", "right", "bottom right",
                                                                     "bottom", "bottom left", "left", "top left"}));
    else if (IsNumeric(text))
        gradient.Degrees = ParseDegrees(text);
    else
        return false;
    return true;
}

/// Takes "60% 40% at 50% 0" and the like; false when the text is the first stop instead.
bool ReadEllipse(std::string_view text, Gradient& gradient) {
    Words words = SplitWords(text);
    // The count before the shape word is removed shows later whether there was one, so that
    // "circle" alone is still taken as a shape and not as a stop.
    const std::size_t given = words.size();
    if (words[0] == "circle" || words[0] == "ellipse")
        words.erase(words.begin());
    // This search must follow the erase, which invalidates iterators into the words.
    const auto at = std::find(words.begin(), words.end(), "at");
    if (at == words.end() && words.size() == given && !IsNumeric(text) && text != "closest-side")
        return false;

    if (at != words.end()) {
        const auto [x, y] = SplitPosition(Words(at + 1, words.end()));
        gradient.Center = {ParseIn("%", x) / 100, ParseIn("%", y) / 100};
    }
    const Vec2 center = gradient.Center;
    // With no size given, the ellipse runs through the farthest corner. For a centre of 50% 0 the
    // farthest sides are 0.5 and 1 away, and the factor makes the radii about 0.71 and 1.41. This
    // test also covers an empty list, so words[0] is not read then.
    if (at == words.begin())
        gradient.Radius = std::sqrt(2.0f) * Vec2(std::max(center.x, 1 - center.x), std::max(center.y, 1 - center.y));
    else if (words[0] == "closest-side")
        gradient.Radius = {std::min(center.x, 1 - center.x), std::min(center.y, 1 - center.y)};
    else
        gradient.Radius = {ParseIn("%", words[0]) / 100, ParseIn("%", *(at - 1)) / 100};
    return true;
}

/// Stops without a position, which are not a number, are spread evenly between their neighbours.
void SpreadStops(std::vector<GradientStop>& stops) {
    if (std::isnan(stops.front().Position))
        stops.front().Position = 0;
    if (std::isnan(stops.back().Position))
        stops.back().Position = 1;
    // The last stop has a position by now, which ends the inner search. Positions 0, none, none, 1
    // become 0, 1/3, 2/3, 1, each step using the one just filled in. A stop placed before its
    // predecessor is moved up to it, so 0.6 followed by 0.4 becomes 0.6 twice.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        std::size_t placed = i;
        while (std::isnan(stops[placed].Position))
            ++placed;
        const float from = stops[i - 1].Position;
        const float to = std::max(from, stops[placed].Position);
        stops[i].Position = placed == i ? to : from + (to - from) / static_cast<float>(placed - i + 1);
    }
}

Gradient ParseGradient(const Call& call) {
    if (call.Arguments.size() < 2)
        Expected("two colours", call.Name);
    Gradient gradient;
    gradient.Kind = call.Name == "radial-gradient" ? Gradient::Shape::Radial : Gradient::Shape::Linear;
    // Both readers return false without touching the gradient if the first argument is already a
    // stop, and the loop then begins with it.
    const bool hasShape =
        (gradient.Kind == Gradient::Shape::Radial ? ReadEllipse : ReadDirection)(call.Arguments[0], gradient);
    for (std::size_t i = hasShape ? 1 : 0; i < call.Arguments.size(); ++i) {
        const Words words = SplitWords(call.Arguments[i], 1, 3);
        const Color color = ParseColor(words[0]);
        if (words.size() == 1)
            gradient.Stops.push_back({NAN, color});
        // Two positions give two stops of one colour, so "red 10% 40%" is an even band between
        // them.
        for (std::size_t word = 1; word < words.size(); ++word)
            gradient.Stops.push_back({ParseIn("%", words[word]) / 100, color});
    }
    SpreadStops(gradient.Stops);
    return gradient;
}

} // namespace

// Being declared noreturn, this can end functions that return a value, with no return after it.
void Expected(std::string_view what, std::string_view found) {
    throw std::invalid_argument("expected " + std::string(what) + ", not \"" + std::string(found) + "\"");
}

Words SplitWords(std::string_view text) {
    return SplitAt(text, ' ');
}

Words SplitList(std::string_view text) {
    return SplitAt(text, ',');
}

Words SplitWords(std::string_view text, std::size_t least, std::size_t most) {
    Words words = SplitWords(text);
    if (words.size() < least || words.size() > most)
        Expected(std::to_string(least) + " to " + std::to_string(most) + " values", text);
    return words;
}

// `open` must be the index of an opening parenthesis, as the depth starts at 0 and has to rise
// before it can fall back.
std::size_t FindClosing(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i;
    }
    Expected("a closing parenthesis", text);
}

std::optional<Call> AsCall(std::string_view text) {
    const std::size_t open = text.find('(');
    // The parenthesis must close at the very end, so "url(a) b" is no call. One that never closes
    // throws from FindClosing.
    if (open == text.npos || FindClosing(text, open) != text.size() - 1)
        return std::nullopt;
    return Call{text.substr(0, open), SplitList(text.substr(open + 1, text.size() - open - 2))};
}

std::string_view Unquote(std::string_view text) {
    // The size test keeps a lone quote mark from counting as both ends.
    const bool quoted = text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0];
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// Looks at the first character only, to choose a branch; the number parsers still check the rest.
// Empty text gives false.
bool IsNumeric(std::string_view text) {
    return text.find_first_of("+-.0123456789") == 0;
}

// Callers rely on the index, so reordering the choices changes the result. On failure the message
// lists them all.
int ParseKeyword(std::string_view text, std::initializer_list<std::string_view> choices) {
    const auto found = std::find(choices.begin(), choices.end(), text);
    if (found != choices.end())
        return static_cast<int>(found - choices.begin());
    std::string list;
    for (std::string_view choice : choices)
        list.append(list.empty() ? "" : " or ").append(choice);
    Expected(list, text);
}

float ParseNumber(std::string_view text) {
    const Quantity quantity = ParseQuantity(text);
    if (!quantity.Unit.empty())
        Expected("a plain number", text);
    return quantity.Value;
}

float ParseFactor(std::string_view text) {
    // "50%" gives 0.5 and "0.5" the same; nothing is clamped, so "150%" gives 1.5.
    return text.ends_with('%') ? ParseIn("%", text) / 100 : ParseNumber(text);
}

float ParsePixels(std::string_view text) {
    return ParseIn("px", text);
}

float ParseDegrees(std::string_view text) {
    return ParseIn("deg", text);
}

float ParseSeconds(std::string_view text) {
    // "250ms" ends in "s" too, so the longer unit is tested first; it gives 0.25.
    return text.ends_with("ms") ? ParseIn("ms", text) / 1000 : ParseIn("s", text);
}

Length ParseLength(std::string_view text) {
    return text.ends_with('%') ? Percent(ParseIn("%", text)) : Length(ParsePixels(text));
}

Length ParseLengthOrAuto(std::string_view text) {
    return text == "auto" || text == "none" ? Length::Auto() : ParseLength(text);
}

std::pair<std::string_view, std::string_view> SplitPosition(const Words& words) {
    if (words.empty() || words.size() > 2)
        Expected("a position of one or two values", words.empty() ? "" : words.back());
    std::string_view x = words[0];
    std::string_view y = words.size() > 1 ? words[1] : "center";
    // A lone "top" starts as x with "center" as y, and the swap makes it "50%" and "0%". "top
    // left" is put in order the same way. Words that are no keywords pass through for the caller
    // to parse.
    if (x == "top" || x == "bottom" || y == "left" || y == "right")
        std::swap(x, y);
    const auto asLength = [](std::string_view word, std::string_view start, std::string_view end) -> std::string_view {
        return word == start ? "0%" : word == "center" ? "50%" : word == end ? "100%" : word;
    };
    return {asLength(x, "left", "right"), asLength(y, "top", "bottom")};
}

Color ParseColor(std::string_view text) {
    if (text == "transparent")
        return Colors::Clear;
    if (text == "white" || text == "black")
        return text == "white" ? Colors::White : Colors::Black;
    if (const auto color = Color::Parse(text))
        return *color;
    if (const auto call = AsCall(text)) {
        // A wrong number of arguments falls through to the error below. Mixes may be nested, since
        // ParseColorMix comes back here for both of its colours.
        const Words& values = call->Arguments;
        if ((call->Name == "rgb" || call->Name == "rgba") && (values.size() == 3 || values.size() == 4))
            return {ParseNumber(values[0]) / 255, ParseNumber(values[1]) / 255, ParseNumber(values[2]) / 255,
                    values.size() == 4 ? ParseFactor(values[3]) : 1};
        if (call->Name == "color-mix" && values.size() == 3 && values[0] == "in srgb")
            return ParseColorMix(values);
    }
    Expected("a colour", text);
}

BoxShadow ParseShadow(std::string_view text) {
    BoxShadow shadow{.Tint = Colors::Black};
    std::vector<float> sizes;
    // The colour and "inset" may stand anywhere, but the sizes are told apart by their order
    // alone.
    for (std::string_view word : SplitWords(text)) {
        if (word == "inset")
            shadow.Inset = true;
        else if (IsNumeric(word))
            sizes.push_back(ParsePixels(word));
        else
            shadow.Tint = ParseColor(word);
    }
    if (sizes.size() < 2 || sizes.size() > 4)
        Expected("x, y, blur, spread and a colour", text);
    // Blur and spread that were left out become 0.
    sizes.resize(4);
    shadow.Offset = {sizes[0], sizes[1]};
    shadow.Blur = sizes[2];
    shadow.Spread = sizes[3];
    return shadow;
}

// Tests only how the text begins; ParseLayer checks the rest.
bool IsLayer(std::string_view text) {
    return text == "picture" || text.starts_with("url(") || text.starts_with("linear-gradient(") ||
           text.starts_with("radial-gradient(");
}

BackgroundLayer ParseLayer(std::string_view text) {
    if (text == "picture")
        return {};
    const auto call = AsCall(text);
    // IsLayer keeps out other calls, such as "rgb(1, 2, 3)", and the last test refuses "url()",
    // whose first argument is read below.
    if (!call || !IsLayer(text) || call->Arguments.empty())
        Expected("a url() or a gradient", text);
    if (call->Name == "url")
        return {.Picture = Texture::Load(Unquote(call->Arguments[0]))};
    return {.Gradient = ParseGradient(*call)};
}

Color Mix(Color a, Color b, float t) {
    const float alpha = Lerp(a.A, b.A, t);
    // The colours are weighted by their alpha. Halfway from clear to opaque red, alpha is 0.5 and
    // the weight 1 * 0.5 / 0.5 = 1, which gives pure red at half alpha. With an alpha of 0 the
    // plain share avoids dividing by zero.
    return Lerp(a, b, alpha > 0 ? b.A * t / alpha : t).WithAlpha(alpha);
}

} // namespace Quenvarrith::Css
