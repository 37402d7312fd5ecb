// One line of input for an e-mail address, a code or free text.
#pragma once

#include "engine/platform/web_page.h"
#include "engine/toolkit/element.h"

namespace Quenvarrith {

class WebOverlay;

/// Has the class "text-box". In a browser the page's own input lies over it where the page offers one, which brings
/// up a phone's keyboard.
class TextBox : public Element {
public:
    using Kind = WebPage::InputKind;

    TextBox(Kind kind, std::string placeholder, int length, std::string_view value = {});

    std::string Value() const;
    /// Empties the text.
    void Clear();
    /// Takes the keyboard at the next pass, except on a mobile device, where that would cover the page.
    void Activate();
    /// What Enter does.
    void OnSubmitted(std::function<void()> action) { submitted = std::move(action); }

private:
    void FollowPageInput(int id);
    void Submit();

    TextFieldRef field;
    WebOverlay* overlay = nullptr;
    std::function<void()> submitted;
};

using TextBoxRef = Weak<TextBox>;

} // namespace Quenvarrith
