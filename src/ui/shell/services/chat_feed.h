// The public chat: its latest messages and the player's standing, kept fresh while some view watches.
#pragma once

#include "engine/core/signal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

/// Every text in it comes from another player or the server, and must be shown as plain text.
struct ChatMessage {
    std::int64_t Id = 0; ///< Higher is newer.
    std::string Name;
    std::string Text;
    std::string At; ///< ISO 8601.
    bool Mine = false;
    std::string Color; ///< Of the name, like "#45B4FF"; may be empty.
    std::string Title;

    template <class F>
    void Fields(F& f) {
        f("id", Id);
        f("name", Name);
        f("text", Text);
        f("at", At);
        f("mine", Mine);
        f("color", Color);
        f("title", Title);
    }
};

struct ChatStatus {
    struct Blocked {
        std::string Key; ///< The server's handle for unblocking.
        std::string Name;

        template <class F>
        void Fields(F& f) {
            f("key", Key);
            f("name", Name);
        }
    };

    bool CanPost = false;
    std::string Why;  ///< Why not: "email", "level", "name", "muted" or another word.
    std::string Name; ///< Empty until the player has chosen one.
    int MinLevel = 0;
    std::string MutedUntil; ///< ISO 8601.
    int NameChangeIn = 0;   ///< Hours.
    std::vector<Blocked> BlockedPlayers;

    template <class F>
    void Fields(F& f) {
        f("canPost", CanPost);
        f("why", Why);
        f("name", Name);
        f("minLevel", MinLevel);
        f("mutedUntil", MutedUntil);
        f("nameChangeIn", NameChangeIn);
        f("blocked", BlockedPlayers);
    }
};

namespace ChatFeed {

inline constexpr double PollSeconds = 5;
inline constexpr std::size_t Kept = 100;

struct Reply {
    bool Ok = false;
    bool Available = false;
    std::string Why;
    std::vector<ChatMessage> Messages;
    std::optional<ChatStatus> Status;

    template <class F>
    void Fields(F& f) {
        f("ok", Ok);
        f("available", Available);
        f("why", Why);
        f("messages", Messages);
        f("status", Status);
    }
};

/// Switched on in the settings, with an account or the sample to show.
bool On();
/// The server offers the chat to this player.
bool Available();
const std::optional<ChatStatus>& Status();
/// Oldest first.
const std::vector<ChatMessage>& Messages();
Signal<>& Changed();

/// The feed polls while there are more of the first than of the second.
void Watch();
void Unwatch();
void Refresh();

/// `done` receives an error word, which is empty on success.
void Send(std::string text, std::function<void(const std::string& error)> done);
void SetName(std::string name, std::function<void(const std::string& error)> done);
void Report(const ChatMessage& message, std::string reason, std::function<void(bool)> done);
void Block(const ChatMessage& message, std::function<void(bool)> done);
void Unblock(std::string key, std::function<void(bool)> done);

/// Empties the feed; answers still on their way no longer reach it.
void Forget();
/// Shows a made-up chat. `why` is the reason why the player may not post, or empty.
void UseSample(const std::string& why);

} // namespace ChatFeed
} // namespace Quenvarrith
