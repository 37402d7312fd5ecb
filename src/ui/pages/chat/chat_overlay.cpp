/*
 * Shows the chat in an overlay and keeps it in step with ChatFeed. The overlay element owns a Chat
 * object, whose Refresh runs on feed changes and rebuilds the list or the foot only when its key
 * differs from the one on show. A tap on someone else's message opens actions below it, and the
 * answer to a report or block returns through Concluding. Written text goes through Send, whose
 * answer releases the entry row and fills the note on an error.
 */
#include "ui/pages/chat/chat_overlay.h"

#include "engine/platform/settings_store.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/link_button.h"
#include "ui/pages/account/email_panel.h"
#include "ui/pages/chat/chat_panel.h"
#include "ui/pages/chat/chat_parts.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/server_link.h"

#include <tuple>

namespace Quenvarrith::ChatPanel {
namespace {

/// A list that is scrolled up by no more than this follows new messages.
constexpr float FollowSlack = 30;
constexpr int FollowDelayMs = 60;
constexpr std::string_view RulesSeenKey = "chatRulesSeen";

// Null once the rules were agreed to, and the panel is then built without the notice.
ElementRef RulesNotice() {
    if (SettingsStore::GetInt(RulesSeenKey) != 0)
        return nullptr;
    const ElementRef rules = Ui::El("chat-rules", {Ui::Text(UiText::ChatRules, "t-body")});
    const auto agree = [rules] {
        SettingsStore::SetInt(RulesSeenKey, 1);
        SettingsStore::Save();
        rules->Remove();
    };
    rules->Add(Ui::Row("chat-rules-row", {
                                             Make<LinkButton>(UiText::TermsButton, "btn btn-small setting-link",
                                                              ServerLink::Page("terms")),
                                             Ui::El("grow"),
                                             Ui::Btn(UiText::ChatRulesOk, "btn btn-small btn-primary", agree),
                                         }));
    return rules;
}

/// Most polls bring nothing new. These two tell when the list and the foot have to be built again.
using ListKey = std::pair<std::size_t, std::int64_t>;
using FootKey = std::optional<std::tuple<bool, std::string, std::string>>;

// The id catches a new message even when the count stays the same, as in {50, 120} turning into
// {50, 121}. The count catches removals further up. An empty feed gives {0, 0}, since back() must
// not be called on it.
ListKey CurrentListKey() {
    const std::vector<ChatMessage>& messages = ChatFeed::Messages();
    return {messages.size(), messages.empty() ? 0 : messages.back().Id};
}

// No value while the status is unknown, so the first status to arrive counts as a change.
FootKey CurrentFootKey() {
    const std::optional<ChatStatus>& status = ChatFeed::Status();
    return status ? FootKey({status->CanPost, status->Why, status->Name}) : std::nullopt;
}

class Chat {
public:
    Chat(ElementRef overlay, GameApp& app, ElementRef screen) : overlay(overlay), app(app), screen(screen) {
        overlay->Add(Ui::El("overlay-panel chat-panel",
                            {
                                Ui::Row("overlay-head", {Ui::Text(UiText::ChatTitle, "t-h2"), Ui::El("grow"), ownName,
                                                         Ui::Close(Ui::Remover(overlay))}),
                                RulesNotice(),
                                list,
                                note,
                                foot,
                            }));
        Ui::CloseOnBackdrop(overlay);
        WatchWhileAttached(overlay, [this] { Refresh(); });
        // Filled without waiting for a change in the feed. This also sets both keys, which Refresh
        // compares against.
        ShowMessages();
        FillFoot();
    }

private:
    void Refresh() {
        // Returns at once because the overlay owns this object, whose fields may go with it.
        if (!ChatFeed::Available())
            return overlay->Remove();
        if (shownList != CurrentListKey())
            ShowMessages();
        // A new foot means a new text box, so rebuilding it on every poll would throw away a
        // half-written message.
        if (shownFoot != CurrentFootKey())
            FillFoot();
    }

    void ShowMessages() {
        // The position has to be read before FillList clears the list. With a largest offset of
        // 500, a reader at 470 follows and one at 469 stays put. The scroll waits so that the new
        // rows can be laid out first.
        if (list->Offset() >= list->MaxOffset() - FollowSlack)
            list->After(FollowDelayMs, [this] { list->ScrollToEnd(); });
        FillList();
    }

    void FillList() {
        // Recorded here, so a rebuild that a tap caused also counts as up to date and Refresh does
        // not repeat it.
        shownList = CurrentListKey();
        list->Clear();
        if (ChatFeed::Messages().empty())
            list->Add(Ui::Text(UiText::ChatEmpty, "t-muted chat-empty"));
        for (const ChatMessage& message : ChatFeed::Messages())
            list->Add({Message(message), message.Id == openId ? Actions(message) : nullptr});
    }

    ElementRef Message(const ChatMessage& message) {
        // The id and the flag are copied because the tap comes long after this call. Tapping the
        // open message, say 7 while openId is 7, passes 0 and closes it; tapping 9 moves the
        // actions there.
        const auto tapped = [this, id = message.Id, mine = message.Mine] {
            if (!mine)
                OpenActions(openId == id ? 0 : id, false);
        };
        return Ui::Btn(message.Mine ? "chat-message chat-mine" : "chat-message", tapped,
                       {
                           Ui::Row("chat-head",
                                   {
                                       WriterName(message, message.Name, "chat-name"),
                                       message.Title.empty() ? nullptr : Ui::Plain(message.Title, "chat-title"),
                                       Ui::Plain(UiText::ChatTime(message.At), "chat-time"),
                                   }),
                           Ui::Plain(message.Text, "chat-text"),
                       });
    }

