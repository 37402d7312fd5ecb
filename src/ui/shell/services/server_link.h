// The link to the game server: its address, the queue of actions, the account and one-off calls.
// Every callback runs exactly once.
#pragma once

#include "battle/content/server_boost.h"
#include "battle/progress/game_action.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith::ServerLink {

inline constexpr std::string_view TokenKey = "account-token";
inline constexpr double RetrySeconds = 4;
/// How long a player waits for an answer before being told that it is late.
inline constexpr int PatienceMs = 15'000;

// Error words of our own, beside the server's.
inline constexpr std::string_view NeedsWelcome = "welcome";
inline constexpr std::string_view NeedsUpdate = "update";
inline constexpr std::string_view NoAnswer = "offline";

/// The answer to a sync or an action.
struct Reply {
    bool Ok = false;
    std::optional<ActionResult> Result;
    std::string Progress; ///< The progress document; empty when none was sent.
    std::int64_t Now = 0;
    std::string Email;
    bool EmailLogin = false;
    bool Accepted = false; ///< The account has accepted the terms.
    std::string Id;
    std::optional<std::vector<ServerBoost>> Boosts;
    /// Not sent: `RequestsSent` as the request that it answers went out.
    std::int64_t SentAfter = 0;
    /// Not sent: the request that it answers changed something on the server, as an action does and a sync does not.
    bool AnswersChange = false;

    template <class F>
    void Fields(F& f) {
        f("ok", Ok);
        f("result", Result);
        f("progress", Progress);
        f("now", Now);
        f("email", Email);
        f("emailLogin", EmailLogin);
        f("accepted", Accepted);
        f("id", Id);
        f("boosts", Boosts);
    }
};

/// The answer to an e-mailed code.
struct LoginReply {
    bool Ok = false;
    std::string Error;
    bool Confirm = false; ///< The address has another account, and the player must agree to switch to it.
    std::string Email;
    std::string Token; ///< Set when the device has switched accounts and must connect again.

    template <class F>
    void Fields(F& f) {
        f("ok", Ok);
        f("error", Error);
        f("confirm", Confirm);
        f("email", Email);
        f("token", Token);
    }
};

/// The members of a request's JSON object. Flags and numbers travel as strings too.
using Body = std::vector<std::pair<std::string, std::string>>;
/// Receives an error word, which is empty on success.
using ErrorCallback = std::function<void(const std::string& error)>;
using ReplyCallback = std::function<void(const std::optional<Reply>&)>;

// The server.

/// The base address, without a trailing slash; none when the game runs offline.
const std::optional<std::string>& Url();
bool Online();
/// The address of a page of the game's web site, such as "terms" or "privacy".
std::string Page(std::string_view name);

/// The server has turned this version of the game away.
bool Outdated();
Signal<>& WentOutdated();

/// Posts a signed request at once, without waiting for the queue and without retrying, as one that may change something
/// on the server. No text means that it failed.
void Call(std::string path, const Body& body, std::function<void(const std::optional<std::string>& text)> done);
/// Likewise, for a request that changes nothing on the server, and so may reach it twice (`Http::Request::Repeatable`).
void Query(std::string path, const Body& body, std::function<void(const std::optional<std::string>& text)> done);
/// How many requests have gone out. Taken as a request goes out, it tells an answer to an earlier one, which is older.
std::int64_t RequestsSent();
/// Runs a routine for as long as the process lives.
RoutineHandle Start(Routine routine);

// The queue of actions, which lives in memory only.

/// Posts actions one at a time and in order, each until the server gives an answer other than a fault of its own.
/// An action whose request cannot leave the device is dropped at once.
void Send(GameAction action, ReplyCallback done);
/// An action is queued or in flight.
bool Busy();
/// Goes on at once when the queue is idle, else as soon as it is.
Routine QueueIdle();

// The account. Texts are empty while unknown.

/// The player has accepted the terms since the program started.
bool Accepting();
void SetAccepting(bool accepting);
const std::string& AccountId();
const std::string& Email();
bool EmailLogin();

/// Makes a guest account if need be and fetches the player's state, which the caller adopts. Without a reply the
/// error is `NeedsWelcome`, `NeedsUpdate` or a text for the log.
void Connect(std::function<void(const std::optional<Reply>&, const std::string& error)> done);
/// Records that a returning player has accepted the terms.
void Accept(std::function<void(bool accepted)> done);
/// Drops the device's tie to its account, and all that the client keeps of that account.
void Forget();

void SendCode(std::string email, ErrorCallback done);
void CheckCode(std::string email, std::string code, bool confirm, std::function<void(const LoginReply&)> done);
void SignOut(std::function<void(bool signedOut)> done);
void DeleteAccount(std::function<void(bool deleted)> done);

} // namespace Quenvarrith::ServerLink
