// Follows the guide as a player would: taps its speech away and taps whatever it points at.
#pragma once

#include "support/client/test_client.h"

namespace Quenvarrith::Testing {

/// The line being said or the pointing words; empty while the speech box is hidden.
std::string GuideWords(const TestClient& client);
bool GuideTalking(const TestClient& client);
/// The ring around the element pointed at, or null while the guide points at nothing.
ElementRef GuideRing(const TestClient& client);
/// The shown element of that name, which the hole should frame.
bool RingFrames(const TestClient& client, std::string_view name);

/// Waits for speech and taps through it, giving back the lines said. Throws when none comes.
std::vector<std::string> HearOut(TestClient& client, double seconds = 5);
/// Waits until the guide points, and taps the middle of its hole. Gives back the words it showed.
std::string TapPointed(TestClient& client, double seconds = 5);

/// Taps what the guide points at until it has pointed at nothing for a second, giving back the words of each tap.
std::vector<std::string> FollowPointer(TestClient& client, int mostTaps = 10);

} // namespace Quenvarrith::Testing
