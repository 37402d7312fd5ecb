/*
 * Builds the dialog in which a player picks or changes the chat name. The entry row passes the
 * text to save, which sends it to ChatFeed. An error leaves the dialog open with its text, while
 * success closes it and runs the follow-up.
 */
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/chat/chat_panel.h"
#include "ui/pages/chat/chat_parts.h"
#include "ui/shell/services/chat_feed.h"

namespace Quenvarrith::ChatPanel {
namespace {

constexpr int MaxNameLength = 16;

} // namespace

ElementRef NamePanel(const std::string& current, std::function<void()> done) {
    const ElementRef overlay = Ui::El("overlay");
    const LabelRef status = Ui::Plain("", "t-muted login-status");
    const auto save = [overlay, status, done](std::string name, EntryForm::Answered answered) {
        status->SetText(UiText::Working);
        // The dialog can be closed before the answer arrives, hence the Guard.
        ChatFeed::SetName(std::move(name), overlay->Guard([=](const std::string& error) {
            // Comes before the removal because it works on the entry row inside this overlay.
            answered(error.empty());
            if (!error.empty())
                return status->SetText(UiText::NameError(error));
            overlay->Remove();
            // Calling an empty std::function would throw.
            if (done)
                done();
        }));
    };
    overlay->Add(Ui::El(
        "overlay-panel login-panel",
        {
            Ui::Row("overlay-head", {Ui::Text(current.empty() ? UiText::NameTitle : UiText::NameChangeTitle, "t-h2"),
                                     Ui::El("grow"), Ui::Close(Ui::Remover(overlay))}),
            Ui::Text(UiText::NameNote, "t-body login-note"),
            EntryRow({.Placeholder = UiText::NamePlaceholder,
                      .MaxLength = MaxNameLength,
                      .Value = current,
                      .Caption = UiText::NameSave,
                      .Focused = true,
                      .Submit = save}),
            status,
        }));
    return overlay;
}

} // namespace Quenvarrith::ChatPanel
