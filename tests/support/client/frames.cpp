/*
 * Steps the loop by a given time, then waits for requests with steps of zero length.
 */
#include "support/client/frames.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/platform/http.h"
#include "support/client/test_server.h"

#include <thread>

namespace Quenvarrith::Testing {

void RunFrame(double seconds) {
    FrameLoop::Step(seconds);
    // Requests the server holds are left out of the count, or this would wait for them forever.
    while (Http::InFlight() > TestServer::RequestsHeld()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        FrameLoop::Step(0);
    }
}

void RunFor(double seconds) {
    for (const double end = Time::Real() + seconds; Time::Real() < end;)
        RunFrame();
}

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (const double end = Time::Real() + seconds; !condition(); RunFrame())
        if (Time::Real() >= end)
            return false;
    return true;
}

} // namespace Quenvarrith::Testing
