// The canvas, the input that the page sends, and the loop that the browser drives.
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/gfx/gpu.h"
#include "engine/platform/backend.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/web/browser.h"
#include "engine/platform/web/web_files.h"
#include "engine/platform/window.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <stdexcept>
#include <utility>

namespace Quenvarrith {
namespace {

/// The browser offers frames at the display's pace, and one that comes a hair early must not be skipped.
constexpr double EarlyTolerance = 0.004;

constexpr std::pair<std::string_view, Key> Keys[] = {
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"a", Key::A},
    {"c", Key::C},
    {"v", Key::V},
    {"x", Key::X},
};

bool isOpen = false;
double lastFrame = 0;

double Seconds() {
    return emscripten_get_now() / 1000;
}

void RunFrameIfDue() {
    const double now = Seconds();
    if (now - lastFrame + EarlyTolerance < std::max(FrameLoop::NextWake(), 1.0 / Window::FrameRateCap()))
        return;
    FrameLoop::Step(now - std::exchange(lastFrame, now));
    if (FrameLoop::DrawRequested()) {
        FrameLoop::Draw();
        Gpu::PresentWindow(Screen::Current().Width, Screen::Current().Height);
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void OnResize(int width, int height, int left, int top, int right, int bottom, bool fullScreen) {
    Screen::Report({width, height, 0, left, top, right, bottom, fullScreen, width, height});
}

EMSCRIPTEN_KEEPALIVE void OnPointer(PointerInput::Action action, float x, float y, int id) {
    Input::Push(PointerInput{action, {x, y}, id});
}

EMSCRIPTEN_KEEPALIVE void OnWheel(float x, float y, float right, float down) {
    Input::Push(WheelInput{{x, y}, {right, down}});
}

EMSCRIPTEN_KEEPALIVE void OnKey(const char* name, bool shift, bool control, bool isCharacter) {
    for (const auto& [known, key] : Keys)
        if (known == name)
            Input::Push(KeyInput{key, shift, control});
    if (isCharacter && !control)
        Input::Push(TextInput{name});
}

EMSCRIPTEN_KEEPALIVE void OnHidden(bool hidden) {
    // A hidden page gets no frames. This one comes first, so that the time away passes while the game is paused.
    if (!hidden)
        RunFrameIfDue();
    Device::Paused().Emit(hidden);
    FrameLoop::RequestDraw();
}
}

// The page says in its own words what keeps the game from starting.
void Window::Tell(const std::string&, const std::string& text) {
    Log::Info(text);
}

void Window::Open(const Options&) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#game", &attributes);
    if (context <= 0)
        throw std::runtime_error("WebGL 2 is not available.");
    emscripten_webgl_make_context_current(context);
    isOpen = true;
    BrowserListen();
    WebFiles::Start();
}

bool Window::IsOpen() {
    return isOpen;
}

// The browser's window is the player's to size.
void Backend::SetWindowMode(int, int, bool) {}

void Window::Run() {
    lastFrame = Seconds();
    // This leaves the caller's stack as it is and never returns.
    emscripten_set_main_loop(RunFrameIfDue, 0, true);
}

} // namespace Quenvarrith
