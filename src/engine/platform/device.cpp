/*
 * Holds one identity of the device for the whole process and sends links out of the game.
 * `Identify` replaces the identity whole; until then `Current` gives the defaults, by which
 * `IsDesktop` is true. `OpenLink` checks an address before an installed opener or the browser gets
 * it.
 */
#include "engine/platform/device.h"

#include "engine/core/log.h"
#include "engine/core/url.h"
#include "engine/platform/backend.h"

namespace Quenvarrith::Device {
namespace {

Identity current;
std::function<void(const std::string&)> linkOpener;

} // namespace

const Identity& Current() {
    return current;
}

bool IsDesktop() {
    return current.Platform == Platform::Linux || current.Platform == Platform::Windows ||
           current.Platform == Platform::MacOS;
}

void Identify(Identity identity) {
    current = std::move(identity);
}

Signal<bool>& Paused() {
    static Signal<bool> signal;
    return signal;
}

bool OpenLink(std::string_view address) {
    if (!Url::Parse(address)) {
        Log::Warning("A link that is not an http or https address was not opened.");
        return false;
    }
    if (linkOpener)
        linkOpener(std::string(address));
    else
        Backend::OpenInBrowser(std::string(address));
    // True means that the address was handed on, not that a page opened.
    return true;
}

void SetLinkOpener(std::function<void(const std::string&)> opener) {
    linkOpener = std::move(opener);
}

} // namespace Quenvarrith::Device
