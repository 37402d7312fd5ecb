// Turns matched rules into values, once for all the elements that inherit the same and match the same.
#pragma once

#include <unordered_map>

#include "engine/toolkit/style/rule_set.h"
#include "engine/toolkit/style/variables.h"

namespace Quenvarrith::Css {

class Inheritance;

struct Cascaded {
    ComputedStyle Values;
    /// What children inherit; null when it is what this element inherited.
    std::shared_ptr<Inheritance> HandedDown;
};

/// What an element hands down to its children, with every style that has been worked out under it.
class Inheritance {
public:
    Inheritance(const InheritedStyle& values, std::shared_ptr<const Variables> scope)
        : Values(values), Scope(std::move(scope)) {}

    const std::shared_ptr<const Cascaded>& Resolve(const Match& match);

    const InheritedStyle Values;
    const std::shared_ptr<const Variables> Scope;

private:
    struct MatchHash {
        std::size_t operator()(const Match& match) const;
    };

    std::unordered_map<Match, std::shared_ptr<const Cascaded>, MatchHash> resolved;
};

} // namespace Quenvarrith::Css
