/*
 * Collects events as they are pushed and hands them out in the frame loop's input phase. Each
 * event is tracked before it is emitted, so a receiver that asks `WentDown` already sees the key
 * at hand.
 */
#include "engine/platform/input.h"

#include "engine/core/frame_loop.h"

#include <set>
#include <utility>

namespace Quenvarrith::Input {
namespace {

std::vector<InputEvent> queued;
std::set<Key> keysDown;
std::set<int> pointersHeld;

void Track(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyInput>(&event))
        keysDown.insert(key->Key);
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        if (pointer->Type == PointerInput::Action::Down)
            pointersHeld.insert(pointer->Id);
        if (pointer->Type == PointerInput::Action::Up || pointer->Type == PointerInput::Action::Cancel)
            pointersHeld.erase(pointer->Id);
    }
}

void Deliver() {
    keysDown.clear();
    // The queue is emptied before the walk, so an event that a receiver pushes waits for the next
    // delivery instead of growing the vector under the loop.
    for (const InputEvent& event : std::exchange(queued, {})) {
        Track(event);
        Received().Emit(event);
    }
}

} // namespace

void Push(InputEvent event) {
    static const Subscription delivering = FrameLoop::On(FrameLoop::Phase::Input, Deliver);
    queued.push_back(std::move(event));
    FrameLoop::WakeIn(0);
}

Signal<const InputEvent&>& Received() {
    static Signal<const InputEvent&> signal;
    return signal;
}

bool WentDown(Key key) {
    return keysDown.contains(key);
}

} // namespace Quenvarrith::Input
