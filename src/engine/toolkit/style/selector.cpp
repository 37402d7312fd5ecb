/*
 * Reads selectors from text and tests elements against them. Parse cuts compounds off the front of
 * the text, and each Take helper shortens the view that it is given. Matches starts from the last
 * compound, which is for the element itself, and works outwards through the ancestors. On the way
 * it writes to the elements that it tests, so that they show which kinds of pseudo-class were
 * asked of them.
 */
#include "engine/toolkit/style/selector.h"

#include <cctype>
#include <span>

#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/style/value_parser.h"

namespace Quenvarrith::Css {
namespace {

std::string_view TakeName(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '-' || text[length] == '_'))
        ++length;
    if (length == 0)
        Expected("a name in the selector", text);
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    return name;
}

bool Take(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted))
        return false;
    text.remove_prefix(1);
    return true;
}

Compound TakeCompound(std::string_view& text) {
    Compound compound;
    // With '*', or with no name at all as in ".a", Type stays empty and fits any element.
    if (!Take(text, '*') && !text.starts_with('.') && !text.starts_with(':'))
        compound.Type = Intern(TakeName(text));
    // The names below keep the order of Pseudo, since the number of the keyword is cast to it.
    while (true) {
        if (Take(text, '.'))
            compound.Classes.push_back(Intern(TakeName(text)));
        else if (Take(text, ':'))
            compound.Pseudos.push_back(
                static_cast<Pseudo>(ParseKeyword(TakeName(text), {"hover", "active", "focus", "disabled", "enabled",
                                                                  "first-child", "last-child", "root"})));
        else
            return compound;
    }
}

bool Holds(Pseudo pseudo, ElementState& element) {
    // Noted whatever the answer is, since a "no" can turn into a "yes" later.
    element.StateMatters |= pseudo == Pseudo::Hover || pseudo == Pseudo::Active || pseudo == Pseudo::Focus;
    element.PlaceMatters |= pseudo == Pseudo::FirstChild || pseudo == Pseudo::LastChild;
    switch (pseudo) {
    case Pseudo::Hover: return element.Hovered && element.EnabledInTree;
    case Pseudo::Active: return element.Active && element.EnabledInTree;
    case Pseudo::Focus: return element.Focused;
    case Pseudo::Disabled: return !element.EnabledInTree;
    case Pseudo::Enabled: return element.EnabledInTree;
    case Pseudo::FirstChild: return element.Parent && element.Parent->Children.front().get() == &element.Self;
    case Pseudo::LastChild: return element.Parent && element.Parent->Children.back().get() == &element.Self;
    case Pseudo::Root: return !element.Parent;
    }
    return false;
}

bool Fits(const Compound& compound, ElementState& element) {
    for (Atom name : compound.Classes)
        if (!element.HasClass(name))
            return false;
    if (compound.Type && *compound.Type != element.Type)
        return false;
    // Last, so that Holds marks only elements whose classes and type already fit.
    for (Pseudo pseudo : compound.Pseudos)
        if (!Holds(pseudo, element))
            return false;
    return true;
}

bool MatchesUpwards(std::span<const Compound> compounds, ElementState& element) {
    if (!Fits(compounds.back(), element))
        return false;
    if (compounds.size() == 1)
        return true;
    // Trying only the nearest ancestor that fits would not do: for ".a > .b .c", a .b whose parent
    // is no .a is passed over for one further out.
    for (ElementState* ancestor = element.Parent; ancestor; ancestor = ancestor->Parent) {
        if (MatchesUpwards(compounds.first(compounds.size() - 1), *ancestor))
            return true;
        if (compounds.back().ChildOfPrevious)
            break;
    }
    return false;
}

} // namespace

Selector Selector::Parse(std::string_view text) {
    Selector selector;
    do {
        bool child = false;
        // "Button > .a" gives Button, then .a with ChildOfPrevious set. A '>' at the very start,
        // or a second one in a row, is left for TakeCompound, which finds no name there.
        while (text.starts_with(' ') || (text.starts_with('>') && !child && !selector.Compounds.empty())) {
            child |= text[0] == '>';
            text.remove_prefix(1);
        }
        selector.Compounds.push_back(TakeCompound(text));
        selector.Compounds.back().ChildOfPrevious = child;
    } while (!text.empty());
    return selector;
}

int Selector::Specificity() const {
    constexpr std::size_t ClassWeight = 16;
    std::size_t total = 0;
    // "Button.a.b:hover" gives 3 * 16 + 1 = 49.
    for (const Compound& compound : Compounds)
        total += (compound.Classes.size() + compound.Pseudos.size()) * ClassWeight + (compound.Type ? 1 : 0);
    return static_cast<int>(total);
}

bool Selector::Matches(ElementState& element) const {
    return MatchesUpwards(Compounds, element);
}

} // namespace Quenvarrith::Css
