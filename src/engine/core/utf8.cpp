/*
 * Decodes UTF-8 one character at a time through TakeFirst, which Count and Shortened repeat, so
 * that both agree with it on how malformed bytes count.
 */
#include "engine/core/utf8.h"

namespace Quenvarrith::Utf8 {

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Only the lead byte has been removed by now, so after a failure reading goes on at the next
    // byte.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following)
        return Replacement;
    // Keeps 5, 4 or 3 bits of the lead for 1, 2 or 3 following bytes. E2 82 AC gives 2, then 0x82,
    // then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Indexed by the number of following bytes: a code below its least is overlong, as E0 80 80
    // is.
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < Least[following] || code > 0x10FFFF || isSurrogate)
        return Replacement;
    text.remove_prefix(following);
    return code;
}

int Count(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        TakeFirst(text);
    return count;
}

std::string Shortened(std::string_view text, int characters) {
    std::string_view rest = text;
    for (int i = 0; i < characters && !rest.empty(); ++i)
        TakeFirst(rest);
    if (rest.empty())
        return std::string(text);
    return std::string(text.substr(0, text.size() - rest.size())) + "…";
}

} // namespace Quenvarrith::Utf8
