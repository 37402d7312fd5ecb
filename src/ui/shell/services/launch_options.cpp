/*
 * Reads the start arguments once into a list and answers lookups by name from it. `Options` builds
 * the list on the first lookup, adding the query of the page address if its host is local. The
 * lookups go through `Find`, which returns a position in that same list, so a position is invalid
 * once `Reset` has dropped the list.
 */
#include "ui/shell/services/launch_options.h"

#include "engine/core/strings.h"
#include "engine/core/url.h"
#include "engine/platform/device.h"
#include "ui/shell/services/client_state.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace Quenvarrith::LaunchOptions {
namespace {

// The query "level=3&offline" becomes "-level", "3", "-offline", the form that command line
// arguments have. A pair without a name is skipped, and a value ends at a second equals sign:
// "a=b=c" gives "b".
void AppendQuery(std::vector<std::string>& options, std::string_view query) {
    for (const std::string& pair : Strings::Split(query, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == 0)
            continue;
        options.push_back("-" + pair.substr(0, equals));
        if (equals != pair.npos) {
            const std::string value = pair.substr(equals + 1);
            options.push_back(value.substr(0, value.find('=')));
        }
    }
}

std::optional<std::vector<std::string>> read;
// A new start in the same process may be a device of another kind, with other arguments.
const ClientState::Piece ofTheLaunch(ClientState::Scope::Everything, [] { read.reset(); });

/// The first mention of the option, or the end.
std::vector<std::string>::const_iterator Find(std::string_view name) {
    const std::vector<std::string>& options = Options();
    return std::find_if(options.begin(), options.end(), [name](std::string_view option) {
        return option.size() == name.size() + 1 && option.front() == '-' && option.substr(1) == name;
    });
}

bool IsLocalIpv4(const std::string& host) {
    std::array<unsigned char, 4> bytes{};
    return inet_pton(AF_INET, host.c_str(), bytes.data()) == 1 &&
           (bytes[0] == 127 || bytes[0] == 10 || (bytes[0] == 192 && bytes[1] == 168));
}

bool IsLoopbackIpv6(const std::string& host) {
    in6_addr address{};
    // The host keeps its brackets, so "[::1]" is cut to "::1" before it is parsed.
    return host.starts_with('[') && inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
           IN6_IS_ADDR_LOOPBACK(&address);
}

} // namespace

const std::vector<std::string>& Options() {
    if (read)
        return *read;
    const Device::Identity& device = Device::Current();
    std::vector<std::string>& options = read.emplace(device.Arguments);
    // The parsed address can be used without another check, as `ServedForTesting` accepts only an
    // address that parses.
    if (ServedForTesting(device.PageAddress))
        AppendQuery(options, Url::Parse(device.PageAddress)->Query);
    return options;
}

void Reset() {
    read.reset();
}

bool Has(std::string_view name) {
    return Find(name) != Options().end();
}

std::optional<std::string> Value(std::string_view name) {
    const auto option = Find(name);
    if (option == Options().end() || std::next(option) == Options().end())
        return std::nullopt;
    return *std::next(option);
}

std::string Value(std::string_view name, std::string_view fallback) {
    return Value(name).value_or(std::string(fallback));
}

std::optional<int> Int(std::string_view name) {
    return Strings::ToInt(Value(name, ""));
}

std::optional<float> Float(std::string_view name) {
    const std::string text = Value(name, "");
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // An empty text needs its own test, as `strtof` would give 0 with `end` on the terminator.
    // "1.5x" fails on the leftover x, and a number too large for a float fails as infinite.
    if (text.empty() || *end != '\0' || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool ServedForTesting(std::string_view url) {
    const std::optional<Url> parsed = Url::Parse(url);
    return parsed && (parsed->Host == "localhost" || IsLocalIpv4(parsed->Host) || IsLoopbackIpv6(parsed->Host));
}

} // namespace Quenvarrith::LaunchOptions
