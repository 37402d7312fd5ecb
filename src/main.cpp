// The game's entry point.
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"

#include <cstdlib>
#include <exception>

int main(int argumentCount, char** arguments) {
    using namespace Quenvarrith;
    int status = EXIT_SUCCESS;
    try {
        Device::Identify(Device::Detect(argumentCount, arguments));
        Window::Options window{.Title = "Quenvarrith"};
        window.Apply(Device::Current().Arguments);
        Window::Open(window);
        GameApp app;
        Window::Run();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        status = EXIT_FAILURE;
    }
    ClientState::End();
    return status;
}
