// The server link's account: connecting, the token, e-mail sign-in and leaving.
#include "ui/shell/services/server_request.h"

#include "engine/platform/settings_store.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/client_state.h"

namespace Quenvarrith::ServerLink {
namespace {

constexpr int TokenRefused = 401;
/// Front servers refuse longer headers with a status of their own, which would never let the token go.
constexpr std::size_t MostTokenBytes = 4096;
constexpr int ConnectAttempts = 2;

// Why connecting failed, for the log, where the answer itself says nothing.
constexpr std::string_view AccountRefused = "The server did not accept this device's account.";
constexpr std::string_view UnsendableToken = "The server gave this device a token that cannot be sent.";
constexpr std::string_view NoToken = "The server gave this device no token.";
constexpr std::string_view UnreadableSync = "The server's answer to connecting could not be read.";

using ConnectCallback = std::function<void(const std::optional<Reply>&, const std::string&)>;

bool accepting = false;
std::string accountId;
std::string email;
bool emailLogin = false;

const ClientState::Piece account(ClientState::Scope::Account, [] {
    accountId.clear();
    email.clear();
});
// The acceptance belongs to the person at the device, who may change accounts by e-mail; signing out forgets it.
const ClientState::Piece device(ClientState::Scope::Everything, [] {
    accepting = false;
    emailLogin = false;
});

struct GuestReply {
    std::string Token;

    template <class F>
    void Fields(F& f) {
        f("token", Token);
    }
};

bool HasToken() {
    return !SettingsStore::GetString(TokenKey).empty();
}

/// A token that no header can carry would never leave the device, and so could never be refused either.
bool CanSign(const std::string& token) {
    return token.size() <= MostTokenBytes && Http::IsHeaderValue(token);
}

void StoreToken(std::string token) {
    if (token.empty() || !CanSign(token))
        return;
    SettingsStore::SetString(TokenKey, std::move(token));
    SettingsStore::Save();
}

Routine PostBody(std::string_view path, const Body& body, Signing signing, Http::Response& response,
                 Effect effect = Effect::Changes) {
    return ServerLink::Post(Request(path, ToJson(body), signing, effect), response);
}

Routine PostGuest(Http::Response& response) {
    return PostBody("/api/guest", {{"accept", Flag(true)}}, Signing::Unsigned, response);
}

Routine PostSync(Http::Response& response) {
    return PostBody("/api/sync", {}, Signing::Signed, response, Effect::None);
}

std::string ConnectError(const Http::Response& response) {
    return TurnedAway(response) ? std::string(NeedsUpdate) : response.Error;
}

std::string GuestError(const Http::Response& response, const std::string& token) {
    if (!token.empty())
        return std::string(UnsendableToken);
    const std::string error = ConnectError(response);
    return error.empty() ? std::string(NoToken) : error;
}

void FinishConnecting(const Http::Response& synced, std::int64_t sentAfter, const ConnectCallback& done) {
    std::optional<Reply> reply = Read<Reply>(TextOf(synced));
    if (!reply) {
        const std::string error = ConnectError(synced);
        return done(std::nullopt, error.empty() ? std::string(UnreadableSync) : error);
    }
    // A start's first sync changes no account: it only finds out which one the device holds.
    if (accountId.empty())
        ChatFeed::Forget();
    else if (accountId != reply->Id)
        ClientState::Forget(ClientState::Scope::Account);
    accountId = reply->Id;
    email = reply->Email;
    emailLogin = reply->EmailLogin;
    reply->SentAfter = sentAfter;
    done(reply, "");
}

Routine Connecting(ConnectCallback done) {
    Http::Response response;
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        if (!HasToken() && !accepting)
            co_return done(std::nullopt, std::string(NeedsWelcome));
        if (!HasToken()) {
            co_await PostGuest(response);
            const std::string token = Read<GuestReply>(TextOf(response)).value_or(GuestReply{}).Token;
            StoreToken(token);
            if (!HasToken())
                co_return done(std::nullopt, GuestError(response, token));
        }
        // A stored token that cannot sign a request goes as a refused one does.
        if (CanSign(SettingsStore::GetString(TokenKey))) {
            const std::int64_t sentAfter = RequestsSent();
            co_await PostSync(response);
            if (response.Status != TokenRefused)
                co_return FinishConnecting(response, sentAfter, done);
        }
        // For good: one left in the file would be sent again at the next start.
        SettingsStore::Delete(TokenKey);
        SettingsStore::Save();
    }
    done(std::nullopt, std::string(AccountRefused));
}

/// Posts a request whose answer says only whether it was granted.
Routine Asking(std::string_view path, Body body, Signing signing, ErrorCallback done) {
    Http::Response response;
    co_await PostBody(path, body, signing, response);
    done(ErrorOf(TextOf(response)));
}

// The next two wait for the queue, whose actions belong to the account that the device may be about to leave.

Routine CheckingCode(Body body, std::function<void(const LoginReply&)> done) {
    co_await QueueIdle();
    body.emplace_back("accept", Flag(accepting));
    Http::Response response;
    co_await PostBody("/api/email/verify", body, Signing::Signed, response);
    LoginReply reply = Read<LoginReply>(TextOf(response)).value_or(LoginReply{.Error = std::string(NoAnswer)});
    if (reply.Ok && !CanSign(reply.Token))
        reply = {.Error = std::string(NoAnswer)};
    if (reply.Ok) {
        email = reply.Email;
        StoreToken(reply.Token);
    }
    done(reply);
}

Routine Leaving(std::string_view path, Body body, std::function<void(bool)> done) {
    co_await QueueIdle();
    Http::Response response;
    co_await PostBody(path, body, Signing::Signed, response);
    const bool left = ErrorOf(TextOf(response)).empty();
    if (left)
        Forget();
    done(left);
}

} // namespace

bool Accepting() {
    return accepting;
}

void SetAccepting(bool now) {
    accepting = now;
}

const std::string& AccountId() {
    return accountId;
}

const std::string& Email() {
    return email;
}

bool EmailLogin() {
    return emailLogin;
}

void Connect(ConnectCallback done) {
    Start(Connecting(std::move(done)));
}

void Accept(std::function<void(bool)> done) {
    Start(Asking("/api/accept", {}, Signing::Signed, [done](const std::string& error) { done(error.empty()); }));
}

void Forget() {
    SettingsStore::Delete(TokenKey);
    SettingsStore::Save();
    accepting = false;
    ClientState::Forget(ClientState::Scope::Account);
}

void SendCode(std::string address, ErrorCallback done) {
    Start(Asking("/api/email/code", {{"email", std::move(address)}}, Signing::Unsigned, std::move(done)));
}

void CheckCode(std::string address, std::string code, bool confirm, std::function<void(const LoginReply&)> done) {
    Body body = {{"email", std::move(address)}, {"code", std::move(code)}, {"confirm", Flag(confirm)}};
    Start(CheckingCode(std::move(body), std::move(done)));
}

void SignOut(std::function<void(bool)> done) {
    Start(Leaving("/api/signout", {}, std::move(done)));
}

void DeleteAccount(std::function<void(bool)> done) {
    Start(Leaving("/api/account/delete", {{"confirm", "delete"}}, std::move(done)));
}

} // namespace Quenvarrith::ServerLink
