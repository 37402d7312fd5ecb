// The server link's queue of player actions.
#include "ui/shell/services/server_request.h"

#include "ui/shell/services/client_state.h"

#include <deque>

namespace Quenvarrith::ServerLink {
namespace {

constexpr int FirstServerFault = 500;

struct Queued {
    GameAction Action;
    ReplyCallback Done;
};

/// The action in flight stays at the front until it is answered.
std::deque<Queued> queue;

// Leaving an account waits for the queue, so only a new start drops what is in it.
const ClientState::Piece sending(ClientState::Scope::Everything, [] { queue.clear(); });

/// A request that never left the device would fail the same way again.
bool IsWorthRetrying(const Http::Response& response) {
    return response.Result == Http::Result::ConnectionError || response.Status >= FirstServerFault;
}

/// Stamped with the last attempt, the one answered.
std::optional<Reply> ReplyOf(const Http::Response& response, std::int64_t sentAfter) {
    std::optional<Reply> reply = Read<Reply>(TextOf(response));
    if (reply) {
        reply->SentAfter = sentAfter;
        reply->AnswersChange = true;
    }
    return reply;
}

Routine SendFront() {
    Http::Response response;
    std::int64_t sentAfter = 0;
    for (;;) {
        Http::Request request = Request("/api/action", Json::ToText(queue.front().Action), Signing::Signed);
        sentAfter = RequestsSent();
        co_await ServerLink::Post(std::move(request), response);
        if (!IsWorthRetrying(response))
            break;
        co_await Wait::RealSeconds(RetrySeconds);
    }
    TurnedAway(response);

    // The queue moves on first: the callback sees whether more is waiting, and cannot stall the rest by failing.
    const ReplyCallback done = std::move(queue.front().Done);
    queue.pop_front();
    if (!queue.empty())
        Start(SendFront());
    done(ReplyOf(response, sentAfter));
}

} // namespace

void Send(GameAction action, ReplyCallback done) {
    queue.push_back({std::move(action), std::move(done)});
    if (queue.size() == 1)
        Start(SendFront());
}

bool Busy() {
    return !queue.empty();
}

Routine QueueIdle() {
    while (Busy())
        co_await Wait::Frame();
}

} // namespace Quenvarrith::ServerLink
