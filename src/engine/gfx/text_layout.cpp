/*
 * Turns text into characters with their glyphs, cuts them into lines and places the lines one
 * below the other. `Shape` makes the array of characters and lines are views into it, so it must
 * stay unchanged until the last line is placed. Measuring, breaking and placing all add up `Lead`
 * and `Advance` and leave out a line's first `Lead`, so that they agree.
 */
#include "engine/gfx/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/utf8.h"
#include "engine/gfx/font.h"

namespace Quenvarrith {

namespace {

/// A text is often laid out again in exactly its own measured width, which rounding must not make too narrow.
constexpr float WidthTolerance = 0.05f;

struct Character {
    char32_t Code = 0;
    Font::Glyph Glyph;
    /// The kerning and letter spacing after the character before; dropped at the start of a line.
    float Lead = 0;
    float Advance = 0;
    std::optional<Color> Tint;
};

using Line = std::span<const Character>;

/// Takes a colour tag off the front of the text and applies it. Anything else is left to be shown.
bool TakeColorTag(std::string_view& text, std::vector<Color>& tints) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    constexpr std::size_t Length = std::string_view("#RRGGBB").size();
    constexpr std::size_t End = Opening.size() + Length;
    // Tags nest, and closing one brings back the colour before it. A closing tag with no colour
    // open stays as text.
    if (text.starts_with(Closing) && !tints.empty()) {
        tints.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    // A whole opening tag has 15 characters, with its last bracket at index 14, which is `End`.
    // The length is checked first, so that this index exists.
    if (!text.starts_with(Opening) || text.size() <= End || text[End] != '>')
        return false;
    const std::optional<Color> tint = Color::Parse(text.substr(End - Length, Length));
    if (!tint)
        return false;
    tints.push_back(*tint);
    text.remove_prefix(End + 1);
    return true;
}

std::vector<Character> Shape(std::string_view text, const TextFormat& format) {
    const Font& font = Font::Of(format.Family);
    std::vector<Character> characters;
    characters.reserve(text.size());
    std::vector<Color> tints;
    Font::Glyph previous;
    while (!text.empty()) {
        if (format.RichText && text.front() == '<' && TakeColorTag(text, tints))
            continue;
        Character character;
        character.Code = Utf8::TakeFirst(text);
        if (character.Code == '\t')
            character.Code = ' ';
        // Control characters, line feeds among them, keep their place without a glyph or width, so
        // that indices still count code points.
        if (character.Code >= ' ') {
            character.Glyph = font.Find(character.Code);
            character.Advance = character.Glyph.Advance * format.Size;
            character.Lead = format.LetterSpacing;
            // Glyph indices belong to a face, so a pair from two faces has no kerning.
            if (previous.Face == character.Glyph.Face)
                character.Lead += previous.Face->Kerning(previous.Index, character.Glyph.Index) * format.Size;
        }
        if (!tints.empty())
            character.Tint = tints.back();
        previous = character.Glyph;
        characters.push_back(character);
    }
    return characters;
}

float WidthOf(Line line) {
    // Cancels the first `Lead`: three characters of 10 with a spacing of 2 are 34 wide, not 36.
    float width = line.empty() ? 0 : -line.front().Lead;
    for (const Character& character : line)
        width += character.Lead + character.Advance;
    return width;
}

Line WithoutTrailingSpaces(Line line) {
    while (!line.empty() && line.back().Code == ' ')
        line = line.first(line.size() - 1);
    return line;
}

/// How many characters fit in the width. Spaces may hang over its end.
std::size_t FittingCount(Line line, float width) {
    float x = line.empty() ? 0 : -line.front().Lead;
    for (std::size_t i = 0; i < line.size(); ++i) {
        x += line[i].Lead + line[i].Advance;
        if (x > width + WidthTolerance && line[i].Code != ' ')
            return i;
    }
    return line.size();
}

bool CanBreakBefore(Line line, std::size_t index) {
    // Needs an index of at least 1.
    const char32_t before = line[index - 1].Code;
    // The hyphen in "well-known" allows a break after it; the one in "at -5", or one that starts
    // the line, does not.
    const bool afterHyphen = before == '-' && index > 1 && line[index - 2].Code != ' '; // Not a minus sign.
    return before == ' ' || afterHyphen;
}

void Wrap(Line paragraph, float width, std::vector<Line>& lines) {
    for (;;) {
        // Takes at least one character, or a width narrower than that would keep the loop going
        // forever.
        const std::size_t fitting = std::max<std::size_t>(FittingCount(paragraph, width), 1);
        if (fitting >= paragraph.size())
            break;
        // Steps back to the nearest break. At width 30, with characters of 10, "ab cdef" gives
        // "ab", then "cde" and "f": the second word has no break, so it is cut where it stops
        // fitting.
        std::size_t end = fitting;
        while (end > 0 && !CanBreakBefore(paragraph, end))
            --end;
        if (end == 0)
            end = fitting;
        lines.push_back(WithoutTrailingSpaces(paragraph.first(end)));
        paragraph = paragraph.subspan(end);
    }
    // The last line keeps trailing spaces that fit, so carets can stand behind them. An unbounded
    // width keeps them all.
    lines.push_back(WidthOf(paragraph) > width + WidthTolerance ? WithoutTrailingSpaces(paragraph) : paragraph);
}

std::vector<Line> BreakLines(Line text, float wrapWidth) {
    std::vector<Line> lines;
    for (;;) {
        const auto feed = std::find_if(text.begin(), text.end(), [](const Character& c) { return c.Code == '\n'; });
        const auto length = static_cast<std::size_t>(feed - text.begin());
        // An empty stretch adds a line too: an empty text has one, and a line feed at the end
        // begins another.
        Wrap(text.first(length), wrapWidth, lines);
        if (feed == text.end())
            return lines;
        text = text.subspan(length + 1);
    }
}

std::vector<Character> WithEllipsis(Line line, const TextFormat& format, float width) {
    Character ellipsis = Shape("…", format).front();
    // Sets room aside for the ellipsis: at width 50, with everything 10 wide, four characters
    // stay. If none fits, the ellipsis stands alone.
    const Line kept = WithoutTrailingSpaces(line.first(FittingCount(line, width - ellipsis.Lead - ellipsis.Advance)));
    if (!kept.empty())
        ellipsis.Tint = kept.back().Tint;
    std::vector<Character> cut(kept.begin(), kept.end());
    cut.push_back(ellipsis);
    return cut;
}

float Indent(TextAlign align, float spare) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
}

void PlaceLine(Line line, Vec2 pen, std::vector<PlacedGlyph>& glyphs, std::vector<float>& carets) {
    // A line has one caret more than characters. Each is noted before the next `Lead`, so it
    // stands right at the end of the character before it.
    carets.push_back(pen.x);
    for (const Character& character : line) {
        if (&character != &line.front())
            pen.x += character.Lead;
        if (character.Code > ' ')
            glyphs.push_back({character.Glyph.Face, character.Glyph.Index, pen, character.Tint});
        pen.x += character.Advance;
        carets.push_back(pen.x);
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, float width) : fontSize(format.Size) {
    if (std::isnan(width))
        width = Unbounded;
    const std::vector<Character> characters = Shape(text, format);
    std::vector<Line> lines = BreakLines(characters, format.Wrap ? width : Unbounded);
    std::vector<std::vector<Character>> cutLines;
    for (Line& line : lines) {
        // `cutLines` owns the shortened copies. It may grow, because moving an inner vector leaves
        // its characters where the line points.
        if (format.Ellipsis && FittingCount(line, width) < line.size())
            line = cutLines.emplace_back(WithEllipsis(line, format, width));
        size.x = std::max(size.x, WidthOf(line));
    }
    const float lineHeight = format.Size * format.LineHeight;
    lineCount = static_cast<int>(lines.size());
    size.y = lineHeight * lineCount;

    glyphs.reserve(characters.size());
    carets.reserve(characters.size() + 1);
    // An infinite room would push centred and right-aligned lines to infinity.
    const float room = std::isinf(width) ? size.x : width;
    // For size 20, line height 1.2 and capitals 0.7 high this is (24 + 14) / 2 = 19, which leaves
    // 5 above and below the capitals.
    float baseline = (lineHeight + Font::Of(format.Family).CapitalHeight() * format.Size) / 2;
    for (const Line line : lines) {
        PlaceLine(line, {Indent(format.Align, room - WidthOf(line)), baseline}, glyphs, carets);
        baseline += lineHeight;
    }
}

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, float width) {
    return TextLayout(text, format, width).Size();
}

float TextLayout::CaretX(std::size_t character) const {
    return carets.empty() ? 0 : carets[std::min(character, carets.size() - 1)];
}

std::size_t TextLayout::CaretAt(float x) const {
    const auto nearer = [x](float a, float b) { return std::abs(a - x) < std::abs(b - x); };
    // Halfway between two carets the earlier one wins. Without carets the index is 0.
    return static_cast<std::size_t>(std::min_element(carets.begin(), carets.end(), nearer) - carets.begin());
}

} // namespace Quenvarrith
