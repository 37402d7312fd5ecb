/*
 * Plays input into the engine and steps the frame loop by hand. Each event is pushed and followed
 * by one frame, so a gesture such as a click or a drag is handled event by event, as over real
 * frames.
 */
#include "support/engine/test_input.h"

#include "engine/core/frame_loop.h"
#include "engine/toolkit/panel.h"

namespace Quenvarrith::Testing {
namespace {

constexpr int FrameMilliseconds = 10;

void Deliver(InputEvent event) {
    Input::Push(std::move(event));
    Wait(FrameMilliseconds);
}

} // namespace

void Pointer(PointerInput::Action action, Vec2 position, int id) {
    Deliver(PointerInput{action, position, id});
}

void PressKey(Key key, bool shift, bool control) {
    Deliver(KeyInput{key, shift, control});
}

void TypeText(std::string text) {
    Deliver(TextInput{std::move(text)});
}

Vec2 ScreenCenter(const ElementRef& element) {
    // Brings the bounds up to date, as they could otherwise date from an earlier frame's layout.
    element->GetPanel()->Layout();
    return element->GetPanel()->ToScreen(element->WorldBounds().Center());
}

void ClickOn(const ElementRef& element) {
    const Vec2 center = ScreenCenter(element);
    Pointer(PointerInput::Action::Down, center);
    Pointer(PointerInput::Action::Up, center);
}

void DragPointer(Vec2 from, Vec2 to, int id) {
    constexpr int Steps = 10;
    Pointer(PointerInput::Action::Down, from, id);
    for (int step = 1; step <= Steps; ++step)
        Pointer(PointerInput::Action::Move, Lerp(from, to, static_cast<float>(step) / Steps), id);
    Pointer(PointerInput::Action::Up, to, id);
}

void Wait(int milliseconds) {
    // Rounds up to whole frames: 15 ms steps two frames, and 0 steps none.
    for (int passed = 0; passed < milliseconds; passed += FrameMilliseconds)
        FrameLoop::Step(FrameMilliseconds / 1000.0);
}

} // namespace Quenvarrith::Testing
