// Buttons and other tap targets.
#pragma once

#include "engine/toolkit/button.h"

namespace Quenvarrith::Ui {

using Action = std::function<void()>;

/// A press plays the sound at once. The action runs at the scheduler's next pass, so it may rebuild the page.
ButtonRef SoundBtn(std::string_view classes, std::string sound, Action action, ElementList children = {});
ButtonRef Btn(std::string_view classes, Action action, ElementList children = {});
/// A caption is never read as markup.
ButtonRef Btn(std::string caption, std::string_view classes, Action action);

ButtonRef Back(Action action);
ButtonRef Home(Action action);
ButtonRef Close(Action action, std::string_view classes = {});

/// Has a click on the element run the action at once and go no further, not even to a button around it.
ElementRef Tappable(ElementRef element, Action action);

/// The element itself or its nearest ancestor that is a button; null when there is none.
ButtonRef ButtonAround(ElementRef element);

template <class T>
Weak<T> EnabledIf(bool enabled, Weak<T> element) {
    element->SetEnabled(enabled);
    return element;
}

} // namespace Quenvarrith::Ui
