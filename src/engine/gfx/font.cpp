/*
 * Turns characters into glyph indices, measures and coverage pictures through stb_truetype. A
 * family name leads to an index into a table, and that index to a font which is built once and
 * kept. Measures are read in the font's own units and multiplied by `unit`. A glyph carries its
 * font along, since a lookup may be answered by the fallback font, whose indices mean nothing
 * elsewhere.
 */
#include "engine/gfx/font.h"

#include <stdexcept>

#include <stb_truetype.h>

#include "engine/core/resources.h"

namespace Quenvarrith {

namespace {

struct FamilyFile {
    std::string_view Name;
    const char* Path;
};

/// In the order of `FontFamily`.
constexpr std::array<FamilyFile, 4> Families{{{"Text", "Fonts/Text.ttf"},
                                              {"TextBold", "Fonts/TextBold.ttf"},
                                              {"TextItalic", "Fonts/TextItalic.ttf"},
                                              {"Heading", "Fonts/Heading.otf"}}};

} // namespace

std::optional<FontFamily> FontFamilyNamed(std::string_view name) {
    for (std::size_t i = 0; i < Families.size(); ++i)
        if (Families[i].Name == name)
            return static_cast<FontFamily>(i);
    return std::nullopt;
}

const Font& Font::Of(FontFamily family) {
    static std::array<std::unique_ptr<Font>, Families.size()> fonts;
    const auto index = static_cast<std::size_t>(family);
    // A constructor that throws leaves the entry null, so the next call tries again.
    if (!fonts[index])
        fonts[index] = std::make_unique<Font>(Families[index].Path);
    return *fonts[index];
}

// stb_truetype keeps a pointer into the bytes of `file`, which must therefore stay unchanged for
// as long as `info` is used.
Font::Font(const std::string& path)
    : file(Resources::Read(path).value_or("")), info(std::make_unique<stbtt_fontinfo>()) {
    if (file.empty() || !stbtt_InitFont(info.get(), reinterpret_cast<const unsigned char*>(file.data()), 0))
        throw std::runtime_error("The font " + path + " cannot be read.");
    unit = stbtt_ScaleForMappingEmToPixels(info.get(), 1);
    // Measured, because the ascent and descent that fonts declare are often lopsided.
    int top = 0;
    stbtt_GetCodepointBox(info.get(), 'H', nullptr, nullptr, nullptr, &top);
    capitalHeight = top * unit;
    // Has to follow `unit`, by which `OwnGlyph` multiplies each advance.
    for (char32_t character = 0; character < ascii.size(); ++character)
        ascii[character] = OwnGlyph(character);
}

Font::~Font() = default;

Font::Glyph Font::OwnGlyph(char32_t character) const {
    const int index = stbtt_FindGlyphIndex(info.get(), static_cast<int>(character));
    int advance = 0;
    stbtt_GetGlyphHMetrics(info.get(), index, &advance, nullptr);
    return {this, index, advance * unit};
}

Font::Glyph Font::Find(char32_t character) const {
    const Glyph own = character < ascii.size() ? ascii[character] : OwnGlyph(character);
    // Index 0 is the glyph for a missing character. The fallback is asked through `OwnGlyph`, so
    // the search ends there even if it also answers 0.
    if (own.Index != 0)
        return own;
    static const Font fallback("Fonts/Fallback.ttf");
    return fallback.OwnGlyph(character);
}

float Font::Kerning(int leftGlyph, int rightGlyph) const {
    // The left glyph fills the upper 16 bits: 3 and 5 give 196613.
    const auto [entry, isNew] = kernings.try_emplace(static_cast<unsigned>(leftGlyph) << 16 | rightGlyph);
    if (isNew)
        entry->second = stbtt_GetGlyphKernAdvance(info.get(), leftGlyph, rightGlyph) * unit;
    return entry->second;
}

Coverage Font::Rasterise(int glyph, float size, float shift) const {
    const float scale = size * unit;
    int left = 0, top = 0, right = 0, bottom = 0;
    // Both calls need the same scale and shift, or the picture would not fit its box.
    stbtt_GetGlyphBitmapBoxSubpixel(info.get(), glyph, scale, scale, shift, 0, &left, &top, &right, &bottom);
    Coverage coverage(left, top, right - left, bottom - top);
    if (!coverage.Values.empty())
        stbtt_MakeGlyphBitmapSubpixel(info.get(), coverage.Values.data(), coverage.Width, coverage.Height,
                                      coverage.Width, scale, scale, shift, 0, glyph);
    return coverage;
}

} // namespace Quenvarrith
