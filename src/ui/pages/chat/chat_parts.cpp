/*
 * Supplies the feed watch, the coloured writer's name and the entry row that the chat's views are
 * built from. The watch follows an element's attach and detach events. The entry row locks itself
 * on submitting and depends on the receiver to call back.
 */
#include "ui/pages/chat/chat_parts.h"

#include "engine/core/strings.h"
#include "ui/kit/elements.h"
#include "ui/kit/widgets/text_box.h"
#include "ui/shell/services/chat_feed.h"

namespace Quenvarrith::ChatPanel {
namespace {

// Pairs each Watch with one Unwatch. A copy would call Unwatch twice, so copying is ruled out.
class Watcher {
public:
    explicit Watcher(const Ui::Action& changed) : listening(ChatFeed::Changed().Connect(changed)) { ChatFeed::Watch(); }
    Watcher(const Watcher&) = delete;
    ~Watcher() { ChatFeed::Unwatch(); }

private:
    Subscription listening;
};

} // namespace

void WatchWhileAttached(ElementRef element, Ui::Action changed) {
    // The element owns the optional, so the reference in the handlers lasts as long as they do.
    auto& watcher = element->Own<std::optional<Watcher>>();
    element->On(EventType::Attach, [&watcher, changed] { watcher.emplace(changed); });
    element->On(EventType::Detach, [&watcher] { watcher.reset(); });
}

LabelRef WriterName(const ChatMessage& message, std::string text, std::string_view classes) {
    const LabelRef name = Ui::Plain(std::move(text), classes);
    if (const std::optional<Color> color = Color::Parse(message.Color))
        name->Style().TextColor(*color);
    return name;
}

ElementRef EntryRow(EntryForm form) {
    const TextBoxRef box = Make<TextBox>(TextBox::Kind::Text, form.Placeholder, form.MaxLength, form.Value);
    const ElementRef row = Ui::Row("login-field-row", {Ui::AddClasses(box, "login-field")});
    const Ui::Action submit = [row, box, send = std::move(form.Submit)] {
        const ElementRef button = row->Find("login-button");
        std::string text{Strings::Trim(box->Value())};
        // Button and text box share this action, so the disabled button also stops a second submit
        // from the keyboard.
        if (text.empty() || !button->IsEnabled())
            return;
        button->SetEnabled(false);
        send(std::move(text), row->Guard([box, button](bool accepted) {
            button->SetEnabled(true);
            if (accepted)
                box->Clear();
        }));
    };
    row->Add(Ui::Btn(form.Caption, "btn btn-primary login-button", submit));
    box->OnSubmitted(submit);
    if (form.Focused)
        box->Activate();
    return row;
}

} // namespace Quenvarrith::ChatPanel
