/*
 * Keeps one line of text in the toolkit's field, and in the web page's input while the overlay has
 * one. Value and Activate choose between the two by the overlay's id, while Clear empties both.
 * Enter in either one ends in Submit.
 */
#include "ui/kit/widgets/text_box.h"

#include "engine/platform/device.h"
#include "engine/toolkit/text_field.h"
#include "ui/kit/widgets/web_overlay.h"

namespace Quenvarrith {

TextBox::TextBox(Kind kind, std::string placeholder, int length, std::string_view value)
    : Element("text-box"), field(Add(Make<TextField>("text-box-input"))) {
    field->SetMaxLength(length);
    field->SetPlaceholder(placeholder);
    field->SetValue(value);
    field->On(EventType::Submit, [this](Event& event) {
        event.StopPropagation();
        Submit();
    });

    const auto create = [this, kind, placeholder, length] {
        // The overlay stores the id only after this returns, so Value still reads the field here
        // and its text carries over to the page's input.
        const int id = WebPage::CreateInput(kind, placeholder, length, Value());
        field->SetVisible(id == WebPage::None);
        return id;
    };
    overlay = &Own<WebOverlay>(this, create, [this](int id) { FollowPageInput(id); });
}

std::string TextBox::Value() const {
    return overlay->Id() == WebPage::None ? field->Value() : WebPage::Read(overlay->Id());
}

void TextBox::Clear() {
    field->SetValue("");
    if (overlay->Id() != WebPage::None)
        WebPage::Write(overlay->Id(), "");
}

void TextBox::Activate() {
    if (Device::Current().IsMobile)
        return;
    // The choice is made when the task runs, because the page's input exists only once the box has
    // been attached.
    Schedule([this] { overlay->Id() == WebPage::None ? field->Focus() : WebPage::Focus(overlay->Id()); });
}

void TextBox::FollowPageInput(int id) {
    const WebPage::InputState state = WebPage::TakeState(id);
    field->SetValue(WebPage::Read(id)); // So that the text outlasts the page's input.
    if (const ElementRef around = Closest("overlay"))
        around->SetClass("overlay-typing", state.Focused && Device::Current().IsMobile);
    if (state.Submitted)
        Submit();
}

void TextBox::Submit() {
    if (submitted)
        submitted();
}

} // namespace Quenvarrith
