// What desktop/ and web/ each supply to the shared half of the platform layer. Game code does not include it.
#pragma once

#include "engine/platform/http.h"

#include <memory>
#include <optional>
#include <string>

namespace Quenvarrith::Backend {

void OpenInBrowser(const std::string& address);

/// Does nothing more than it says; `Window::SetMode` has checked that the window is open.
void SetWindowMode(int width, int height, bool fullScreen);

/// Takes the settings store for this process, once for each place that it is kept, or tells that another running
/// process holds it. Throws std::runtime_error when it cannot tell.
bool HoldSettings();
/// Lets another process take the store.
void LetGoOfSettings();
/// The settings store's text; none when nothing is stored. Throws std::runtime_error when it cannot be read.
std::optional<std::string> ReadSettings();
/// Replaces the stored text as a whole, or throws std::runtime_error and leaves it.
void WriteSettings(const std::string& text);
/// Keeps the stored text under another name, out of the way of the next write. Throws std::runtime_error.
void SetSettingsAside();

/// One request under way; destroying it abandons the request.
class Transfer {
public:
    virtual ~Transfer() = default;
    /// None until it is over. An answer of any status comes as `Result::Success`.
    virtual std::optional<Http::Response> Poll() = 0;
};

std::unique_ptr<Transfer> StartTransfer(const Http::Request& request);

} // namespace Quenvarrith::Backend
