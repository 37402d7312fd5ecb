// The device under a test of the client: its own settings store, a fixed clock, no sound, and the given launch options.
//
// The client keeps static state, so a process holds one of these at a time; each starts the client as a new process
// would, so that the tests pass in any order in one process.
#pragma once

#include "battle/support/game_time.h"
#include "engine/core/signal.h"
#include "support/engine/temporary_settings.h"

#include <string>
#include <vector>

namespace Quenvarrith::Testing {

class TestDevice {
public:
    /// `options` is a command line, such as "-testProgress -startScreen roster". A logged error fails the test.
    explicit TestDevice(std::string_view options = "");
    TestDevice(const TestDevice&) = delete;
    ~TestDevice();

    /// Wednesday noon, in a month and a week with events of every kind.
    static GameTime StartTime();
    /// Sets the device's clock, which is on UTC unless an offset is given.
    static void SetClock(GameTime utc, TimeSpan localOffset = {});

    std::string Log;
    /// The names of the clips played, without their take numbers, and the addresses opened.
    std::vector<std::string> Sounds;
    std::vector<std::string> Links;
    TemporarySettings Settings;

private:
    Subscription listening;
};

} // namespace Quenvarrith::Testing
