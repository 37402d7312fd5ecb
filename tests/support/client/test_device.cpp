#include "support/client/test_device.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/launch_options.h"

#include <gtest/gtest.h>

namespace Quenvarrith::Testing {

TestDevice::TestDevice(std::string_view options) {
    // Whatever ran before in this process, the device starts as a new one does.
    ClientState::Forget(ClientState::Scope::Everything);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Random::Seed(1);
    SetClock(StartTime());
    Device::Identify({.Arguments = Strings::Split(options, ' ')});
    LaunchOptions::Reset();
    Device::SetLinkOpener([this](const std::string& address) { Links.push_back(address); });
    Log::SetSink([this](Log::Level level, std::string_view line) {
        Log.append(line).push_back('\n');
        EXPECT_NE(level, Log::Level::Error) << line;
    });
    listening = AudioSource::Started().Connect([this](const AudioSource::Playback& playback) {
        const std::string& name = playback.Clip->Name();
        Sounds.push_back(name.substr(0, name.find('-')));
    });
}

TestDevice::~TestDevice() {
    // Nothing of this test runs on into the next, such as a request that is still on its way.
    ClientState::Forget(ClientState::Scope::Everything);
    Log::SetSink(nullptr);
    Device::SetLinkOpener(nullptr);
}

GameTime TestDevice::StartTime() {
    return GameTime::From(2026, 11, 18, 12);
}

void TestDevice::SetClock(GameTime utc, TimeSpan localOffset) {
    WallClock::Simulate((utc.Ticks - GameTime::UnixEpochTicks) / 10, static_cast<int>(localOffset.TotalSeconds()));
}

} // namespace Quenvarrith::Testing
