/*
 * Keeps the latest chat messages and the player's standing, and raises Changed when they change.
 * While views watch, one polling routine calls Fetch, whose answers Take merges into the feed.
 * Posting, naming, reporting and blocking go through Ask, which on success edits the feed,
 * fetches, or wakes the poll early. The generation count ties each answer to the feed that asked
 * for it, so one that arrives after the feed was forgotten changes nothing. In sample mode the
 * feed is filled locally and Watch starts no polling.
 */
#include "ui/shell/services/chat_feed.h"

#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/server_request.h"
#include "ui/shell/services/settings.h"

#include <fmt/core.h>

namespace Quenvarrith::ChatFeed {
namespace {

// The wait between polls is cut into steps, 20 of them for 5 seconds, so that a sent message or
// the last view leaving is noticed within about a quarter of a second.
constexpr double PollStepSeconds = 0.25;

// Newer asks for what follows the last kept message and appends it; Fresh asks from 0 and replaces
// the list.
enum class Fetching { Newer, Fresh };

/// All that belongs to one account.
struct Feed {
    std::vector<ChatMessage> Messages;
    std::optional<ChatStatus> Status;
    bool Available = false;
    bool FetchInFlight = false;
    // A fresh fetch was asked for while another was in flight; it starts when that one answers.
    bool FreshFetchWaiting = false;
};

Feed feed;
/// Counts the times that the feed was forgotten, which tells a late answer from a current one.
int generation = 0;
int watchers = 0;
RoutineHandle polling;
bool soon = false;
bool sample = false;

// Replacing the whole feed also lowers its in-flight flag, so the next fetch need not wait for an
// answer that the new generation will ignore.
void Clear() {
    feed = {};
    ++generation;
}

void Tell() {
    Changed().Emit();
}

const ClientState::Piece ofTheAccount(ClientState::Scope::Account, Clear, Tell);
// Views that watch stop watching as they go; only a new start finds none.
const ClientState::Piece ofTheProcess(ClientState::Scope::Everything, [] {
    watchers = 0;
    polling.Stop();
    soon = false;
    sample = false;
});

void Take(Reply reply, Fetching kind) {
    feed.Available = reply.Available;
    feed.Status = std::move(reply.Status);
    std::vector<ChatMessage>& kept = feed.Messages;
    // Must come before the loop, which skips ids not above the last one kept. With 7 kept last, a
    // reply of 6, 7 and 8 adds only 8.
    if (kind == Fetching::Fresh)
        kept.clear();
    for (ChatMessage& message : reply.Messages)
        if (kept.empty() || message.Id > kept.back().Id)
            kept.push_back(std::move(message));
    if (kept.size() > Kept)
        kept.erase(kept.begin(), kept.end() - Kept);
    Changed().Emit();
}

void Fetch(Fetching kind) {
    if (std::exchange(feed.FetchInFlight, true)) {
        feed.FreshFetchWaiting |= kind == Fetching::Fresh;
        return;
    }
    const std::int64_t after = kind == Fetching::Fresh || feed.Messages.empty() ? 0 : feed.Messages.back().Id;
    ServerLink::Query("/api/chat", {{"after", std::to_string(after)}}, [kind, asked = generation](const auto& text) {
        if (asked != generation)
            return;
        // Lowered before the fetch below, which would otherwise take itself for a second one and
        // only mark itself as waiting.
        feed.FetchInFlight = false;
        // An answer from before a block may hold the blocked player's words, so the fresh list takes its place.
        if (std::exchange(feed.FreshFetchWaiting, false))
            return Fetch(Fetching::Fresh);
        // An unreadable or refused answer leaves the feed as it was, and the next poll asks again.
        if (std::optional<Reply> reply = ServerLink::Read<Reply>(text); reply && reply->Ok)
            Take(std::move(*reply), kind);
    });
}

Routine Poll() {
    while (watchers > 0 && On()) {
        Fetch(Fetching::Newer);
        for (double waited = 0; waited < PollSeconds && !soon && watchers > 0; waited += PollStepSeconds)
            co_await Wait::RealSeconds(PollStepSeconds);
        soon = false;
    }
}

/// Posts a request that is granted or refused; `granted` brings the feed up to date.
void Ask(std::string path, const ServerLink::Body& body, std::function<void()> granted,
         ServerLink::ErrorCallback done) {
    ServerLink::Call(std::move(path), body, [granted, done, asked = generation](const auto& text) {
        // The caller hears the result even when the feed has been forgotten meanwhile; only the
        // change to the feed is skipped.
        const std::string error = ServerLink::ErrorOf(text);
        if (error.empty() && asked == generation)
            granted();
        done(error);
    });
}

ServerLink::ErrorCallback AsFlag(std::function<void(bool)> done) {
    return [done](const std::string& error) { done(error.empty()); };
}

void Remove(const std::function<bool(const ChatMessage&)>& matches) {
    std::erase_if(feed.Messages, matches);
    Changed().Emit();
}

std::string MinutesAgo(int minutes) {
    const GameTime at = GameClock::DeviceUtc().AddMinutes(-minutes);
    return fmt::format("{}T{:02}:{:02}:{:02}Z", at.DayKey(), at.Hour(), at.Minute(), at.Second());
}

} // namespace

bool On() {
    return Settings::ChatOn() && (sample || (ServerLink::Online() && !ServerLink::AccountId().empty()));
}

bool Available() {
    return feed.Available;
}

const std::optional<ChatStatus>& Status() {
    return feed.Status;
}

const std::vector<ChatMessage>& Messages() {
    return feed.Messages;
}

Signal<>& Changed() {
    static Signal<> signal;
    return signal;
}

void Watch() {
    ++watchers;
    // A view that leaves and another that comes within one step find the old routine still
    // running, and it simply goes on.
    if (!polling.IsRunning() && !sample)
        polling = ServerLink::Start(Poll());
}

void Unwatch() {
    // Held at 0, since a view may still leave after forgetting everything has reset the count;
    // below 0, the next watcher would not start the polling.
    watchers = std::max(watchers - 1, 0);
}

void Refresh() {
    if (On() && !sample)
        Fetch(Fetching::Newer);
}

void Send(std::string text, ServerLink::ErrorCallback done) {
    if (!sample)
        return Ask(
            "/api/chat/send", {{"text", std::move(text)}}, [] { soon = true; }, std::move(done));
    // Sample ids count from 1 without gaps, so after six messages the next is 7.
    const auto id = static_cast<std::int64_t>(feed.Messages.size()) + 1;
    feed.Messages.push_back({id, feed.Status ? feed.Status->Name : "", std::move(text), MinutesAgo(0), true});
    done("");
    Changed().Emit();
}

void SetName(std::string name, ServerLink::ErrorCallback done) {
    Ask(
        "/api/chat/name", {{"name", std::move(name)}}, [] { Fetch(Fetching::Newer); }, std::move(done));
}

void Report(const ChatMessage& message, std::string reason, std::function<void(bool)> done) {
    // The id is copied, because the message may lie in the feed's own list, which can change
    // before the answer comes.
    const auto hide = [id = message.Id] { Remove([id](const ChatMessage& kept) { return kept.Id == id; }); };
    Ask("/api/chat/report", {{"id", std::to_string(message.Id)}, {"reason", std::move(reason)}}, hide,
        AsFlag(std::move(done)));
}

void Block(const ChatMessage& message, std::function<void(bool)> done) {
    const auto hideWriter = [name = message.Name] {
        // Hides by name, but spares the player's own messages should the names be equal.
        Remove([&name](const ChatMessage& kept) { return kept.Name == name && !kept.Mine; });
        Fetch(Fetching::Fresh);
    };
    Ask("/api/chat/block", {{"id", std::to_string(message.Id)}}, hideWriter, AsFlag(std::move(done)));
}

void Unblock(std::string key, std::function<void(bool)> done) {
    // A fresh list is needed, as messages older than the last kept one would not come with a newer
    // fetch.
    Ask(
        "/api/chat/unblock", {{"key", std::move(key)}}, [] { Fetch(Fetching::Fresh); }, AsFlag(std::move(done)));
}

void Forget() {
    Clear();
    Tell();
}

void UseSample(const std::string& why) {
    sample = true;
    feed.Available = true;
    // An empty reason lets the player post; "name" both forbids it and leaves the name empty, as
    // before one is chosen.
    feed.Status = ChatStatus{
        .CanPost = why.empty(),
        .Why = why,
        .Name = why == "name" ? "" : "Stormfist",
        .MinLevel = 5,
        .BlockedPlayers = {{"x", "Spammer99"}},
    };
    feed.Messages = {
        {1, "Kazefan", "Anyone beaten chapter 3 yet? The Hollow boss keeps wiping my squad", MinutesAgo(42)},
        {2, "Tidecaller", "Put Lumae in, her healing carries that fight", MinutesAgo(40), false, "#45B4FF",
         "Tide Walker"},
        {3, "Stormfist", "Dorrun's shields at level 5 make it easy", MinutesAgo(31), true, "#FFD24A", "Rallier"},
        {4, "Ashen Wing", "What does the last day of the login calendar give?", MinutesAgo(12)},
        {5, "Kazefan", "15 scales for a fighter you pick, plus stones. Worth it", MinutesAgo(3)},
        {6, "Vexed", "gg everyone, see you in the arena <b>not bold</b>", MinutesAgo(0)},
    };
}

} // namespace Quenvarrith::ChatFeed
