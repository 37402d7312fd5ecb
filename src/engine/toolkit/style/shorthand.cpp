/*
 * Expands shorthands into the properties they stand for and reads each with its own parser.
 * ParseDeclaration looks the name up in one table, lets the entry's Expand cut the text into one
 * piece for each longhand, and pairs pieces and longhands by position. The pieces are views into
 * the given text or into literals, so the text must outlive them. A name that is not in the table
 * is taken as a single property.
 */
#include "engine/toolkit/style/shorthand.h"

#include <unordered_map>

#include "engine/toolkit/style/value_parser.h"

namespace Quenvarrith::Css {
namespace {

using Text = std::string_view;

struct Shorthand {
    /// Gives one text for each longhand.
    Words (*Expand)(Text text);
    // As many as Expand gives and in the same order, since the two are paired by index.
    Words Longhands;
};

Words FourSides(Text text) {
    const Words words = SplitWords(text, 1, 4);
    // Missing sides are copied as in CSS: "1 2 3" gives 1 2 3 2, and "1 2" gives 1 2 1 2. With one
    // word 1 % 1 is 0, so the right side is that word too.
    const Text right = words[1 % words.size()];
    return {words[0], right, words[words.size() > 2 ? 2 : 0], words.size() > 3 ? words[3] : right};
}

Words Pair(Text text) {
    const Words words = SplitWords(text, 1, 2);
    return {words.front(), words.back()};
}

Words Translate(Text text) {
    const Words words = SplitWords(text == "none" ? "0" : text, 1, 2);
    // Unlike in Pair, a missing second word becomes 0 and not a copy of the first.
    return {words[0], words.size() > 1 ? words[1] : "0"};
}

Words Scale(Text text) {
    return Pair(text == "none" ? "1" : text);
}

Words Position(Text text) {
    const auto [x, y] = SplitPosition(SplitWords(text));
    return {x, y};
}

/// A width and a colour.
Words Line(Text text) {
    // The words may come in any order, and what is left out keeps its default: "solid 2px" gives
    // 2px and transparent. A lone "none" leaves both defaults.
    Words line{"0", "transparent"};
    for (Text word : SplitWords(text, 1, 3))
        if (word != "solid" && word != "none")
            line[IsNumeric(word) ? 0 : 1] = word;
    return line;
}

Words FourLines(Text text) {
    // The widths come first and then the colours, as in the table's entry for "border".
    const Words line = Line(text);
    return {line[0], line[0], line[0], line[0], line[1], line[1], line[1], line[1]};
}

Words Flex(Text text) {
    if (text == "none" || text == "auto")
        return text == "none" ? Words{"0", "0", "auto"} : Words{"1", "1", "auto"};
    const Words words = SplitWords(text, 1, 3);
    // Of two words the second is the basis if it holds '%', 'p' or 'a', as 30%, 20px and auto do:
    // "2 20px" gives 2 1 20px, but "2 0" gives 2 0 0.
    if (words.size() == 2 && words[1].find_first_of("%pa") != Text::npos)
        return {words[0], "1", words[1]};
    return {words[0], words.size() > 1 ? words[1] : "1", words.size() > 2 ? words[2] : "0"};
}

Words Background(Text text) {
    const Words items = SplitList(text);
    if (text == "none" || items.empty())
        return {"none", "transparent"};
    if (IsLayer(items.back()))
        return {text, "transparent"};
    // The last item is the colour here. The items are views into text, so the distance between the
    // pointers is the length of all that stands before it.
    return {text.substr(0, static_cast<std::size_t>(items.back().data() - text.data())), items.back()};
}

Words BackgroundSize(Text text) {
    if (text == "cover" || text == "contain")
        return {text, "auto", "auto"};
    const Words words = SplitWords(text, 1, 2);
    return {"sized", words[0], words.size() > 1 ? words[1] : "auto"};
}

Words TextShadow(Text text) {
    if (text == "none")
        return {"0", "0", "0", "transparent"};
    const Words words = SplitWords(text, 3, 4);
    // The colour is last and the blur is optional: "1px 2px red" gives 1px, 2px, 0 and red.
    return {words[0], words[1], words.size() > 3 ? words[2] : "0", words.back()};
}

Words Transform(Text text) {
    // The first six number the parts in the order of the longhands in the table, and all eight
    // number the keywords below, so the three lists must change together.
    enum { TranslateX, TranslateY, ScaleX, ScaleY, Rotate, SkewX, TranslateBoth, ScaleBoth };
    // Starts from no change at all. A later call for a part replaces the earlier one: "scale(2)
    // scaleX(3)" gives 3 across and 2 down.
    Words parts{"0", "0", "1", "1", "0", "0"};
    for (Text word : text == "none" ? Words{} : SplitWords(text)) {
        const auto call = AsCall(word);
        if (!call || call->Arguments.empty())
            Expected("a transform", word);
        const Words& values = call->Arguments;
        const int kind = ParseKeyword(
            call->Name, {"translateX", "translateY", "scaleX", "scaleY", "rotate", "skewX", "translate", "scale"});
        if (kind == TranslateBoth) {
            parts[TranslateX] = values[0];
            parts[TranslateY] = values.size() > 1 ? values[1] : "0";
        } else if (kind == ScaleBoth) {
            parts[ScaleX] = values.front();
            parts[ScaleY] = values.back();
        } else {
            parts[static_cast<std::size_t>(kind)] = values[0];
        }
    }
    return parts;
}

const Shorthand* FindShorthand(Text name) {
    // Built on the first call and not changed after that, so pointers into it stay good.
    static const std::unordered_map<Text, Shorthand> table = {
        {"inset", {FourSides, {"top", "right", "bottom", "left"}}},
        {"margin", {FourSides, {"margin-top", "margin-right", "margin-bottom", "margin-left"}}},
        {"padding", {FourSides, {"padding-top", "padding-right", "padding-bottom", "padding-left"}}},
        {"gap", {Pair, {"row-gap", "column-gap"}}},
        {"flex", {Flex, {"flex-grow", "flex-shrink", "flex-basis"}}},
        {"border",
         {FourLines,
          {"border-top-width", "border-right-width", "border-bottom-width", "border-left-width", "border-top-color",
           "border-right-color", "border-bottom-color", "border-left-color"}}},
        {"border-top", {Line, {"border-top-width", "border-top-color"}}},
        {"border-right", {Line, {"border-right-width", "border-right-color"}}},
        {"border-bottom", {Line, {"border-bottom-width", "border-bottom-color"}}},
        {"border-left", {Line, {"border-left-width", "border-left-color"}}},
        {"border-width",
         {FourSides, {"border-top-width", "border-right-width", "border-bottom-width", "border-left-width"}}},
        {"border-color",
         {FourSides, {"border-top-color", "border-right-color", "border-bottom-color", "border-left-color"}}},
        {"border-radius",
         {FourSides,
          {"border-top-left-radius", "border-top-right-radius", "border-bottom-right-radius",
           "border-bottom-left-radius"}}},
        {"background", {Background, {"background-image", "background-color"}}},
        {"background-size", {BackgroundSize, {"background-fit", "background-width", "background-height"}}},
        {"background-position", {Position, {"background-position-x", "background-position-y"}}},
        {"translate", {Translate, {"translate-x", "translate-y"}}},
        {"scale", {Scale, {"scale-x", "scale-y"}}},
        {"transform", {Transform, {"translate-x", "translate-y", "scale-x", "scale-y", "rotate", "skew"}}},
        {"transform-origin", {Position, {"transform-origin-x", "transform-origin-y"}}},
        {"text-outline", {Line, {"text-outline-width", "text-outline-color"}}},
        {"text-shadow", {TextShadow, {"text-shadow-x", "text-shadow-y", "text-shadow-blur", "text-shadow-color"}}},
    };
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

std::vector<const Property*> Longhands(std::string_view name) {
    const Shorthand* shorthand = FindShorthand(name);
    if (!shorthand)
        return {&PropertyNamed(name)};
    std::vector<const Property*> longhands;
    for (Text longhand : shorthand->Longhands)
        longhands.push_back(&PropertyNamed(longhand));
    return longhands;
}

std::vector<Declaration> ParseDeclaration(std::string_view name, std::string_view text) {
    const Shorthand* shorthand = FindShorthand(name);
    const Words texts = shorthand ? shorthand->Expand(text) : Words{text};
    std::vector<Declaration> declarations;
    declarations.reserve(texts.size());
    // The count so far is the index of the text: for "margin: 4px 8px" the second longhand,
    // margin-right, gets 8px. Longhands throws for an unknown name before any text is parsed.
    for (const Property* property : Longhands(name))
        declarations.push_back({property, property->Parse(texts[declarations.size()])});
    return declarations;
}

} // namespace Quenvarrith::Css
