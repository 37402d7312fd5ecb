// The one window, with its OpenGL ES 3 context and the loop that drives the frames.
#pragma once

#include <string>
#include <vector>

namespace Quenvarrith::Window {

struct Options {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    bool FullScreen = false;

    /// Takes over "-screen-width N", "-screen-height N" and "-screen-fullscreen 0|1".
    void Apply(const std::vector<std::string>& arguments);
};

/// Tells the player something on standard error and, where there is a display, in a small box that waits for them.
/// Meant for before a window is open.
void Tell(const std::string& title, const std::string& text);

/// Makes the window and its context, which last as long as the process, and reports to `Screen`.
/// Throws std::runtime_error, with a one-line reason, without a display or OpenGL ES 3.
void Open(const Options& options);
bool IsOpen();

/// Covers the display without a border, or becomes a window of the given size.
/// Without a window only `Screen` changes.
void SetMode(int width, int height, bool fullScreen);
void SetFrameRateCap(int framesPerSecond);
int FrameRateCap();

/// Runs frames until the player closes the window.
void Run();

} // namespace Quenvarrith::Window
