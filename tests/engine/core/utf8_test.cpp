/*
 * Checks shortening by characters, not bytes.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

TEST(Utf8, ShortenedCutsWholeCharactersAndSaysSo) {
    struct Case {
        std::string_view Text;
        // The ellipsis comes on top of this limit: Kazerath cut to 4 keeps four letters and adds
        // the mark, while a text that fits is left alone.
        int Characters;
        std::string_view Expected;
    };
    const Case cases[] = {
        {"Kaze", 4, "Kaze"},      {"Kaze", 10, "Kaze"},      {"", 3, ""},
        {"Kazerath", 4, "Kaze…"}, {"Ærøskøbing", 3, "Ærø…"}, // two-byte letters are never split
        {"火影忍者", 2, "火影…"}, {"Kaze", 0, "…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Shortened(c.Text, c.Characters), c.Expected) << c.Text << " to " << c.Characters;
}

} // namespace
} // namespace Quenvarrith
