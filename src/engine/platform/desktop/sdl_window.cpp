// The desktop window and its loop.
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/gfx/gpu.h"
#include "engine/platform/backend.h"
#include "engine/platform/desktop/sdl_input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Quenvarrith {
namespace {

constexpr double LongestSleep = 3600;
/// From this size on, blocks are mapped apart and go back to the system when freed.
constexpr int LargeAllocation = 128 * 1024;

SDL_Window* window = nullptr;
bool closed = false;
/// SDL tells of a closed window before it quits; a quit without it came from outside, most often a signal.
bool windowClosed = false;
bool minimized = false;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

bool IsFullScreen() {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void ReportScreen() {
    Screen::Metrics metrics{.FullScreen = IsFullScreen()};
    SDL_GL_GetDrawableSize(window, &metrics.Width, &metrics.Height);
    const int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        metrics.DisplayWidth = mode.w;
        metrics.DisplayHeight = mode.h;
    }
    SDL_GetDisplayDPI(display, &metrics.Dpi, nullptr, nullptr);
    Screen::Report(metrics);
}

void SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    // Left to itself SDL falls back to drawing where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on.");
}

void SetMinimized(bool now) {
    if (std::exchange(minimized, now) != now)
        Device::Paused().Emit(now);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_CLOSE)
        windowClosed = true;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        SetMinimized(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        SetMinimized(false);
    ReportScreen();
    FrameLoop::RequestDraw();
}

bool IsAltEnter(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
}

/// Says why the game ends, since a quit asked for from outside would otherwise look like a crash that left no trace.
void Quit() {
    Log::Info(windowClosed ? "The window was closed, and the game ends."
                           : "The game was told to end from outside its window, as by SIGINT or SIGTERM.");
    closed = true;
}

void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Quit();
    if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window);
    if (IsAltEnter(event)) {
        if (!event.key.repeat)
            SetFullScreen(!IsFullScreen());
    } else if (std::optional<InputEvent> input = Backend::ToInputEvent(event, window)) {
        Input::Push(std::move(*input));
    }
}

/// Takes in events until the next frame is due, which input brings forward as far as the frame-rate cap allows.
void AwaitFrame(double lastFrame) {
    const double shortest = 1.0 / Window::FrameRateCap();
    while (!closed) {
        const double due = lastFrame + std::clamp(FrameLoop::NextWake(), shortest, LongestSleep);
        const int milliseconds = static_cast<int>(std::ceil(std::max(due - Seconds(), 0.0) * 1000));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, milliseconds))
            Handle(event);
        else if (Seconds() >= due)
            return;
    }
}

} // namespace

void Window::Tell(const std::string& title, const std::string& text) {
    Log::Info(text);
    // Without a display this fails at once, which is what is wanted.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

void Window::Open(const Options& options) {
    // Pictures are large and come and go with the pages: their memory goes back to the system once they are freed.
    mallopt(M_MMAP_THRESHOLD, LargeAllocation);
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* made = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.Width, options.Height, flags);
    if (!made || !SDL_GL_CreateContext(made))
        Fail("OpenGL ES 3 is not available");
    window = made;
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    ReportScreen();
}

bool Window::IsOpen() {
    return window != nullptr;
}

void Backend::SetWindowMode(int width, int height, bool fullScreen) {
    SetFullScreen(fullScreen);
    if (!fullScreen) {
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    ReportScreen();
}

void Window::Run() {
    double lastFrame = Seconds();
    while (!closed) {
        const double now = Seconds();
        FrameLoop::Step(now - std::exchange(lastFrame, now));
        if (FrameLoop::DrawRequested() && !minimized) {
            FrameLoop::Draw();
            Gpu::PresentWindow(Screen::Current().Width, Screen::Current().Height);
            SDL_GL_SwapWindow(window);
        }
        AwaitFrame(lastFrame);
    }
}

} // namespace Quenvarrith
