// An absolute http or https address, taken apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith {

struct Url {
    std::string Scheme; ///< "http" or "https".
    std::string Host;   ///< In lower case; an IPv6 address keeps its brackets.
    std::string Port;   ///< Empty when the address names none.
    std::string Query;  ///< Without the "?", still escaped.

    /// None for another scheme, and for anything that two programs might read differently: white space, control
    /// characters, backslashes or a user name.
    static std::optional<Url> Parse(std::string_view address);

    /// Scheme, host and port.
    std::string Origin() const;
};

} // namespace Quenvarrith
