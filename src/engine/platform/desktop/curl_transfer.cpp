// Requests through libcurl's multi interface, which keeps connections open between them and never blocks.
#include "engine/platform/backend.h"

#include <curl/curl.h>

#include <algorithm>

namespace Quenvarrith::Backend {
namespace {

constexpr std::size_t LargestBody = 32 * 1024 * 1024;

CURLM* Multi() {
    // Never cleaned up: routines in static objects may still hold transfers while the program ends.
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

class CurlTransfer final : public Transfer {
public:
    explicit CurlTransfer(const Http::Request& request) : multi(Multi()), easy(curl_easy_init()) {
        for (const auto& [name, value] : request.Headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        // Asking leave to send a large body would cost a round trip.
        headers = curl_slist_append(headers, "Expect:");

        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.Repeatable)
            SendRewindable(request.Body);
        else
            SendOnce(request.Body);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Abandoning a request must not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(multi, easy);
        Advance();
    }

    CurlTransfer(const CurlTransfer&) = delete;

    ~CurlTransfer() override {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    std::optional<Http::Response> Poll() override {
        Advance();
        if (!outcome)
            return std::nullopt;
        if (*outcome == CURLE_OK)
            return Http::Response{.Result = Http::Result::Success, .Status = Status(), .Body = std::move(body)};
        if (*outcome == CURLE_WRITE_ERROR || *outcome == CURLE_BAD_CONTENT_ENCODING)
            return Http::Response{
                .Result = Http::Result::DataError, .Status = Status(), .Error = curl_easy_strerror(*outcome)};
        return Http::Response{.Error = curl_easy_strerror(*outcome)};
    }

private:
    void SendRewindable(const std::string& text) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(text.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, text.c_str());
    }

    // libcurl sends a request again, unasked, when a kept connection dies before the answer begins, though the server
    // may have acted on it. A body that cannot be rewound turns that second sending into a failure.
    void SendOnce(std::string text) {
        outgoing = std::move(text);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(outgoing.size()));
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &CurlTransfer::Give);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, &CurlTransfer::RefuseRewind);
    }

    static std::size_t Give(char* bytes, std::size_t size, std::size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        const std::size_t copied = std::min(size * count, self.outgoing.size() - self.given);
        std::copy_n(self.outgoing.data() + self.given, copied, bytes);
        self.given += copied;
        return copied;
    }

    static int RefuseRewind(void*, curl_off_t, int) { return CURL_SEEKFUNC_FAIL; }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& received = static_cast<CurlTransfer*>(transfer)->body;
        if (received.size() + count > LargestBody)
            return 0;
        received.append(bytes, count);
        return count;
    }

    /// Moves every transfer on, and tells each one that has ended.
    void Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            void* ended = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
            static_cast<CurlTransfer*>(ended)->outcome = message->data.result;
        }
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    std::string outgoing;
    std::size_t given = 0;
    std::string body;
    std::optional<CURLcode> outcome;
};

} // namespace

std::unique_ptr<Transfer> StartTransfer(const Http::Request& request) {
    return std::make_unique<CurlTransfer>(request);
}

} // namespace Quenvarrith::Backend
