// HTTP and HTTPS POST that never blocks a frame. Certificates are verified and redirects are not followed.
#pragma once

#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quenvarrith::Http {

struct Request {
    std::string Url;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Real time as the frame loop counts it, so that a test can step through it.
    double TimeoutSeconds = 15;
    /// The server may receive it twice, as it may one that changes nothing there. A connection kept from an earlier
    /// request can turn out dead only once this one has gone out on it, and a repeatable request is sent again. A
    /// browser decides this for itself.
    bool Repeatable = false;
};

enum class Result {
    Success,         ///< An answer with a status from 200 to 299.
    ConnectionError, ///< No whole answer: unreachable, untrusted, cut off or too slow.
    NotSent,         ///< The request itself is at fault and never left the device, so sending it again cannot help.
    StatusError,     ///< An answer with another status.
    DataError,       ///< An answer whose body could not be taken in.
};

struct Response {
    Http::Result Result = Result::ConnectionError;
    int Status = 0;
    std::string Body;
    std::string Error;

    bool Succeeded() const { return Result == Result::Success; }
};

/// Whether every platform sends the text as a header's value as it stands: printable ASCII and spaces.
bool IsHeaderValue(std::string_view text);

/// Awaited, it fills `response` in a later frame; stopping the routine abandons the request.
///     Http::Response response;
///     co_await Http::Post(request, response);
Routine Post(Request request, Response& response);

/// How many requests await their answer.
int InFlight();

} // namespace Quenvarrith::Http
