// What the program runs on and what it was started with.
#pragma once

#include "engine/core/signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith {

enum class Platform { Linux, Windows, MacOS, Android, IOS, Web };

namespace Device {

struct Identity {
    Quenvarrith::Platform Platform = Platform::Linux;
    /// A phone or tablet, also when the game runs in its browser.
    bool IsMobile = false;
    /// The command line, without the program's name.
    std::vector<std::string> Arguments;
    /// The address of the hosting page; empty outside a browser.
    std::string PageAddress;
    /// Whose decimal mark and forms of date and time the player reads, such as "de_DE.UTF-8"; empty when unknown.
    std::string Locale;
};

const Identity& Current();
bool IsDesktop();

/// Asks the platform, at the start of the program.
Identity Detect(int argumentCount, char** arguments);
/// Tests pose as other devices through this.
void Identify(Identity identity);

/// True when the game goes to the background, false when it comes back.
Signal<bool>& Paused();

/// Opens the address in the player's browser. Anything but an http or https address is refused.
bool OpenLink(std::string_view address);
/// Has `OpenLink` call this in place of the browser; an empty function restores the browser.
void SetLinkOpener(std::function<void(const std::string&)> opener);

} // namespace Device
} // namespace Quenvarrith
