/*
 * Makes buttons and tap targets that play a sound and then act. The button builders all go through
 * SoundBtn and differ in sound, classes and content, while Tappable puts a click on an element
 * that is no button.
 */
#include "ui/kit/buttons.h"

#include "ui/kit/elements.h"
#include "ui/kit/widgets/glyph.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith::Ui {

ButtonRef SoundBtn(std::string_view classes, std::string sound, Action action, ElementList children) {
    const ButtonRef button = Make<Button>("", classes);
    button->Add(children);
    button->OnPress([button, sound = std::move(sound), action = std::move(action)] {
        Sound::Play(sound);
        // The action may remove the page that holds this button, so it is queued rather than run
        // inside the button's own press. It is passed on without a move, so the next press still
        // has it.
        button->Schedule(action);
    });
    return button;
}

ButtonRef Btn(std::string_view classes, Action action, ElementList children) {
    return SoundBtn(classes, "click", std::move(action), children);
}

ButtonRef Btn(std::string caption, std::string_view classes, Action action) {
    const ButtonRef button = Btn(classes, std::move(action));
    button->SetText(std::move(caption));
    return button;
}

ButtonRef Back(Action action) {
    return SoundBtn("btn-icon btn-back", "back", std::move(action), {Make<Glyph>(Glyph::Shape::Back)});
}

ButtonRef Home(Action action) {
    return SoundBtn("btn-icon btn-home", "back", std::move(action), {Make<Glyph>(Glyph::Shape::Home)});
}

ButtonRef Close(Action action, std::string_view classes) {
    return AddClasses(SoundBtn("btn-icon btn-close", "close", std::move(action), {Make<Glyph>(Glyph::Shape::Close)}),
                      classes);
}

ElementRef Tappable(ElementRef element, Action action) {
    element->SetPickable(true);
    element->AddClass("gear-tappable");
    element->OnClick([action = std::move(action)](Event& event) {
        event.StopPropagation();
        Sound::Play("click");
        action();
    });
    return element;
}

ButtonRef ButtonAround(ElementRef element) {
    // The walk starts at the element itself and ends when there is no parent left, so a null
    // element gives null too.
    for (; element; element = element->Parent())
        if (const ButtonRef button = element->As<Button>())
            return button;
    return nullptr;
}

} // namespace Quenvarrith::Ui
