#include "engine/core/frame_loop.h"

#include "engine/core/time.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Quenvarrith::FrameLoop {
namespace {

constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::DrawInterface) + 1;

bool drawRequested = true;
double nextWake = 0;

Signal<>& Listeners(Phase phase) {
    static std::array<Signal<>, PhaseCount> listeners;
    return listeners[static_cast<std::size_t>(phase)];
}

void Run(std::initializer_list<Phase> phases) {
    for (Phase phase : phases)
        Listeners(phase).Emit();
}

} // namespace

Subscription On(Phase phase, std::function<void()> listener) {
    return Listeners(phase).Connect(std::move(listener));
}

void Step(double elapsed) {
    nextWake = std::numeric_limits<double>::infinity();
    Time::Advance(elapsed);
    Run({Phase::Input, Phase::Update, Phase::Routines, Phase::LateUpdate, Phase::Interface, Phase::EndOfFrame});
}

void Draw() {
    drawRequested = false;
    Run({Phase::DrawScene, Phase::DrawInterface});
}

void RequestDraw() {
    drawRequested = true;
    WakeIn(0);
}

bool DrawRequested() {
    return drawRequested;
}

void WakeIn(double seconds) {
    nextWake = std::min(nextWake, std::max(seconds, 0.0));
}

double NextWake() {
    return nextWake;
}

} // namespace Quenvarrith::FrameLoop
