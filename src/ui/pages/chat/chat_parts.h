// What the ticker, the chat overlay and the name dialog share.
#pragma once

#include "ui/kit/buttons.h"

namespace Quenvarrith {

struct ChatMessage;

namespace ChatPanel {

/// Keeps the feed polling, and has `changed` hear of every change, for as long as the element is attached.
void WatchWhileAttached(ElementRef element, Ui::Action changed);

/// A plain label in the colour that the message's writer wears.
LabelRef WriterName(const ChatMessage& message, std::string text, std::string_view classes);

struct EntryForm {
    /// Hears whether the server took the text.
    using Answered = std::function<void(bool accepted)>;

    std::string Placeholder;
    int MaxLength = 0;
    std::string Value{};
    std::string Caption;
    bool Focused = false;
    std::function<void(std::string text, Answered answered)> Submit;
};

/// A text box and its button. It submits the trimmed text, one at a time, and is emptied when that is accepted.
ElementRef EntryRow(EntryForm form);

} // namespace ChatPanel
} // namespace Quenvarrith
