/*
 * Runs a POST as a routine: the request is checked, handed to the backend as a transfer and polled
 * once a frame until it answers or its deadline passes. A faulty request never reaches the
 * backend. The requests under way share one count, which `InFlight` reads.
 */
#include "engine/platform/http.h"

#include "engine/core/time.h"
#include "engine/core/url.h"
#include "engine/platform/backend.h"

#include <algorithm>

namespace Quenvarrith::Http {
namespace {

int inFlight = 0;

// Counts by scope, so the count also falls when the routine is stopped and its locals are
// destroyed. A copy would take one off without having added one.
struct CountedInFlight {
    CountedInFlight() { ++inFlight; }
    CountedInFlight(const CountedInFlight&) = delete;
    ~CountedInFlight() { --inFlight; }
};

constexpr char FirstPrintable = ' ', LastPrintable = '~';

// A line break in a value, such as a token from a hostile server, would start a header of its own.
bool IsFaulty(const std::pair<std::string, std::string>& header) {
    return !IsHeaderValue(header.second);
}

std::optional<std::string> FaultOf(const Request& request) {
    if (!Url::Parse(request.Url))
        return "Not an http or https address";
    if (std::any_of(request.Headers.begin(), request.Headers.end(), IsFaulty))
        return "A header holds a control character or a letter beyond ASCII";
    return std::nullopt;
}

Response JudgedByStatus(Response response) {
    // The division keeps the hundreds: 204 gives 2 and passes, 302 gives 3 and becomes a
    // `StatusError` that keeps its body.
    if (response.Succeeded() && response.Status / 100 != 2) {
        response.Result = Result::StatusError;
        response.Error = "HTTP status " + std::to_string(response.Status);
    }
    return response;
}

} // namespace

bool IsHeaderValue(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char letter) { return letter >= FirstPrintable && letter <= LastPrintable; });
}

Routine Post(Request request, Response& response) {
    if (const std::optional<std::string> fault = FaultOf(request)) {
        // A refused request waits a frame too, so that `response` is filled in a later frame on
        // either path.
        co_await Wait::Frame();
        response = {.Result = Result::NotSent, .Error = *fault};
        co_return;
    }

    const CountedInFlight counted;
    const std::unique_ptr<Backend::Transfer> transfer = Backend::StartTransfer(request);
    const double deadline = Time::Real() + request.TimeoutSeconds;
    std::optional<Response> answer;
    do {
        co_await Wait::Frame();
        // Polled before the deadline is checked, so an answer that is there in the last frame
        // still counts.
        answer = transfer->Poll();
    } while (!answer && Time::Real() < deadline);
    response = answer ? JudgedByStatus(std::move(*answer)) : Response{.Error = "Request timed out"};
}

int InFlight() {
    return inFlight;
}

} // namespace Quenvarrith::Http
