// The game's entry point.
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"

#include <cstdlib>
#include <exception>

namespace {

constexpr const char* AlreadyOpen = "Quenvarrith is already open. Close it before starting it again.";

} // namespace

int main(int argumentCount, char** arguments) {
    using namespace Quenvarrith;
    int status = EXIT_SUCCESS;
    try {
        Device::Identify(Device::Detect(argumentCount, arguments));
        Window::Options window{.Title = "Quenvarrith"};
        // The copy that is open would have its saves undone by this one's older copy of the store.
        if (SettingsStore::HeldElsewhere()) {
            Window::Tell(window.Title, AlreadyOpen);
        } else {
            window.Apply(Device::Current().Arguments);
            Window::Open(window);
            // A browser's loop never returns, and a game made in a function that main called was found overwritten.
            GameApp app;
            Window::Run();
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
        status = EXIT_FAILURE;
    }
    ClientState::End();
    return status;
}
