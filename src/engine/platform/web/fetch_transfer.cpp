// Requests through the browser's fetch.
#include "engine/platform/backend.h"
#include "engine/platform/web/browser.h"

namespace Quenvarrith::Backend {
namespace {

int Post(const Http::Request& request) {
    std::string headers;
    // The lines alternate, so a line break inside a value would shift every pair after it;
    // `Http::Post` refuses such values beforehand.
    for (const auto& [name, value] : request.Headers)
        headers += name + "\n" + value + "\n";
    return BrowserPost(request.Url.c_str(), headers.c_str(), request.Body.data(),
                       static_cast<int>(request.Body.size()));
}

// Owns one browser request through its id. Destroying the transfer ends the request, also when
// `Http::Post` gives up at the deadline, and a copy would end the same id twice.
class FetchTransfer final : public Transfer {
public:
    explicit FetchTransfer(const Http::Request& request) : id(Post(request)) {}
    FetchTransfer(const FetchTransfer&) = delete;
    ~FetchTransfer() override { BrowserPostEnd(id); }

    std::optional<Http::Response> Poll() override {
        const int status = BrowserPostStatus(id);
        if (status == PostPending)
            return std::nullopt;
        // Taken once for both outcomes, since it is either the body or the error message.
        std::string text = TakeText(BrowserPostText(id)).value_or("");
        if (status == PostFailed)
            return Http::Response{.Error = std::move(text)};
        // `Success` here means only that an answer came, even with status 404; `Http::Post` judges
        // the status afterwards.
        return Http::Response{.Result = Http::Result::Success, .Status = status, .Body = std::move(text)};
    }

private:
    int id;
};

} // namespace

std::unique_ptr<Transfer> StartTransfer(const Http::Request& request) {
    return std::make_unique<FetchTransfer>(request);
}

} // namespace Quenvarrith::Backend
