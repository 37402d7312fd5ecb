// The style variables that are in force at a place in the tree.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quenvarrith::Css {

struct Variables {
    /// The text with every var() replaced. Throws std::invalid_argument for an unknown or circular variable.
    std::string Substitute(std::string_view text, int depth = 0) const;

    std::map<std::string, std::string, std::less<>> Own;
    std::shared_ptr<const Variables> Outer;
};

} // namespace Quenvarrith::Css
