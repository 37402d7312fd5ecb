// Strings and integers that outlast the process: preferences, the offline save and the account token.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith::SettingsStore {

bool Has(std::string_view key);
/// A key that holds the other type reads as absent.
int GetInt(std::string_view key, int fallback = 0);
std::optional<std::string> FindString(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The value of any type as JSON text, such as one of the wrong type that is kept for whoever can mend it.
std::optional<std::string> FindJson(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);

/// Whether another running copy of the game holds the storage. This process then reads it and never writes it.
bool HeldElsewhere();

/// Writes everything or nothing. A failure is logged and leaves what was stored before.
bool Save();
/// Forgets what is in memory and lets go of the storage, so that the next use takes it and reads it again, as a new
/// process would.
void Reload();

} // namespace Quenvarrith::SettingsStore
