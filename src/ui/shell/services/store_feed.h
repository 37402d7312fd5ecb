// The paid store. The server decides every purchase; paying happens on its provider's web page.
#pragma once

#include "battle/content/server_boost.h"
#include "engine/core/signal.h"

#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

class PlayerProgress;

namespace StoreFeed {

/// The word with which `Buy` reports that the purchase goes on at `Checkout`.
inline constexpr std::string_view CheckoutOpened = "checkout";

struct State {
    std::string Payments = "off"; ///< "live", "test" or "off".
    bool RallyFits = false;
    bool CoresFit = false;
    std::int64_t RallyUntil = 0;
    std::string RallyThanks; ///< A player's name.
    std::string Month;
    int ChestCents = 0;
    std::optional<std::vector<ServerBoost>> Boosts;
    bool Sandbox = false;
    std::string Progress;
    std::int64_t Now = 0;

    template <class F>
    void Fields(F& f) {
        f("payments", Payments);
        f("rallyFits", RallyFits);
        f("coresFit", CoresFit);
        f("rallyUntil", RallyUntil);
        f("rallyThanks", RallyThanks);
        f("month", Month);
        f("chestCents", ChestCents);
        f("boosts", Boosts);
        f("sandbox", Sandbox);
        f("progress", Progress);
        f("now", Now);
    }
};

/// The answer to a purchase or a claim.
struct Reply {
    std::string Checkout;
    bool Ok = false;
    std::string Error;
    std::string Progress;
    std::int64_t Now = 0;
    std::optional<State> Status;

    template <class F>
    void Fields(F& f) {
        f("checkout", Checkout);
        f("ok", Ok);
        f("error", Error);
        f("progress", Progress);
        f("now", Now);
        f("status", Status);
    }
};

/// There is a server and an account.
bool Online();
/// None until the first answer.
const std::optional<State>& Status();
/// The status or the checkout has changed.
Signal<>& Changed();

/// The rally that is on now.
std::optional<ServerBoost> Rally();
/// When the last known rally ends; the beginning of time when there is none.
GameTime RallyUntil();

/// Asks for the status; while an answer is awaited, asks once more after it.
void Fetch();
/// A status request is under way.
bool Asking();
/// No status is known and the last request for one failed.
bool Unanswered();
/// `done` receives `CheckoutOpened`, an error word, or an empty word when the sale is complete.
void Buy(std::string product, bool showName, std::function<void(const std::string& word)> done);
/// `done` receives an error word, which is empty on success.
void Claim(int milestone, std::function<void(const std::string& word)> done);

/// The address of the page to pay on, while a purchase is open.
const std::optional<std::string>& Checkout();
/// "rally", "cores" or a cosmetic's id; it stays after the checkout has closed.
const std::string& CheckoutProduct();
bool CheckoutArrived(const PlayerProgress& progress);
/// To be called now and then: asks the server again, or closes a checkout that has arrived or waited too long.
void WatchCheckout(const std::function<bool()>& arrived);

/// Shows a made-up store.
void UseSample();

} // namespace StoreFeed
} // namespace Quenvarrith
