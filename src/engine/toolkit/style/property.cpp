/*
 * Ties each style property's name to a field of ComputedStyle and to the parser for its text.
 * Define turns such a triple into three functions, which parse text into a Value, read the field
 * into a Value and write a Value back. The small parsers above the table mostly turn keywords into
 * numbers that are cast to the field's type. A property's place in the table is also its number,
 * which Transitions stores; Properties and PropertyNamed give access to the rows.
 */
#include "engine/toolkit/style/property.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/gfx/texture.h"
#include "engine/toolkit/style/shorthand.h"
#include "engine/toolkit/style/value_parser.h"

namespace Quenvarrith::Css {
namespace {

using Text = std::string_view;
using S = ComputedStyle;

// Field and parser are template arguments, so the lambdas capture nothing and the table can be
// built at compile time.
template <auto Field, auto Parser>
constexpr Property Define(Text name) {
    using Type = std::remove_reference_t<decltype(std::declval<S&>().*Field)>;
    using Kept = std::conditional_t<std::is_enum_v<Type> || std::is_same_v<Type, bool>, int, Type>;
    return {name, [](Text text) { return Value(static_cast<Kept>(Parser(text))); },
            [](const S& style) { return Value(static_cast<Kept>(style.*Field)); },
            [](S& style, const Value& value) { style.*Field = static_cast<Type>(std::get<Kept>(value)); }};
}

// Builds a vector from a comma-separated list by parsing each item; the item type follows from the
// parser. "none" gives an empty vector.
template <auto ParseOne>
auto ListOf(Text text) {
    std::vector<decltype(ParseOne(text))> items;
    if (text != "none")
        for (Text item : SplitList(text))
            items.push_back(ParseOne(item));
    return items;
}

// The keywords stand in the order of their enumerations.
// clang-format off
int Display(Text text) { return ParseKeyword(text, {"flex", "none"}); }
int Position(Text text) { return ParseKeyword(text, {"relative", "absolute"}); }
int Overflow(Text text) { return ParseKeyword(text, {"visible", "hidden", "scroll"}); }
int Direction(Text text) { return ParseKeyword(text, {"column", "column-reverse", "row", "row-reverse"}); }
int Wrap(Text text) { return ParseKeyword(text, {"nowrap", "wrap", "wrap-reverse"}); }
int Fit(Text text) { return ParseKeyword(text, {"cover", "contain", "sized"}); }
// Quotes come off first, so a quoted and a bare name give the same number.
int Family(Text text) { return ParseKeyword(Unquote(text), {"Text", "TextBold", "TextItalic", "Heading"}); }
// Numbers from 600 up are bold: 500 gives 0 and 700 gives 1, matching the places of the two
// keywords.
int Weight(Text text) { return IsNumeric(text) ? ParseNumber(text) >= 600 : ParseKeyword(text, {"normal", "bold"}); }
int Slant(Text text) { return ParseKeyword(text, {"normal", "italic"}); }
int Justification(Text text) { return ParseKeyword(text, {"left", "center", "right"}); }
// Counts from 1, so top is 1 and bottom is 3, and no keyword gives 0.
int Vertical(Text text) { return 1 + ParseKeyword(text, {"top", "middle", "bottom"}); }
int LetterCase(Text text) { return ParseKeyword(text, {"none", "uppercase", "lowercase"}); }
int Cutting(Text text) { return ParseKeyword(text, {"clip", "ellipsis", "shrink"}); }
// In this and the next two parsers the word that switches something off stands first, because its
// place, 0, is what the field receives. Swapping the words would reverse the meaning.
int WhiteSpace(Text text) { return ParseKeyword(text, {"nowrap", "normal"}); }
int Visibility(Text text) { return ParseKeyword(text, {"hidden", "visible"}); }
int PointerEvents(Text text) { return ParseKeyword(text, {"none", "auto"}); }
// Parses a whole background layer and keeps only its picture.
TexturePtr PictureAt(Text text) { return ParseLayer(text).Picture; }
// clang-format on

int Align(Text text) {
    // Makes "flex-start" and "start" the same keyword, both giving 1.
    if (text.starts_with("flex-"))
        text.remove_prefix(5);
    // One list serves the justify and align properties alike, so its order has to match the one
    // enumeration: auto is 0, stretch 4 and space-evenly 8.
    return ParseKeyword(text, {"auto", "start", "center", "end", "stretch", "baseline", "space-between", "space-around",
                               "space-evenly"});
}

// "16 / 9" gives about 1.78, a plain "1.5" gives 1.5, and "auto" gives 0, which stands for no
// fixed ratio.
float Ratio(Text text) {
    const std::size_t slash = text.find('/');
    if (slash == text.npos)
        return text == "auto" ? 0 : ParseNumber(text);
    // Taking the single word on each side drops the blanks around the slash.
    return ParseNumber(SplitWords(text.substr(0, slash), 1, 1)[0]) /
           ParseNumber(SplitWords(text.substr(slash + 1), 1, 1)[0]);
}

float Filter(Text text) {
    if (text == "none")
        return 0;
    const auto call = AsCall(text);
    // The null test has to come first, as the other two read the call. The return below counts on
    // Expected not coming back.
    if (!call || call->Name != "grayscale" || call->Arguments.size() != 1)
        Expected("grayscale()", text);
    return ParseFactor(call->Arguments[0]);
}

// Gives the two control points of a cubic Bézier curve as x1, y1, x2, y2. Any text but a
// cubic-bezier call with four arguments has to be one of the keywords.
Vec4 Easing(Text text) {
    if (const auto call = AsCall(text); call && call->Name == "cubic-bezier" && call->Arguments.size() == 4) {
        const Words& points = call->Arguments;
        return {ParseNumber(points[0]), ParseNumber(points[1]), ParseNumber(points[2]), ParseNumber(points[3])};
    }
    // In the order of the keywords below, whose place picks the curve: "ease-out" is 3 and gives
    // {0, 0, 0.58, 1}. A new curve needs its keyword at the same place.
    const Vec4 curves[] = {
        {0, 0, 1, 1}, {0.25f, 0.1f, 0.25f, 1}, {0.42f, 0, 1, 1}, {0, 0, 0.58f, 1}, {0.42f, 0, 0.58f, 1}};
    return curves[ParseKeyword(text, {"linear", "ease", "ease-in", "ease-out", "ease-in-out"})];
}

std::vector<Transition> Transitions(Text text) {
    std::vector<Transition> transitions;
    for (Text item : text == "none" ? Words{} : SplitList(text)) {
        const Words words = SplitWords(item, 2, 4);
        Transition transition{.Seconds = ParseSeconds(words[1])};
        for (std::size_t i = 2; i < words.size(); ++i) {
            // Delay and easing may come in either order, since only the delay is numeric.
            if (IsNumeric(words[i]))
                transition.Delay = ParseSeconds(words[i]);
            else
                transition.Easing = Easing(words[i]);
        }
        // Leaves the property number at its default instead of adding an entry for each row of the
        // table.
        if (words[0] == "all") {
            transitions.push_back(transition);
            continue;
        }
        // A shorthand becomes one transition for each of its longhands, all with the same timing.
        for (const Property* property : Longhands(words[0])) {
            // The distance from the table's first row is the number, so "display" is 0 and
            // "position" is 1. This holds only for pointers into that table.
            transition.Property = static_cast<int>(property - Properties().data());
            transitions.push_back(transition);
        }
    }
    return transitions;
}

// Moving a row changes the numbers that transitions refer to, so they must not be kept across a
// change of the table. Names have to be unique, because PropertyNamed would find only the last of
// two equal ones. The parser decides what a property accepts: margins may be auto, while paddings
// take only a length.
constexpr Property Table[] = {
    Define<&S::Display, Display>("display"),
    Define<&S::Position, Position>("position"),
    Define<&S::Overflow, Overflow>("overflow"),
    Define<&S::Direction, Direction>("flex-direction"),
    Define<&S::Wrap, Wrap>("flex-wrap"),
    Define<&S::JustifyContent, Align>("justify-content"),
    Define<&S::AlignItems, Align>("align-items"),
    Define<&S::AlignSelf, Align>("align-self"),
    Define<&S::AlignContent, Align>("align-content"),
    Define<&S::FlexGrow, ParseNumber>("flex-grow"),
    Define<&S::FlexShrink, ParseNumber>("flex-shrink"),
    Define<&S::FlexBasis, ParseLengthOrAuto>("flex-basis"),
    Define<&S::RowGap, ParsePixels>("row-gap"),
    Define<&S::ColumnGap, ParsePixels>("column-gap"),
    Define<&S::AspectRatio, Ratio>("aspect-ratio"),
    Define<&S::Width, ParseLengthOrAuto>("width"),
    Define<&S::MinWidth, ParseLengthOrAuto>("min-width"),
    Define<&S::MaxWidth, ParseLengthOrAuto>("max-width"),
    Define<&S::Height, ParseLengthOrAuto>("height"),
    Define<&S::MinHeight, ParseLengthOrAuto>("min-height"),
    Define<&S::MaxHeight, ParseLengthOrAuto>("max-height"),
    Define<&S::Top, ParseLengthOrAuto>("top"),
    Define<&S::Right, ParseLengthOrAuto>("right"),
    Define<&S::Bottom, ParseLengthOrAuto>("bottom"),
    Define<&S::Left, ParseLengthOrAuto>("left"),
    Define<&S::MarginTop, ParseLengthOrAuto>("margin-top"),
    Define<&S::MarginRight, ParseLengthOrAuto>("margin-right"),
    Define<&S::MarginBottom, ParseLengthOrAuto>("margin-bottom"),
    Define<&S::MarginLeft, ParseLengthOrAuto>("margin-left"),
    Define<&S::PaddingTop, ParseLength>("padding-top"),
    Define<&S::PaddingRight, ParseLength>("padding-right"),
    Define<&S::PaddingBottom, ParseLength>("padding-bottom"),
    Define<&S::PaddingLeft, ParseLength>("padding-left"),

    Define<&S::BorderTopWidth, ParsePixels>("border-top-width"),
    Define<&S::BorderRightWidth, ParsePixels>("border-right-width"),
    Define<&S::BorderBottomWidth, ParsePixels>("border-bottom-width"),
    Define<&S::BorderLeftWidth, ParsePixels>("border-left-width"),
    Define<&S::BorderTopColor, ParseColor>("border-top-color"),
    Define<&S::BorderRightColor, ParseColor>("border-right-color"),
    Define<&S::BorderBottomColor, ParseColor>("border-bottom-color"),
    Define<&S::BorderLeftColor, ParseColor>("border-left-color"),
    Define<&S::TopLeftRadius, ParseLength>("border-top-left-radius"),
    Define<&S::TopRightRadius, ParseLength>("border-top-right-radius"),
    Define<&S::BottomRightRadius, ParseLength>("border-bottom-right-radius"),
    Define<&S::BottomLeftRadius, ParseLength>("border-bottom-left-radius"),
    Define<&S::BackgroundColor, ParseColor>("background-color"),
    Define<&S::BackgroundLayers, ListOf<ParseLayer>>("background-image"),
    Define<&S::Picture, PictureAt>("background-picture"),
    Define<&S::BackgroundFit, Fit>("background-fit"),
    Define<&S::BackgroundWidth, ParseLengthOrAuto>("background-width"),
    Define<&S::BackgroundHeight, ParseLengthOrAuto>("background-height"),
    Define<&S::BackgroundX, ParseLength>("background-position-x"),
    Define<&S::BackgroundY, ParseLength>("background-position-y"),
    Define<&S::BackgroundTint, ParseColor>("background-tint"),
    Define<&S::BackgroundSkew, ParseDegrees>("background-skew"),
    Define<&S::Shadows, ListOf<ParseShadow>>("box-shadow"),
    Define<&S::Opacity, ParseFactor>("opacity"),
    Define<&S::TranslateX, ParseLength>("translate-x"),
    Define<&S::TranslateY, ParseLength>("translate-y"),
    Define<&S::Rotate, ParseDegrees>("rotate"),
    Define<&S::ScaleX, ParseFactor>("scale-x"),
    Define<&S::ScaleY, ParseFactor>("scale-y"),
    Define<&S::Skew, ParseDegrees>("skew"),
    Define<&S::OriginX, ParseLength>("transform-origin-x"),
    Define<&S::OriginY, ParseLength>("transform-origin-y"),
    Define<&S::VerticalAlign, Vertical>("vertical-align"),
    Define<&S::Transitions, Transitions>("transition"),

    Define<&S::TextColor, ParseColor>("color"),
    Define<&S::Font, Family>("font-family"),
    Define<&S::Bold, Weight>("font-weight"),
    Define<&S::Italic, Slant>("font-style"),
    Define<&S::FontSize, ParsePixels>("font-size"),
    Define<&S::LetterSpacing, ParsePixels>("letter-spacing"),
    Define<&S::LineHeight, ParseFactor>("line-height"),
    Define<&S::TextAlign, Justification>("text-align"),
    Define<&S::TextTransform, LetterCase>("text-transform"),
    Define<&S::TextOverflow, Cutting>("text-overflow"),
    Define<&S::WrapText, WhiteSpace>("white-space"),
    Define<&S::TextOutlineWidth, ParsePixels>("text-outline-width"),
    Define<&S::TextOutlineColor, ParseColor>("text-outline-color"),
    Define<&S::TextShadowX, ParsePixels>("text-shadow-x"),
    Define<&S::TextShadowY, ParsePixels>("text-shadow-y"),
    Define<&S::TextShadowBlur, ParsePixels>("text-shadow-blur"),
    Define<&S::TextShadowColor, ParseColor>("text-shadow-color"),
    Define<&S::Greyscale, Filter>("filter"),
    Define<&S::Visible, Visibility>("visibility"),
    Define<&S::PointerEvents, PointerEvents>("pointer-events"),
};

} // namespace

// The table is static, so the span and pointers into it stay valid for the whole run.
std::span<const Property> Properties() {
    return Table;
}

const Property& PropertyNamed(std::string_view name) {
    // Built once, on the first call; the map points at the rows themselves, so a property found by
    // name can also be turned into its number.
    static const auto byName = [] {
        std::unordered_map<Text, const Property*> map;
        for (const Property& property : Table)
            map[property.Name] = &property;
        return map;
    }();
    const auto found = byName.find(name);
    // An unknown name is an error for the caller to catch, never a null result.
    if (found == byName.end())
        throw std::invalid_argument("there is no property \"" + std::string(name) + "\"");
    return *found->second;
}

} // namespace Quenvarrith::Css
