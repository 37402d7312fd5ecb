/*
 * Reads each stored preference through the settings store on every call and keeps no copy in
 * memory. Volumes and battle speed are clamped both on reading and on saving, so a stored number
 * outside the range never reaches a caller.
 */
#include "ui/shell/services/settings.h"

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith::Settings {
namespace {

struct Stored {
    std::string_view Key;
    int Default;

    int Read() const { return SettingsStore::GetInt(Key, Default); }

    void Save(int value) const {
        SettingsStore::SetInt(Key, value);
        SettingsStore::Save();
        // Runs after any preference is saved, since the effect sources hold a volume of their own.
        // Music needs no such push: its fader asks for the stored volume at each update.
        Sound::ApplyVolume();
    }
};

constexpr Stored Music{"musicVolume", 7};
constexpr Stored Effects{"soundVolume", 5};
constexpr Stored Speed{"battleSpeed", 1};
constexpr Stored Chat{"chatOn", 1};
constexpr Stored Full{"fullScreen", 1};

} // namespace

int MusicVolume() {
    return std::clamp(Music.Read(), 0, MaxVolume);
}

void SetMusicVolume(int volume) {
    Music.Save(std::clamp(volume, 0, MaxVolume));
}

int SoundVolume() {
    return std::clamp(Effects.Read(), 0, MaxVolume);
}

void SetSoundVolume(int volume) {
    Effects.Save(std::clamp(volume, 0, MaxVolume));
}

int BattleSpeed() {
    return std::clamp(Speed.Read(), 1, MaxBattleSpeed);
}

void SetBattleSpeed(int speed) {
    Speed.Save(std::clamp(speed, 1, MaxBattleSpeed));
}

bool ChatOn() {
    // Any stored number other than 1 counts as off.
    return Chat.Read() == 1;
}

void SetChatOn(bool on) {
    Chat.Save(on);
}

bool CanChangeScreen() {
    return Device::IsDesktop();
}

bool FullScreen() {
    return Screen::Current().FullScreen;
}

void SetFullScreen(bool fullScreen) {
    // Saved first, because `ApplyScreen` takes the mode from the store.
    Full.Save(fullScreen);
    ApplyScreen();
}

void ApplyScreen() {
    if (!CanChangeScreen())
        return;
    const Screen::Metrics screen = Screen::Current();
    if (Full.Read() == 1)
        return Window::SetMode(screen.DisplayWidth, screen.DisplayHeight, true);
    // Three quarters of the display's width at 16:9: a display 1920 wide gives a window of 1440 by
    // 810.
    const int width = screen.DisplayWidth * 3 / 4;
    Window::SetMode(width, width * 9 / 16, false);
}

} // namespace Quenvarrith::Settings
