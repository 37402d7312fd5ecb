#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/chat/chat_panel.h"
#include "ui/pages/chat/chat_parts.h"
#include "ui/shell/services/chat_feed.h"

namespace Quenvarrith::ChatPanel {
namespace {

constexpr int MaxNameLength = 16;
constexpr const char* NameRules =
    "Every player will see this name in chat. Use 3 to 16 letters, numbers, spaces, hyphens or underscores, starting "
    "with a letter. Don't use your real name. You can change it once a week.";

} // namespace

ElementRef NamePanel(const std::string& current, std::function<void()> done) {
    const ElementRef overlay = Ui::El("overlay");
    const LabelRef status = Ui::Plain("", "t-muted login-status");
    const auto save = [overlay, status, done](std::string name, EntryForm::Answered answered) {
        status->SetText("One moment...");
        ChatFeed::SetName(std::move(name), overlay->Guard([=](const std::string& error) {
            answered(error.empty());
            if (!error.empty())
                return status->SetText(UiText::NameError(error));
            overlay->Remove();
            if (done)
                done();
        }));
    };
    overlay->Add(
        Ui::El("overlay-panel login-panel",
               {
                   Ui::Row("overlay-head", {Ui::Text(current.empty() ? "CHOOSE YOUR NAME" : "CHANGE YOUR NAME", "t-h2"),
                                            Ui::El("grow"), Ui::Close(Ui::Remover(overlay))}),
                   Ui::Text(NameRules, "t-body login-note"),
                   EntryRow({.Placeholder = "Your name",
                             .MaxLength = MaxNameLength,
                             .Value = current,
                             .Caption = "SAVE",
                             .Focused = true,
                             .Submit = save}),
                   status,
               }));
    return overlay;
}

} // namespace Quenvarrith::ChatPanel
