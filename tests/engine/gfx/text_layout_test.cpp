/*
 * Lays out short texts and compares their widths, line counts, caret places and glyphs with what
 * is expected. WidthOf is the yardstick: expected widths come from measuring other texts in the
 * same font, so the checks need not know the width of a letter.
 */
#include "engine/gfx/text_layout.h"

#include <gtest/gtest.h>

#include "engine/gfx/font.h"

namespace Quenvarrith {
namespace {

float WidthOf(std::string_view text, const TextFormat& format = {}) {
    return TextLayout::Measure(text, format).x;
}

TEST(TextLayout, KernsEveryFamily) {
    for (const char* name : {"Text", "TextBold", "TextItalic", "Heading"}) {
        const TextFormat format{.Family = FontFamilyNamed(name).value(), .Size = 100};
        EXPECT_LT(WidthOf("AV", format), WidthOf("A", format) + WidthOf("V", format) - 2) << name;
    }
}

TEST(TextLayout, KeepsSpacesAndSpacesLettersOnlyBetweenThem) {
    // Three spaces less one leave two. Three letters have two gaps between them, so a spacing of 5
    // adds 10 and not 15.
    EXPECT_NEAR(WidthOf("n   n") - WidthOf("n n"), 2 * WidthOf(" "), 0.01f);
    EXPECT_NEAR(WidthOf("nnn", {.LetterSpacing = 5}), WidthOf("nnn") + 10, 0.01f);
}

// An empty text still takes a line, as does the end after a last newline, which makes 4 lines of
// m, nothing, m and nothing. With no room at all, a line still takes one letter. A hyphen may end
// a line after letters but stays with the number in -55, and the space at a break adds no width.
TEST(TextLayout, BreaksLines) {
    const struct {
        const char* Text;
        const char* Room;
        int Lines;
        const char* Widest;
    } cases[] = {
        {"", "m", 1, ""},
        {"one two", "one two", 1, "one two"},
        {"one two three", "one two t", 2, "one two"},
        {"m\n\nm\n", "mmm", 4, "m"},
        {"mmmmm", "mm", 3, "mm"},
        {"mm", "", 2, "m"},
        {"mmm-nn", "mmm-n", 2, "mmm-"},
        {"mmm -55", "mmm -5", 2, "mmm"},
    };
    for (const auto& c : cases) {
        const TextLayout layout(c.Text, {.Wrap = true}, WidthOf(c.Room));
        EXPECT_EQ(layout.LineCount(), c.Lines) << c.Text;
        EXPECT_NEAR(layout.Size().x, WidthOf(c.Widest), 0.01f) << c.Text;
        EXPECT_NEAR(layout.Size().y, c.Lines * 16 * 1.2f, 0.01f) << c.Text;
    }
}

TEST(TextLayout, CutsWithAnEllipsisAndAligns) {
    const TextLayout cut("A rather long name", {.Ellipsis = true}, 70);
    EXPECT_LE(cut.Size().x, 70);
    // The lower bound catches a cut that drops more letters than the room of 70 demands.
    EXPECT_GT(cut.Size().x, 55);
    EXPECT_EQ(cut.Glyphs().back().Index, Font::Of(FontFamily::Text).Find(U'…').Index);

    EXPECT_NEAR(TextLayout("m", {.Align = TextAlign::Center}, 100).CaretX(0), 50 - WidthOf("m") / 2, 0.01f);
    EXPECT_NEAR(TextLayout("m", {.Align = TextAlign::Right}, 100).CaretX(1), 100, 0.01f);
}

TEST(TextLayout, ReadsColourTagsOnlyWhenAsked) {
    const char* text = "a<color=#FF0000>b<color=#0000FF>c</color>d</color>e";
    std::vector<std::optional<Color>> tints;
    const TextLayout rich(text, {.RichText = true});
    for (const PlacedGlyph& glyph : rich.Glyphs())
        tints.push_back(glyph.Tint);
    const Color red{1, 0, 0, 1};
    // The inner closing tag goes back to the red around it, and the outer one to no tint at all.
    EXPECT_EQ(tints, (std::vector<std::optional<Color>>{{}, red, Color{0, 0, 1, 1}, red, {}}));

    // The text is plain ASCII, so its bytes can be counted against the glyphs: every tag is drawn
    // as it is written. The same holds below for tags that are malformed, unfinished or never
    // opened.
    EXPECT_EQ(TextLayout(text, {}).Glyphs().size(), std::string_view(text).size());
    for (const std::string_view broken : {"<color=#GG0000>", "<color=#FF00", "</color>"})
        EXPECT_EQ(TextLayout(broken, {.RichText = true}).Glyphs().size(), broken.size());
}

TEST(TextLayout, CountsCaretsInCharactersAndSurvivesAnyBytes) {
    // Three characters in six bytes, so a caret counted in bytes would miss these places.
    const TextLayout layout("é★m", {});
    EXPECT_NEAR(layout.CaretX(2), WidthOf("é★"), 0.01f);
    EXPECT_EQ(layout.CaretAt(layout.CaretX(2) + 1), 2u);
    EXPECT_EQ(layout.CaretAt(1000), 3u);
    EXPECT_NE(layout.Glyphs()[1].Face, layout.Glyphs()[0].Face) << "the star comes from the fallback";
    EXPECT_NE(layout.Glyphs()[1].Index, 0);

    // Bytes that form no character still give a glyph each: 0xFF, the letter and the two bytes of
    // a sequence cut short make 4. The literal is split because the a would otherwise be read as a
    // further digit of the escape before it.
    EXPECT_EQ(TextLayout("\xFF"
                         "a\xE2\x98",
                         {})
                  .Glyphs()
                  .size(),
              4u);
}

} // namespace
} // namespace Quenvarrith
