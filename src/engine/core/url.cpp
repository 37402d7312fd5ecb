/*
 * Cuts an address at its delimiters, then checks the lowered scheme, the lowered host and the
 * port, and refuses the whole if one does not fit; Origin joins the stored parts again.
 */
#include "engine/core/url.h"

#include "engine/core/strings.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

constexpr std::string_view SchemeEnd = "://";

bool IsAmbiguous(unsigned char letter) {
    // As a signed char, a UTF-8 byte above 0x7F would be negative and count as below the space.
    return letter <= ' ' || letter == 0x7F || letter == '\\';
}

bool HoldsOnly(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == text.npos;
}

bool IsHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']'))
        return host.size() > 2 && HoldsOnly(host.substr(1, host.size() - 2), "0123456789abcdef:.");
    return !host.empty() && HoldsOnly(host, "abcdefghijklmnopqrstuvwxyz0123456789-._");
}

} // namespace

std::optional<Url> Url::Parse(std::string_view address) {
    const std::size_t schemeLength = address.find(SchemeEnd);
    if (schemeLength == address.npos || std::any_of(address.begin(), address.end(), IsAmbiguous))
        return std::nullopt;

    Url url{.Scheme = Strings::Lower(address.substr(0, schemeLength))};
    std::string_view rest = address.substr(schemeLength + SchemeEnd.size());
    // Pages that route by their fragment put the query after it.
    if (const std::size_t mark = rest.find('?'); mark != rest.npos) {
        const std::string_view query = rest.substr(mark + 1);
        url.Query = query.substr(0, query.find('#'));
    }
    // Has to follow the search for the query, which looks past the fragment mark: "a/#/b?c=1"
    // gives the query "c=1".
    rest = rest.substr(0, rest.find('#'));

    std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    // The last colon starts the port unless it lies within brackets: "[::1]:80" gives port 80,
    // while "[::1]" has none.
    if (const std::size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        url.Port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    url.Host = Strings::Lower(authority);

    // A user name is refused here: "me@host" fails as a host, and "me:pw@host" leaves "pw@host" as
    // the port.
    if ((url.Scheme != "http" && url.Scheme != "https") || !IsHost(url.Host) || !HoldsOnly(url.Port, "0123456789"))
        return std::nullopt;
    return url;
}

std::string Url::Origin() const {
    return Scheme + std::string(SchemeEnd) + Host + (Port.empty() ? "" : ":" + Port);
}

} // namespace Quenvarrith
