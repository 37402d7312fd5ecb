// The files that come after the start: browser.js fetches them in the order that the site lists, and each is told to
// the resources at the start of a frame, so that what it fills in changes between frames only.
#include "engine/platform/web/web_files.h"
#include "engine/core/frame_loop.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/platform/web/browser.h"

#include <emscripten/emscripten.h>

namespace Quenvarrith {
namespace {

/// "resources/Art/Splash.jpg" is "Art/Splash.jpg" to the game.
std::string_view InFolder(std::string_view place) {
    const std::size_t slash = place.find('/');
    return slash == place.npos ? place : place.substr(slash + 1);
}

void TellArrivals() {
    const std::optional<std::string> places = Backend::TakeText(BrowserFilesTake());
    if (!places)
        return;
    for (const std::string& place : Strings::Split(*places, '\n'))
        if (!place.empty())
            Resources::Arrive(InFolder(place));
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void OnFilesCame() {
    FrameLoop::WakeIn(0);
}

void WebFiles::Start() {
    static const Subscription telling = FrameLoop::On(FrameLoop::Phase::Input, TellArrivals);
    BrowserFilesStart();
    Resources::SetCourier({
        .Coming = [](std::string_view place) { return BrowserFileComing(std::string(place).c_str()); },
        .Hurry = [](std::string_view place) { BrowserFileHurry(std::string(place).c_str()); },
        .Stalled = [](std::string_view place) { return BrowserFileStalled(std::string(place).c_str()); },
        .Gone = [](std::string_view place) { return BrowserFileGone(std::string(place).c_str()); },
    });
}

} // namespace Quenvarrith
