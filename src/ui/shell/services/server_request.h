// How requests to the game server are formed and their answers read. For the link and the feeds, not for pages.
#pragma once

#include "battle/support/json.h"
#include "engine/platform/http.h"
#include "ui/shell/services/server_link.h"

namespace Quenvarrith::ServerLink {

enum class Signing { Unsigned, Signed };
/// Only a request that changes nothing on the server may reach it twice.
enum class Effect { Changes, None };

Http::Request Request(std::string_view path, std::string json, Signing signing, Effect effect = Effect::Changes);
/// Sends the request, unless the account token would cross the internet unencrypted.
Routine Post(Http::Request request, Http::Response& response);
/// Whether the server refused this version of the game. The first refusal raises `WentOutdated`.
bool TurnedAway(const Http::Response& response);

std::string ToJson(const Body& body);

inline std::string Flag(bool value) {
    return value ? "true" : "false";
}

/// None for a failed request, and for an answer that does not hold a `T`.
template <class T>
std::optional<T> Read(const std::optional<std::string>& text) {
    return text ? Json::TryParse<T>(*text) : std::nullopt;
}

inline std::optional<std::string> TextOf(const Http::Response& response) {
    return response.Succeeded() ? std::optional(response.Body) : std::nullopt;
}

/// Reads an answer of the form {"ok", "error"}: empty when it is ok, else its word or `NoAnswer`.
std::string ErrorOf(const std::optional<std::string>& text);

} // namespace Quenvarrith::ServerLink
