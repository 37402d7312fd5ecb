// Handles to elements, for headers that only pass them around.
#pragma once

#include "engine/core/weak.h"

namespace Quenvarrith {

class Button;
class Element;
class Label;
class ScrollView;
class Slider;
class TextField;

using ElementRef = Weak<Element>;
using LabelRef = Weak<Label>;
using ButtonRef = Weak<Button>;
using ScrollViewRef = Weak<ScrollView>;
using SliderRef = Weak<Slider>;
using TextFieldRef = Weak<TextField>;

} // namespace Quenvarrith
