/*
 * Turns the command line's numbers into the window's starting options, and holds the frame rate
 * cap that the web loop reads whenever the browser offers a frame.
 */
#include "engine/platform/window.h"

#include "engine/core/strings.h"
#include "engine/platform/backend.h"
#include "engine/platform/screen.h"

namespace Quenvarrith::Window {
namespace {

constexpr int SmallestSide = 160;
constexpr int LargestSide = 8192;

int frameRateCap = 60;

// A name that comes last has no value after it; the caller's value_or then keeps the option as it
// was.
std::optional<int> NumberAfter(const std::vector<std::string>& arguments, std::string_view name) {
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    if (found == arguments.end() || found + 1 == arguments.end())
        return std::nullopt;
    return Strings::ToInt(found[1]);
}

} // namespace

void Options::Apply(const std::vector<std::string>& arguments) {
    // The clamp covers a kept value too: "-screen-width 50" gives a width of 160.
    Width = std::clamp(NumberAfter(arguments, "-screen-width").value_or(Width), SmallestSide, LargestSide);
    Height = std::clamp(NumberAfter(arguments, "-screen-height").value_or(Height), SmallestSide, LargestSide);
    FullScreen = NumberAfter(arguments, "-screen-fullscreen").value_or(FullScreen) != 0;
}

void SetMode(int width, int height, bool fullScreen) {
    if (IsOpen())
        return Backend::SetWindowMode(width, height, fullScreen);
    Screen::Metrics metrics = Screen::Current();
    metrics.Width = width;
    metrics.Height = height;
    metrics.FullScreen = fullScreen;
    Screen::Report(metrics);
}

void SetFrameRateCap(int framesPerSecond) {
    // The web loop divides by the cap, so it stays at 1 or more.
    frameRateCap = std::max(framesPerSecond, 1);
}

int FrameRateCap() {
    return frameRateCap;
}

} // namespace Quenvarrith::Window
