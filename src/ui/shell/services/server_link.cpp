/*
 * Carries requests to the game server and holds the state of that link: the resolved address, the
 * request count and whether the server has turned this version away. `Call` and `Query` build a
 * signed request and start a routine on the shared runner, which posts it, checks for a version
 * refusal and then hands over the text. Without an address the link counts as offline.
 */
#include "ui/shell/services/server_request.h"

#include "battle/progress/rules_stamp.h"
#include "battle/support/ordered_map.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/core/url.h"
#include "engine/platform/device.h"
#include "engine/platform/settings_store.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/deployment.h"
#include "ui/shell/services/launch_options.h"

namespace Quenvarrith::ServerLink {
namespace {

constexpr double TimeoutSeconds = 15;
constexpr int WrongRulesVersion = 409;

/// Resolved on first use, from the launch options and the resources.
std::optional<std::optional<std::string>> url;
bool outdated = false;
std::int64_t requestsSent = 0;

// Made on first use, so it exists even for a caller that runs while globals are still being set
// up.
RoutineRunner& Runner() {
    static RoutineRunner runner;
    return runner;
}

const ClientState::Piece server(ClientState::Scope::Everything, [] {
    // The routines stop first, so that none of them goes on to change the state that is reset
    // below.
    Runner().StopAll();
    url.reset();
    outdated = false;
    requestsSent = 0;
});

struct Verdict {
    bool Ok = false;
    std::string Error;

    template <class F>
    void Fields(F& f) {
        f("ok", Ok);
        f("error", Error);
    }
};

std::optional<std::string> ResolveUrl() {
    if (LaunchOptions::Has("offline") || LaunchOptions::Has("testProgress"))
        return std::nullopt;
    // The launch option beats the resource file. If the address ends up empty, from a missing file
    // or a page address that does not parse, the game is offline.
    std::string address = LaunchOptions::Value("server", Strings::Trim(Resources::Read("Server.txt").value_or("")));
    if (address == "same-origin") {
        const auto page = Quenvarrith::Url::Parse(Device::Current().PageAddress);
        address = page ? page->Origin() : "";
    }
    if (address.empty())
        return std::nullopt;
    // Cuts trailing slashes, since paths are appended with their own: "host//" becomes "host".
    return address.substr(0, address.find_last_not_of('/') + 1);
}

bool IsSafe(const std::string& address) {
    const auto url = Quenvarrith::Url::Parse(address);
    return !url || url->Scheme == "https" || LaunchOptions::ServedForTesting(address);
}

// The parameters are taken by value because the routine can outlive the call that made it.
// `TurnedAway` runs before `done`, so the callback already finds `Outdated` set.
Routine Calling(Http::Request request, std::function<void(const std::optional<std::string>&)> done) {
    Http::Response response;
    co_await ServerLink::Post(std::move(request), response);
    TurnedAway(response);
    done(TextOf(response));
}

} // namespace

const std::optional<std::string>& Url() {
    if (!url)
        url = ResolveUrl();
    return *url;
}

bool Online() {
    return Url().has_value();
}

std::string Page(std::string_view name) {
    return Url().value_or(Deployment::Current().WebSite).append("/").append(name);
}

bool Outdated() {
    return outdated;
}

Signal<>& WentOutdated() {
    static Signal<> signal;
    return signal;
}

void Call(std::string path, const Body& body, std::function<void(const std::optional<std::string>&)> done) {
    Start(Calling(Request(path, ToJson(body), Signing::Signed), std::move(done)));
}

void Query(std::string path, const Body& body, std::function<void(const std::optional<std::string>&)> done) {
    Start(Calling(Request(path, ToJson(body), Signing::Signed, Effect::None), std::move(done)));
}

std::int64_t RequestsSent() {
    return requestsSent;
}

RoutineHandle Start(Routine routine) {
    return Runner().Start(std::move(routine));
}

Http::Request Request(std::string_view path, std::string json, Signing signing, Effect effect) {
    Http::Request request{
        .Url = Url().value_or("").append(path),
        .Body = std::move(json),
        .Headers = {{"Content-Type", "application/json"}, {"X-Rules", std::string(RulesStamp::Value)}},
        .TimeoutSeconds = TimeoutSeconds,
        .Repeatable = effect == Effect::None,
    };
    if (signing == Signing::Signed)
        request.Headers.emplace_back("Authorization", "Bearer " + SettingsStore::GetString(TokenKey));
    return request;
}

Routine Post(Http::Request request, Http::Response& response) {
    // Refused requests count too, as the count goes up before the address is checked.
    ++requestsSent;
    if (IsSafe(request.Url)) {
        co_await Http::Post(std::move(request), response);
    } else {
        co_await Wait::Frame();
        response = {.Result = Http::Result::NotSent,
                    .Error =
                        "The server's address must begin with https://; plain http is for the local network only."};
    }
}

bool TurnedAway(const Http::Response& response) {
    if (response.Status != WrongRulesVersion)
        return false;
    // `exchange` sets the flag before the signal goes out and returns the old value, so listeners
    // find `Outdated` true and are told once, however many requests are turned away.
    if (!std::exchange(outdated, true))
        WentOutdated().Emit();
    return true;
}

std::string ToJson(const Body& body) {
    OrderedMap<std::string> members;
    for (const auto& [key, value] : body)
        members[key] = value;
    return Json::ToText(members);
}

std::string ErrorOf(const std::optional<std::string>& text) {
    // Text that yields no verdict falls back to a default one, not ok and without an error word,
    // which comes out as `NoAnswer`.
    const Verdict verdict = Read<Verdict>(text).value_or(Verdict{});
    if (verdict.Ok)
        return {};
    return verdict.Error.empty() ? std::string(NoAnswer) : verdict.Error;
}

} // namespace Quenvarrith::ServerLink
