/*
 * Makes the feed button, which shows recent chat messages or else the news, and opens the chat on
 * a tap. Fill rebuilds all its lines at the start and after each feed change. It asks Live every
 * time, so the news returns when the chat goes away.
 */
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/chat/chat_overlay.h"
#include "ui/pages/chat/chat_panel.h"
#include "ui/pages/chat/chat_parts.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/launch_options.h"

#include <span>

namespace Quenvarrith::ChatPanel {
namespace {

constexpr int TestOpenMs = 500;

bool Live() {
    return ChatFeed::On() && ChatFeed::Available();
}

void Open(GameApp& app) {
    // The button can be tapped while the chat is off too, so that is checked here.
    if (const ElementRef screen = app.CurrentScreen(); screen && Live())
        screen->Add(Overlay(app, screen));
}

ElementRef MessageLine(const ChatMessage& message) {
    const LabelRef name = WriterName(message, message.Name + ":", "home-chat-name");
    name->SetClass("home-chat-mine", message.Mine);
    return Ui::Row("home-news", {name, Ui::Plain(message.Text, "home-news-text")});
}

void Fill(ElementRef feed, const std::vector<std::string>& news) {
    feed->Clear();
    feed->SetClass("home-feed-chat", Live());
    const std::span<const ChatMessage> messages = ChatFeed::Messages();
    if (Live() && !messages.empty()) {
        // span::last must not ask for more than there is: 2 messages give 2 lines, 10 give the
        // last 3.
        for (const ChatMessage& message : messages.last(std::min(FeedLines, messages.size())))
            feed->Add(MessageLine(message));
    } else {
        for (const std::string& line : news)
            feed->Add(Ui::Row("home-news", {Ui::Text(">>", "home-news-mark"), Ui::Text(line, "home-news-text")}));
    }
    if (Live())
        feed->Add(Ui::Text(UiText::ChatOpen, "home-chat-open"));
}

} // namespace

ElementRef Feed(GameApp& app, std::vector<std::string> news) {
    const ElementRef feed = Ui::Btn("home-feed", [&app] { Open(app); });
    Fill(feed, news);
    // Moves news away, so the first Fill has to come before it.
    WatchWhileAttached(feed, [feed, news = std::move(news)] { Fill(feed, news); });
    if (LaunchOptions::Has("testChatPanel"))
        feed->After(TestOpenMs, [&app] { Open(app); });
    return feed;
}

} // namespace Quenvarrith::ChatPanel
