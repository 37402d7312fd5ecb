// The guide's layer in each of its looks: speaking, pointing with and without words, and asking to skip.
#include "support/client/frames.h"
#include "support/client/gallery.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/guide_taps.h"

namespace Quenvarrith::Testing {
namespace {

constexpr const char* DailyStep = "-testProgress -testTutorial 4";

void WaitToSpeak(TestClient& client) {
    if (!RunUntil([&] { return GuideTalking(client); }, 5))
        throw std::runtime_error("The guide never spoke. The screen shows:\n" + client.Text());
}

void WaitToPoint(TestClient& client) {
    RunFor(0.3);
    if (!RunUntil([&] { return GuideRing(client) != nullptr; }, 10))
        throw std::runtime_error("The guide never pointed. The screen shows:\n" + client.Text());
}

void HearThenPoint(TestClient& client) {
    HearOut(client);
    WaitToPoint(client);
}

void AskToSkip(TestClient& client) {
    WaitToSpeak(client);
    client.Tap(UiText::TutorialSkip);
}

void PointAtClaim(TestClient& client) {
    HearThenPoint(client);
    TapPointed(client);
    WaitToPoint(client);
}

/// Skipping at once leaves a new player with the starter supplies, and so with an upgrade to make.
void PointAtCard(TestClient& client) {
    AskToSkip(client);
    client.Tap(UiText::TutorialSkipYes);
    HearThenPoint(client);
    TapPointed(client);
    WaitToPoint(client);
}

const Gallery gallery = {
    {"tutorial-speech", "", WaitToSpeak},
    {"tutorial-skip-ask", "", AskToSkip},
    {"tutorial-battle-hint", "", HearThenPoint},
    {"tutorial-daily-tile", DailyStep, HearThenPoint},
    {"tutorial-login-claim", DailyStep, PointAtClaim},
    {"tutorial-campaign-tile", "-testProgress -testTutorial 6", HearThenPoint},
    {"tutorial-upgrade-card", "", PointAtCard},
    {"tutorial-intro", "-testProgress -testIntros -noUpdateNotes", WaitToSpeak},
};

} // namespace
} // namespace Quenvarrith::Testing
