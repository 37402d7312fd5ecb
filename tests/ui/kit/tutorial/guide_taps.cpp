#include "ui/kit/tutorial/guide_taps.h"

#include "engine/toolkit/label.h"
#include "support/client/frames.h"

#include <fmt/core.h>

namespace Quenvarrith::Testing {
namespace {

constexpr double LookSeconds = 0.2;

ElementRef Part(const TestClient& client, std::string_view className) {
    const ElementRef part = client.Root()->Find(className);
    return part && part->IsShown() ? part : nullptr;
}

} // namespace

std::string GuideWords(const TestClient& client) {
    const ElementRef speech = Part(client, "tut-speech");
    return speech ? speech->Find("tut-words")->As<Label>()->Text() : "";
}

bool GuideTalking(const TestClient& client) {
    return Part(client, "tut-hint") != nullptr;
}

ElementRef GuideRing(const TestClient& client) {
    return Part(client, "tut-ring");
}

bool RingFrames(const TestClient& client, std::string_view name) {
    const ElementRef ring = GuideRing(client);
    const ElementRef named = client.Find(fmt::format("#{}", name));
    return ring && named && ring->WorldBounds().Contains(named->WorldBounds().Center()) &&
           ring->WorldBounds().Width <= named->WorldBounds().Width + 20;
}

std::vector<std::string> HearOut(TestClient& client, double seconds) {
    if (!RunUntil([&] { return GuideTalking(client); }, seconds))
        throw std::runtime_error("The guide never spoke. The screen shows:\n" + client.Text());
    std::vector<std::string> lines;
    while (GuideTalking(client)) {
        lines.push_back(GuideWords(client));
        // A tap anywhere moves the speech on; the middle of the screen is dimmed.
        client.TapAt(client.Root()->WorldBounds().Center());
    }
    return lines;
}

std::string TapPointed(TestClient& client, double seconds) {
    // After a page changes, the guide needs a look at the new one before it points anew.
    const auto pointing = [&] {
        RunFor(LookSeconds);
        return GuideRing(client) != nullptr;
    };
    if (!RunUntil(pointing, seconds))
        throw std::runtime_error("The guide points at nothing. The screen shows:\n" + client.Text());
    const std::string words = GuideWords(client);
    client.TapAt(GuideRing(client)->WorldBounds().Center());
    // Until the guide has looked at what the tap changed, its ring may still stand where it was.
    RunFor(LookSeconds);
    return words;
}

std::vector<std::string> FollowPointer(TestClient& client, int mostTaps) {
    std::vector<std::string> said;
    while (static_cast<int>(said.size()) < mostTaps && RunUntil([&] { return GuideRing(client) != nullptr; }, 1))
        said.push_back(TapPointed(client));
    return said;
}

} // namespace Quenvarrith::Testing
