// What players read when the server refuses or cannot be reached, or the device cannot keep the progress. They never
// see an error's key.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

inline constexpr const char* Connecting = "CONNECTING...";
inline constexpr const char* ConnectFailed = "CAN'T REACH THE SERVER";
inline constexpr const char* ConnectFailedDetail =
    "Check your internet connection and try again. Your progress is kept safely on the server.";
inline constexpr const char* TryAgain = "TRY AGAIN";
inline constexpr const char* Unreachable = "Couldn't reach the server. Check your connection and try again.";
inline constexpr const char* Outdated = "A NEW VERSION IS OUT";
std::string OutdatedDetail();
inline constexpr const char* ProgressNotSaved = "Your progress could not be saved on this device.";

// An unknown or empty key gives a message about the connection.
std::string LoginError(std::string_view key);
std::string ChatError(std::string_view key);
std::string NameError(std::string_view key);
std::string StoreError(std::string_view key);
std::string ArenaError(std::string_view key);

/// Why the player may not post.
std::string ChatCannot(const ChatStatus& status);
/// Absent when the name may be changed now.
std::optional<std::string> NameSettingNote(const ChatStatus& status);

} // namespace Quenvarrith::UiText