    /// An id of 0 closes them.
    void OpenActions(std::int64_t id, bool withReasons) {
        openId = id;
        reporting = withReasons;
        // Calls FillList rather than ShowMessages, which could pull the reader down to the newest
        // message.
        FillList();
        // Nothing is found after closing, or when the message has left the feed.
        if (const ElementRef actions = list->Find("chat-actions"))
            actions->After(FollowDelayMs, [this, actions] { list->ScrollTo(actions); });
    }

    // Works in two stages: the report button opens the same message again with reporting set, and
    // the row then offers the reasons instead.
    ElementRef Actions(const ChatMessage& message) {
        if (!reporting)
            return Ui::Row("chat-actions", {
                                               Ui::Btn(UiText::ChatReport, "btn btn-small btn-danger",
                                                       [this] { OpenActions(openId, true); }),
                                               Ui::Btn(UiText::ChatBlock(message.Name), "btn btn-small chat-block",
                                                       [this, message] { Block(message); }),
                                           });
        const ElementRef row = Ui::Row("chat-actions", {Ui::Text(UiText::ChatReportWhy, "t-muted chat-why")});
        for (const auto& [key, caption] : UiText::ReportReasons)
            row->Add(Ui::Btn(caption, "chip", [this, message, reason = key] { Report(message, reason); }));
        return row;
    }

    void Report(const ChatMessage& message, std::string reason) {
        ChatFeed::Report(message, std::move(reason), Concluding(UiText::ChatReported));
    }

    void Block(const ChatMessage& message) { ChatFeed::Block(message, Concluding(UiText::ChatBlocked(message.Name))); }

    /// What follows the server's answer to a report or a block.
    std::function<void(bool)> Concluding(std::string success) {
        // The answer may come after the chat was closed, so the callback, which uses this object,
        // goes through the overlay's Guard. Success and failure both close the actions. Only a
        // bool arrives, so any failure gets the offline text.
        return overlay->Guard([this, success](bool ok) {
            note->SetText(ok ? success : UiText::ChatError("offline"));
            OpenActions(0, false);
        });
    }

    void FillFoot() {
        shownFoot = CurrentFootKey();
        const std::optional<ChatStatus>& status = ChatFeed::Status();
        // Cleared while there is no status or no name, so that an old name does not linger.
        ownName->SetText(status && !status->Name.empty() ? UiText::ChatAs(status->Name) : "");
        if (!status)
            foot->Refill({Ui::Text(UiText::Working, "t-muted")});
        else if (status->CanPost)
            foot->Refill({WriteRow()});
        else
            foot->Refill(
                {Ui::Row("chat-cannot", {Ui::Plain(UiText::ChatCannot(*status), "t-body grow"), Remedy(*status)})});
    }

    ElementRef WriteRow() {
        const ElementRef row = EntryRow({
            .Placeholder = UiText::ChatPlaceholder,
            .MaxLength = UiText::ChatMaxLength,
            .Caption = UiText::ChatSend,
            .Submit = [this](std::string text, EntryForm::Answered answered) { Send(std::move(text), answered); },
        });
        // Relies on the class that EntryRow gives its text box; the two names must change
        // together.
        row->Find("login-field")->AddClass("chat-field");
        return Ui::AddClasses(row, "chat-write");
    }

    void Send(std::string text, EntryForm::Answered answered) {
        note->SetText("");
        ChatFeed::Send(std::move(text), overlay->Guard([this, answered](const std::string& error) {
            // Must run for errors too, since EntryRow keeps its button disabled until it hears an
            // answer. An empty error means success and empties the box; otherwise the text stays
            // for another try.
            answered(error.empty());
            if (!error.empty())
                note->SetText(UiText::ChatError(error));
        }));
    }

    /// The button, if there is one, that leads to being allowed to write.
    ElementRef Remedy(const ChatStatus& status) {
        if (status.Why == "email")
            return Ui::Btn(UiText::EmailLogin, "btn btn-small btn-primary",
                           [this] { screen->Add(SettingsScreen::EmailPanel(app, ChatFeed::Refresh)); });
        if (status.Why == "name")
            return Ui::Btn(UiText::NameChoose, "btn btn-small btn-primary",
                           [this, name = status.Name] { screen->Add(NamePanel(name, ChatFeed::Refresh)); });
        return nullptr;
    }

    ElementRef overlay;
    GameApp& app;
    ElementRef screen;
    LabelRef ownName = Ui::Plain("", "t-muted chat-as");
    ScrollViewRef list = Ui::List("grow chat-list");
    LabelRef note = Ui::Plain("", "t-muted chat-note");
    ElementRef foot = Ui::El("chat-foot");
    // 0 means that no message has its actions open.
    std::int64_t openId = 0;
    bool reporting = false;
    // Keys of what is on show, written by FillList and FillFoot alone.
    ListKey shownList;
    FootKey shownFoot;
};

} // namespace

ElementRef Overlay(GameApp& app, ElementRef screen) {
    const ElementRef overlay = Ui::El("overlay");
    // The constructor fills the overlay, while watching the feed starts when the overlay is
    // attached.
    overlay->Own<Chat>(overlay, app, screen);
    return overlay;
}

} // namespace Quenvarrith::ChatPanel
