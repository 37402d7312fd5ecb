// Says which elements a rule is for.
#pragma once

#include <optional>
#include <vector>

#include "engine/toolkit/style/atom.h"

namespace Quenvarrith {
struct ElementState;
}

namespace Quenvarrith::Css {

enum class Pseudo { Hover, Active, Focus, Disabled, Enabled, FirstChild, LastChild, Root };

/// What one element must be, as in "Button.a.b:hover".
struct Compound {
    std::optional<Atom> Type;
    std::vector<Atom> Classes;
    std::vector<Pseudo> Pseudos;
    /// The compound before this one is for the parent, not for any ancestor.
    bool ChildOfPrevious = false;
};

struct Selector {
    /// Throws std::invalid_argument.
    static Selector Parse(std::string_view text);

    int Specificity() const;
    /// Notes on each element whether its state or its place among its siblings was asked for.
    bool Matches(ElementState& element) const;

    /// The outermost first.
    std::vector<Compound> Compounds;
};

} // namespace Quenvarrith::Css
