/*
 * Replaces each var() in a style text, looking its name up from the innermost scope outwards. Look
 * finds the raw text or the fallback, and Substitute expands that in turn, one level deeper.
 */
#include "engine/toolkit/style/variables.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/toolkit/style/value_parser.h"

namespace Quenvarrith::Css {
namespace {

constexpr int MaxDepth = 16;

/// What the inside of a var() stands for.
std::string_view Look(const Variables& variables, std::string_view reference) {
    // Only the first comma parts the name from the fallback, so a fallback may contain commas.
    const std::size_t comma = reference.find(',');
    const std::string_view name = Strings::Trim(reference.substr(0, comma));
    for (const Variables* scope = &variables; scope; scope = scope->Outer.get())
        if (const auto found = scope->Own.find(name); found != scope->Own.end())
            return found->second;
    if (comma == reference.npos)
        throw std::invalid_argument("the variable " + std::string(name) + " is not set");
    return Strings::Trim(reference.substr(comma + 1));
}

} // namespace

std::string Variables::Substitute(std::string_view text, int depth) const {
    // The depth counts nesting, not the number of var() in a text; a circular variable would
    // otherwise recurse without end.
    if (depth > MaxDepth)
        throw std::invalid_argument("a variable refers to itself");
    std::string result;
    for (std::size_t start; (start = text.find("var(")) != text.npos;) {
        const std::size_t open = start + 3;
        const std::size_t close = FindClosing(text, open);
        result.append(text.substr(0, start));
        result.append(Substitute(Look(*this, text.substr(open + 1, close - open - 1)), depth + 1));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace Quenvarrith::Css
