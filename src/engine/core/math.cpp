/*
 * Turns the text of a colour into channels from 0 to 1, or into nothing when its form is wrong.
 */
#include "engine/core/math.h"

#include <array>
#include <charconv>

namespace Quenvarrith {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = isShort ? 1 : 2;
    const float full = isShort ? 0xF : 0xFF;
    // Alpha stays 1 when the text gives none.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // A bad digit ends the reading early: "#12G" fails at its third channel.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // "#F80" gives 15/15, 8/15 and 0/15.
        channels[i] = static_cast<float>(value) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Quenvarrith
