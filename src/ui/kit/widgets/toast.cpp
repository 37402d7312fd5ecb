/*
 * Shows a text for `showMs` and then hides it; a new text cancels the pending hide, so it gets its
 * full time.
 */
#include "ui/kit/widgets/toast.h"

#include "ui/kit/animations.h"

namespace Quenvarrith {

Toast::Toast(int showMs) : Label({}, "squad-toast"), showMs(showMs) {
    SetPickable(false);
    SetDisplayed(false);
}

void Toast::Say(std::string text) {
    if (text.empty())
        return;
    SetText(std::move(text));
    SetDisplayed(true);
    Ui::Enter(this, "pop");
    hiding.Cancel();
    hiding = After(showMs, [this] { SetDisplayed(false); });
}

} // namespace Quenvarrith
