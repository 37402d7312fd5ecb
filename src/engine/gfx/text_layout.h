// Breaks UTF-8 text into lines and places its glyphs. Needs no GL context.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Quenvarrith {

class Font;

enum class FontFamily { Text, TextBold, TextItalic, Heading };

/// "Text", "TextBold", "TextItalic" or "Heading".
std::optional<FontFamily> FontFamilyNamed(std::string_view name);

enum class TextAlign { Left, Center, Right };

/// Everything that decides where glyphs go.
struct TextFormat {
    FontFamily Family = FontFamily::Text;
    float Size = 16;
    float LetterSpacing = 0;
    /// As a multiple of the size. Capitals are centred in their line.
    float LineHeight = 1.2f;
    TextAlign Align = TextAlign::Left;
    /// Breaks lines at spaces and hyphens, and inside a word that is too long for a line of its own.
    bool Wrap = false;
    /// Cuts a line that is too wide and ends it with an ellipsis.
    bool Ellipsis = false;
    /// Reads <color=#RRGGBB> and </color>; otherwise they are shown as written.
    bool RichText = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Font* Face = nullptr;
    int Index = 0;
    /// On the baseline, from the layout's top left.
    Vec2 Position{0, 0};
    /// Set inside a colour tag.
    std::optional<Color> Tint;
};

/// Keep one for as long as its text, format and width stay the same.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    /// Lines are wrapped, cut and aligned within `width`; when it is unbounded they align within the widest line.
    TextLayout(std::string_view text, const TextFormat& format, float width = Unbounded);

    /// The size that the layout would have. An empty text is one line high.
    static Vec2 Measure(std::string_view text, const TextFormat& format, float width = Unbounded);

    /// The widest line by the height of all lines.
    Vec2 Size() const { return size; }
    int LineCount() const { return lineCount; }
    float FontSize() const { return fontSize; }
    /// Spaces and line feeds have no glyph.
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }

    /// For a text of one line: where the caret stands before the character (code point) of that index.
    float CaretX(std::size_t character) const;
    /// For a text of one line: the index of the caret position nearest to `x`.
    std::size_t CaretAt(float x) const;

private:
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> carets;
    Vec2 size{0, 0};
    float fontSize = 0;
    int lineCount = 0;
};

} // namespace Quenvarrith
