/*
 * Checks that settings are clamped both when read and when set, and that the full-screen choice
 * counts only on a desktop.
 */
#include "ui/shell/services/settings.h"

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "support/client/test_device.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

TEST(Settings, AreClampedAndSavedAtOnce) {
    const Testing::TestDevice device;
    // These raw writes bypass the setters, so the limits must hold on reading: 15 becomes 10 and 0
    // becomes 1. The setter instead stores 10 for 12.
    SettingsStore::SetInt("musicVolume", 15);
    SettingsStore::SetInt("battleSpeed", 0);
    SettingsStore::SetInt("chatOn", 2);
    Settings::SetSoundVolume(12);
    SettingsStore::Reload();

    EXPECT_EQ(Settings::MusicVolume(), 10);
    EXPECT_EQ(Settings::BattleSpeed(), 1);
    EXPECT_FALSE(Settings::ChatOn());
    EXPECT_EQ(SettingsStore::GetInt("soundVolume"), 10);
}

TEST(Settings, OnlyADesktopChangesItsScreen) {
    const Testing::TestDevice device;
    Screen::Report({.DisplayWidth = 1366, .DisplayHeight = 768});
    Settings::ApplyScreen();
    EXPECT_TRUE(Settings::FullScreen());
    Settings::SetFullScreen(false);
    // Once a test of the process has opened a window, the display is that window's own.
    const float width = static_cast<float>(Screen::Current().DisplayWidth * 3 / 4);
    // A reported width of 1366 gives 1024 in integer division, hence a window of 1024 by 576.
    EXPECT_EQ(Screen::Size(), Vec2(width, width * 9 / 16));

    Device::Identify({.Platform = Platform::Android});
    Settings::SetFullScreen(true);
    EXPECT_FALSE(Settings::FullScreen());
}

} // namespace
} // namespace Quenvarrith
