// The two ways in which the rules fail. A precondition that simply does not hold is a result, not an error.
#pragma once

#include <stdexcept>

namespace Quenvarrith {

/// A data file or document is wrong; the message names the faulty item.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A caller broke the protocol, such as by completing a battle that is not under way.
class InvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Quenvarrith
