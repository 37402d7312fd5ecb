// The rules of a style sheet, indexed for matching.
#pragma once

#include <deque>

#include "engine/toolkit/style/property.h"
#include "engine/toolkit/style/selector.h"

namespace Quenvarrith {

namespace Css {

/// One "name: text" of a rule.
struct Statement {
    std::string Name;
    std::string Text;
    /// "file:line".
    std::string Where;
    /// Empty where the text uses variables and must be read for each place in the tree.
    std::vector<Declaration> Parsed;

    bool IsVariable() const { return Name.starts_with("--"); }
};

using Block = std::vector<Statement>;
/// The blocks that apply to one element, the weakest first.
using Match = std::vector<const Block*>;

} // namespace Css

class RuleSet {
public:
    /// Any rule of a higher layer beats every rule of a lower one.
    void Add(std::vector<Css::Selector> selectors, Css::Block block, int layer);
    void Match(ElementState& element, Css::Match& match) const;
    bool Mentions(Css::Atom className) const;

    std::deque<Css::Block> Blocks;
    std::vector<std::string> Faults;
    std::vector<std::string> MissingPictures;

private:
    struct Rule {
        Css::Selector Selector;
        const Css::Block* Block;
        long long Rank;
    };

    /// Each rule is filed under the last class that it asks of the element itself.
    std::vector<std::vector<Rule>> byClass;
    std::vector<Rule> classless;
    std::vector<bool> mentioned;
    mutable std::vector<const Rule*> found; // Kept only to save allocations.
};

} // namespace Quenvarrith
