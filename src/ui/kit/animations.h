// Entrances and emphasis. These keep the time; the style sheet makes the motion.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/toolkit/label.h"

namespace Quenvarrith::Ui {

/// Gives the element a "before" class such as "pop", "fade" or "enter", and takes it away shortly after the delay.
/// The element may be null.
void Enter(ElementRef element, std::string before, int delayMs = 0);
/// Slides a page in, and pops its cards and tiles in one after another.
void EnterScreen(ElementRef page);

/// Counts the label up from 0, and widens the fill to its share along with it. Either may be null.
void CountUp(LabelRef label, int value, std::function<std::string(int)> text, ElementRef fill, float share,
             int durationMs);

/// Wraps a button in a halo that glows while the button is enabled.
ElementRef Glowing(ElementRef button);
/// Flashes the button now and then, while it is enabled.
void Shine(ElementRef button, int periodMs = 2800);
/// The dot that says that something is waiting.
ElementRef GlowDot(std::string_view classes);

/// White, fading out towards both ends.
TexturePtr Fade();
/// White, fading out towards the left.
TexturePtr Edge();

} // namespace Quenvarrith::Ui
