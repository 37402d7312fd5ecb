// Steps the frame loop by hand. Requests take no game time, however busy the machine is, unless the test server
// holds them on purpose.
#pragma once

#include <functional>

namespace Quenvarrith::Testing {

inline constexpr double FrameSeconds = 1.0 / 30;

void RunFrame(double seconds = FrameSeconds);
void RunFor(double seconds);
/// False when the condition still does not hold after so many seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 60);

} // namespace Quenvarrith::Testing
