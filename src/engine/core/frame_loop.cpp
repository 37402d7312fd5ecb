/*
 * Runs the phases of a frame and keeps track of what must be redrawn and when to wake. Step
 * advances time and runs the phases up to Damage; Draw then takes the collected damage and runs
 * the drawing phases once for the whole window or once per damaged part. Requests made during a
 * draw gather for the following one. State is file-wide and unguarded, so calls belong on one
 * thread.
 */
#include "engine/core/frame_loop.h"

#include "engine/core/time.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace Quenvarrith::FrameLoop {
namespace {

// Sizes the listener array, so no phase may be numbered above DrawInterface.
constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::DrawInterface) + 1;

/// Each part drawn again costs a pass over the interface, so parts that lie close are drawn as one.
constexpr std::size_t MostParts = 4;
constexpr float JoiningSlack = 1.5f;

// Starts true, along with wholeDamaged, so the first frame is drawn in full.
bool drawRequested = true;
/// Of the frame to come.
bool wholeDamaged = true;
std::vector<Rect> damagedParts;
/// Of the pass being drawn. None stands for the whole window.
std::optional<Rect> drawing;
bool isDrawing = false;
bool isFirstPass = true;
double nextWake = 0;

float AreaOf(const Rect& rect) {
    return rect.Width * rect.Height;
}

// Two 10 by 10 squares with a gap of 10 between them have a union of 300, exactly 1.5 times their
// 200, and are joined. A wider gap keeps them apart.
bool WorthJoining(const Rect& a, const Rect& b) {
    return AreaOf(a.Union(b)) <= JoiningSlack * (AreaOf(a) + AreaOf(b));
}

auto NearPart(const Rect& part) {
    return std::find_if(damagedParts.begin(), damagedParts.end(),
                        [&](const Rect& other) { return WorthJoining(part, other); });
}

void AddPart(Rect part) {
    // A part that grows may come close to another.
    for (auto near = NearPart(part); near != damagedParts.end(); near = NearPart(part)) {
        // Joined before the erase, which invalidates `near`. Each round removes a part, so the
        // loop ends.
        part = part.Union(*near);
        damagedParts.erase(near);
    }
    damagedParts.push_back(part);
    // A fifth part that joins no other collapses the list into one rectangle around them all.
    if (damagedParts.size() > MostParts) {
        Rect all;
        for (const Rect& one : damagedParts)
            all = all.Union(one);
        damagedParts.assign(1, all);
    }
}

Signal<>& Listeners(Phase phase) {
    // Made on first use, so listeners can connect while other files' statics are still being
    // initialised.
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
    // Wake requests last for one step: whoever still needs a later wake must ask again during the
    // phases below.
    nextWake = std::numeric_limits<double>::infinity();
    Time::Advance(elapsed);
    Run({Phase::Input, Phase::Update, Phase::Routines, Phase::LateUpdate, Phase::Interface, Phase::EndOfFrame,
         Phase::Damage});
}

void Draw() {
    // What is asked for while drawing belongs to the next frame.
    const bool whole = std::exchange(wholeDamaged, false);
    const std::vector<Rect> parts = std::exchange(damagedParts, {});
    drawRequested = false;
    isDrawing = true;
    if (whole || parts.empty()) {
        // With no damage at all the phases still run once, over an empty rectangle rather than the
        // whole window.
        drawing = whole ? std::nullopt : std::optional(Rect{});
        Run({Phase::DrawScene, Phase::DrawInterface});
    }
    for (std::size_t pass = 0; !whole && pass < parts.size(); ++pass) {
        drawing = parts[pass];
        // Scene listeners run again for each part; this lets them tell the first pass from the
        // repeats.
        isFirstPass = pass == 0;
        Run({Phase::DrawScene, Phase::DrawInterface});
    }
    isDrawing = false;
    isFirstPass = true;
}

void RequestDraw() {
    wholeDamaged = true;
    // The whole window covers any parts, and none are collected until the next Draw.
    damagedParts.clear();
    drawRequested = true;
    WakeIn(0);
}

void RequestDraw(const Rect& area) {
    if (area.IsEmpty())
        return;
    if (!wholeDamaged)
        AddPart(area);
    drawRequested = true;
    WakeIn(0);
}

bool DrawRequested() {
    return drawRequested;
}

std::optional<Rect> DamagedArea() {
    // None means the whole window during a draw, and is also the answer outside one.
    return isDrawing ? drawing : std::nullopt;
}

bool IsFirstPass() {
    return isFirstPass;
}

void WakeIn(double seconds) {
    // The earliest request wins, and a negative one counts as 0: after 2 and 0.5 the wake stands
    // at 0.5.
    nextWake = std::min(nextWake, std::max(seconds, 0.0));
}

double NextWake() {
    return nextWake;
}

} // namespace Quenvarrith::FrameLoop
