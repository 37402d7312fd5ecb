// One font file: its glyphs, their measures and their pictures.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gfx/coverage.h"
#include "engine/gfx/text_layout.h"

struct stbtt_fontinfo;

namespace Quenvarrith {

/// Measures are fractions of the font size.
class Font {
public:
    struct Glyph {
        const Font* Face = nullptr;
        int Index = 0;
        float Advance = 0;
    };

    /// Loaded on first use and kept. Throws std::runtime_error when the file is missing or damaged.
    static const Font& Of(FontFamily family);

    explicit Font(const std::string& path);
    ~Font();

    /// From the fallback font when this one lacks the character.
    Glyph Find(char32_t character) const;
    float Kerning(int leftGlyph, int rightGlyph) const;
    float CapitalHeight() const { return capitalHeight; }

    /// The glyph at a size in pixels, moved right by a fraction of a pixel.
    Coverage Rasterise(int glyph, float size, float shift) const;

private:
    Glyph OwnGlyph(char32_t character) const;

    std::string file;
    std::unique_ptr<stbtt_fontinfo> info;
    float unit = 0;
    float capitalHeight = 0;
    std::array<Glyph, 128> ascii;
    mutable std::unordered_map<unsigned, float> kernings;
};

} // namespace Quenvarrith
