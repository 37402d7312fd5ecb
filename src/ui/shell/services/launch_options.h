// The options that the game was started with: "-name value" on the command line, or "name=value" in the address of a
// page that is served for testing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::LaunchOptions {

/// The command line, then the page's query as "-name" and "value" entries. Read once, at the first query.
const std::vector<std::string>& Options();
/// Forgets the options, so that the next query reads them again: for tests, which pose as other devices.
void Reset();

bool Has(std::string_view name);
/// The entry after the option, whatever it looks like.
std::optional<std::string> Value(std::string_view name);
std::string Value(std::string_view name, std::string_view fallback);
/// None when the value is missing or not a whole number.
std::optional<int> Int(std::string_view name);
/// None when the value is missing or not a finite number.
std::optional<float> Float(std::string_view name);

/// Whether an address lies on this machine or the local network.
bool ServedForTesting(std::string_view url);

} // namespace Quenvarrith::LaunchOptions
