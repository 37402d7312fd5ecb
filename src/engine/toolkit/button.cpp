/*
 * Stops click and submit events at the button and runs the same action for both.
 */
#include "engine/toolkit/button.h"

namespace Quenvarrith {

Button::Button(std::string caption, std::string_view classes) : Label(std::move(caption), classes) {
    for (EventType type : {EventType::Click, EventType::Submit})
        On(type, [](Event& event) { event.StopPropagation(); });
}

void Button::OnPress(std::function<void()> action) {
    // Both listeners share one function object, so any state it keeps is common to them.
    const auto shared = std::make_shared<std::function<void()>>(std::move(action));
    OnClick([shared] { (*shared)(); });
    On(EventType::Submit, [shared] { (*shared)(); });
}

} // namespace Quenvarrith
