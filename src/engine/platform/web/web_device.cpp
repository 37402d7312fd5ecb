// The device's identity, links, clipboard and storage in a browser.
#include "engine/platform/backend.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/web/browser.h"

#include <stdexcept>

namespace Quenvarrith {
namespace {

constexpr const char* SettingsKey = "quenvarrith-settings";

/// Only the toolkit's own text field uses it; the page's inputs have the browser's.
std::string clipboard;

void ThrowIfFault(char* message) {
    if (const std::optional<std::string> fault = Backend::TakeText(message))
        throw std::runtime_error(*fault);
}

} // namespace

Device::Identity Device::Detect(int argumentCount, char** arguments) {
    return {
        .Platform = Platform::Web,
        .IsMobile = BrowserIsMobile(),
        .Arguments = {arguments + 1, arguments + argumentCount},
        .PageAddress = Backend::TakeText(BrowserAddress()).value_or(""),
        .Locale = Backend::TakeText(BrowserLanguage()).value_or(""),
    };
}

void Backend::OpenInBrowser(const std::string& address) {
    BrowserOpen(address.c_str());
}

// A page gets its characters without asking.
void Input::SetTyping(bool) {}

std::string Input::Clipboard() {
    return clipboard;
}

void Input::SetClipboard(const std::string& text) {
    clipboard = text;
}

// The page starts the game only once it holds the site's save, so a tab that runs it is the only one.
bool Backend::HoldSettings() {
    return true;
}

void Backend::LetGoOfSettings() {}

std::optional<std::string> Backend::ReadSettings() {
    ThrowIfFault(BrowserStorageFault());
    return TakeText(BrowserStorageGet(SettingsKey));
}

void Backend::WriteSettings(const std::string& text) {
    ThrowIfFault(BrowserStorageSet(SettingsKey, text.c_str()));
}

void Backend::SetSettingsAside() {
    const std::optional<std::string> text = ReadSettings();
    if (!text)
        return;
    // Numbered as the desktop's files are, so that the highest number is the newest.
    const std::string first = std::string(SettingsKey) + "-unreadable";
    std::string key = first;
    for (int copy = 2; TakeText(BrowserStorageGet(key.c_str())); ++copy)
        key = first + "-" + std::to_string(copy);
    ThrowIfFault(BrowserStorageSet(key.c_str(), text->c_str()));
}

} // namespace Quenvarrith
