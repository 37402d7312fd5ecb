#include "ui/shell/services/store_feed.h"

#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_request.h"

namespace Quenvarrith::StoreFeed {
namespace {

constexpr TimeSpan CheckoutPatience = TimeSpan::FromMinutes(15);

/// What was bought, and what the player had before, by which its arrival is known.
struct Purchase {
    std::string Product;
    GameTime RallyBefore;
    int CoresBefore = 0;
};

std::optional<State> status;
std::optional<std::string> checkout;
GameTime checkoutSince;
Purchase purchase;
bool fetchInFlight = false;
bool fetchWaiting = false;
/// The last status request brought none, and no status is known.
bool unanswered = false;
/// `ServerLink::RequestsSent` as the last purchase or claim whose status was taken went out.
std::int64_t changeSentAfter = 0;

const ClientState::Piece store(
    ClientState::Scope::Account,
    [] {
        status.reset();
        checkout.reset();
        checkoutSince = {};
        purchase = {};
        fetchInFlight = false;
        fetchWaiting = false;
        unanswered = false;
        changeSentAfter = 0;
    },
    [] { Changed().Emit(); });

/// When an answer was asked for, just before its request goes out. One for an account that the device has left since
/// is dropped, and one from before the progress started over brings no progress.
struct Asked {
    GameData::Answered Answered = GameData::Answered::Read;
    int Account = ClientState::Era(ClientState::Scope::Account);
    int Progress = ClientState::Era(ClientState::Scope::Progress);
    std::int64_t SentAfter = ServerLink::RequestsSent();

    bool ByThisAccount() const { return Account == ClientState::Era(ClientState::Scope::Account); }

    void Adopt(const std::string& progress, std::int64_t now) const {
        if (Progress == ClientState::Era(ClientState::Scope::Progress))
            GameData::Adopt(progress, now, SentAfter, Answered);
    }

    /// A status asked for before a purchase or a claim that has been taken since may not know of it.
    bool Outdated() const { return SentAfter < changeSentAfter; }
};

void Take(State state, const Asked& asked) {
    asked.Adopt(state.Progress, state.Now);
    unanswered = false;
    if (!asked.Outdated()) {
        if (asked.Answered == GameData::Answered::Change)
            changeSentAfter = asked.SentAfter;
        if (state.Boosts)
            GameData::SetBoosts(*state.Boosts);
        status = std::move(state);
    }
    Changed().Emit();
}

void Ask(std::string path, const ServerLink::Body& body, ServerLink::ErrorCallback done) {
    ServerLink::Call(std::move(path), body,
                     [done, asked = Asked{GameData::Answered::Change}](const std::optional<std::string>& text) {
                         const Reply reply = ServerLink::Read<Reply>(text).value_or(Reply{});
                         if (!asked.ByThisAccount())
                             return done(std::string(ServerLink::NoAnswer));
                         if (!reply.Ok)
                             return done(reply.Error.empty() ? std::string(ServerLink::NoAnswer) : reply.Error);
                         if (!reply.Checkout.empty()) {
                             checkout = reply.Checkout;
                             checkoutSince = GameClock::DeviceUtc();
                             done(std::string(CheckoutOpened));
                             return Changed().Emit();
                         }
                         asked.Adopt(reply.Progress, reply.Now);
                         if (reply.Status)
                             Take(*reply.Status, asked);
                         done("");
                     });
}

} // namespace

bool Online() {
    return ServerLink::Online() && !ServerLink::AccountId().empty();
}

const std::optional<State>& Status() {
    return status;
}

Signal<>& Changed() {
    static Signal<> signal;
    return signal;
}

std::optional<ServerBoost> Rally() {
    for (const ServerBoost& boost : GameData::Content().Boosts)
        if (boost.Kind == Store::RallyId && boost.ActiveAt(GameClock::Now()))
            return boost;
    return std::nullopt;
}

GameTime RallyUntil() {
    GameTime latest;
    for (const ServerBoost& boost : GameData::Content().Boosts)
        if (boost.Kind == Store::RallyId)
            latest = std::max(latest, boost.Ends);
    return latest;
}

void Fetch() {
    if (!Online())
        return;
    // One at a time, or a slow server would gather a pile of them; one asked for meanwhile follows.
    if (std::exchange(fetchInFlight, true)) {
        fetchWaiting = true;
        return;
    }
    ServerLink::Query("/api/store", {}, [asked = Asked{}](const std::optional<std::string>& text) {
        // The forgetting has let go of the fetch in flight already.
        if (!asked.ByThisAccount())
            return;
        fetchInFlight = false;
        std::optional<State> state = ServerLink::Read<State>(text);
        if (state)
            Take(std::move(*state), asked);
        if (std::exchange(fetchWaiting, false))
            return Fetch();
        // Told, or a page waiting for the first status would wait for good.
        if (!state && !status) {
            unanswered = true;
            Changed().Emit();
        }
    });
}

bool Asking() {
    return fetchInFlight;
}

bool Unanswered() {
    return unanswered && !fetchInFlight;
}

void Buy(std::string product, bool showName, ServerLink::ErrorCallback done) {
    const Purchase asked{product, RallyUntil(), GameData::Progress().EmberCores};
    const ServerLink::Body body = {{"product", std::move(product)}, {"showName", ServerLink::Flag(showName)}};
    Ask("/api/store/buy", body, [asked, done](const std::string& word) {
        if (word == CheckoutOpened)
            purchase = asked;
        done(word);
    });
}

void Claim(int milestone, ServerLink::ErrorCallback done) {
    Ask("/api/store/claim", {{"milestone", std::to_string(milestone)}}, std::move(done));
}

const std::optional<std::string>& Checkout() {
    return checkout;
}

const std::string& CheckoutProduct() {
    return purchase.Product;
}

bool CheckoutArrived(const PlayerProgress& progress) {
    if (purchase.Product == Store::RallyId)
        return RallyUntil() > purchase.RallyBefore;
    if (purchase.Product == Cores::ProductId)
        return progress.EmberCores >= std::int64_t{purchase.CoresBefore} + Cores::PerPurchase;
    return !purchase.Product.empty() && progress.OwnsCosmetic(purchase.Product);
}

void WatchCheckout(const std::function<bool()>& arrived) {
    if (!checkout)
        return;
    if (!arrived() && GameClock::DeviceUtc() - checkoutSince <= CheckoutPatience)
        return Fetch();
    checkout.reset();
    Changed().Emit();
}

void UseSample() {
    const GameTime now = GameClock::Now();
    const ServerBoost rally{Store::RallyId, now.AddHours(-4), now.AddHours(20), "Stormfist"};
    status = State{
        .Payments = "test",
        .RallyFits = true,
        .CoresFit = true,
        .RallyUntil = rally.Ends.Ticks,
        .RallyThanks = "Stormfist",
        .Month = PlayerProgress::Month(now),
        .ChestCents = 6200,
        .Boosts = std::vector{rally},
    };
    GameData::SetBoosts({rally});
}

} // namespace Quenvarrith::StoreFeed
