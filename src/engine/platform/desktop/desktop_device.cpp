// The device's identity, browser and clipboard on the desktop.
#include "engine/core/log.h"
#include "engine/platform/backend.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>

namespace Quenvarrith {
namespace {

// Stands in for the system clipboard while no window is open. Its text is not handed to SDL when
// one opens.
std::string clipboardWithoutWindow;

// The first variable that is set and not empty wins, so an empty LC_ALL falls through to LC_TIME.
// The value is returned whole, as in "de_DE.UTF-8", and is empty when none is set.
std::string PlayersLocale() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace

Device::Identity Device::Detect(int argumentCount, char** arguments) {
    // Skips the program's name; the min keeps the range valid, and empty, when the count is 0.
    return {.Arguments = {arguments + std::min(argumentCount, 1), arguments + argumentCount},
            .Locale = PlayersLocale()};
}

void Backend::OpenInBrowser(const std::string& address) {
    // SDL hands the address to the browser as one argument, without a shell.
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning(std::string("The link could not be opened: ") + SDL_GetError());
}

void Input::SetTyping(bool typing) {
    if (!Window::IsOpen())
        return;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string Input::Clipboard() {
    if (!Window::IsOpen())
        return clipboardWithoutWindow;
    // SDL returns a copy that the caller must release with SDL_free, which happens after the
    // returned string is built.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    if (Window::IsOpen())
        SDL_SetClipboardText(text.c_str());
    else
        clipboardWithoutWindow = text;
}

} // namespace Quenvarrith
