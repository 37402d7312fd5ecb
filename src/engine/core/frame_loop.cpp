#include "engine/core/frame_loop.h"

#include "engine/core/time.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Quenvarrith::FrameLoop {
namespace {

constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::DrawInterface) + 1;

bool drawRequested = true;
/// Of the frame to come. None stands for the whole window.
std::optional<Rect> damage;
/// Of the frame being drawn.
std::optional<Rect> drawing;
bool isDrawing = false;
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
    Run({Phase::Input, Phase::Update, Phase::Routines, Phase::LateUpdate, Phase::Interface, Phase::EndOfFrame,
         Phase::Damage});
}

void Draw() {
    // What is asked for while drawing belongs to the next frame.
    drawing = std::exchange(damage, Rect{});
    drawRequested = false;
    isDrawing = true;
    Run({Phase::DrawScene, Phase::DrawInterface});
    isDrawing = false;
}

void RequestDraw() {
    damage.reset();
    drawRequested = true;
    WakeIn(0);
}

void RequestDraw(const Rect& area) {
    if (area.IsEmpty())
        return;
    if (damage)
        damage = damage->Union(area);
    drawRequested = true;
    WakeIn(0);
}

bool DrawRequested() {
    return drawRequested;
}

std::optional<Rect> DamagedArea() {
    return isDrawing ? drawing : std::nullopt;
}

void WakeIn(double seconds) {
    nextWake = std::min(nextWake, std::max(seconds, 0.0));
}

double NextWake() {
    return nextWake;
}

} // namespace Quenvarrith::FrameLoop
