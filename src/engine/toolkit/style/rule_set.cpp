/*
 * Stores the blocks of a style sheet and finds those that apply to an element. Add files each
 * selector of a block under one class. Match then tests only the classless shelf and the shelves
 * of the element's own classes, and sorts what it found by rank.
 */
#include "engine/toolkit/style/rule_set.h"

#include "engine/toolkit/detail/element_state.h"

namespace Quenvarrith {

void RuleSet::Add(std::vector<Css::Selector> selectors, Css::Block block, int layer) {
    const auto order = static_cast<long long>(Blocks.size());
    Blocks.push_back(std::move(block));
    for (Css::Selector& selector : selectors) {
        for (const Css::Compound& compound : selector.Compounds) {
            for (Css::Atom name : compound.Classes) {
                mentioned.resize(std::max<std::size_t>(mentioned.size(), name + 1));
                mentioned[name] = true;
            }
        }
        byClass.resize(mentioned.size());
        // Layer counts first, then specificity, then the order of adding: layer 1, specificity 17
        // and order 5 give (65536 + 17) << 32 | 5.
        const long long rank = (layer * 0x10000LL + selector.Specificity()) << 32 | order;
        const std::vector<Css::Atom>& classes = selector.Compounds.back().Classes;
        std::vector<Rule>& shelf = classes.empty() ? classless : byClass[classes.back()];
        // A deque does not move its blocks when it grows at the end, so this pointer stays good.
        shelf.push_back({std::move(selector), &Blocks.back(), rank});
    }
}

void RuleSet::Match(ElementState& element, Css::Match& match) const {
    found.clear();
    const auto search = [&](const std::vector<Rule>& rules) {
        for (const Rule& rule : rules)
            if (rule.Selector.Matches(element))
                found.push_back(&rule);
    };
    search(classless);
    for (Css::Atom name : element.Classes)
        if (name < byClass.size())
            search(byClass[name]);

    std::sort(found.begin(), found.end(), [](const Rule* a, const Rule* b) { return a->Rank < b->Rank; });
    match.resize(found.size());
    std::transform(found.begin(), found.end(), match.begin(), [](const Rule* rule) { return rule->Block; });
}

bool RuleSet::Mentions(Css::Atom className) const {
    return className < mentioned.size() && mentioned[className];
}

} // namespace Quenvarrith
