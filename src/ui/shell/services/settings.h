// The player's preferences on this device. Every change is saved at once.
#pragma once

namespace Quenvarrith::Settings {

inline constexpr int MaxVolume = 10;
inline constexpr int MaxBattleSpeed = 2;

int MusicVolume();
void SetMusicVolume(int volume);
int SoundVolume();
void SetSoundVolume(int volume);

int BattleSpeed();
void SetBattleSpeed(int speed);

bool ChatOn();
void SetChatOn(bool on);

bool CanChangeScreen();
/// The screen's present mode, which Alt+Enter may have made differ from the stored one.
bool FullScreen();
void SetFullScreen(bool fullScreen);
/// Puts the screen into the stored mode.
void ApplyScreen();

} // namespace Quenvarrith::Settings
