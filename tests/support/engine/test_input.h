// Real input events and stepped frames, for tests of the interface.
#pragma once

#include "engine/platform/input.h"
#include "engine/toolkit/element_ref.h"

namespace Quenvarrith::Testing {

/// Each of these queues its events and steps one frame. Positions are in pixels.
void Pointer(PointerInput::Action action, Vec2 position, int id = PointerInput::Mouse);
void PressKey(Key key, bool shift = false, bool control = false);
void TypeText(std::string text);

/// The middle of an attached element, in pixels.
Vec2 ScreenCenter(const ElementRef& element);
/// Presses and releases whatever lies on top there.
void ClickOn(const ElementRef& element);
/// Presses, moves over ten frames and releases.
void DragPointer(Vec2 from, Vec2 to, int id = PointerInput::Mouse);
/// Steps frames of 10 ms.
void Wait(int milliseconds);

} // namespace Quenvarrith::Testing
