/*
 * Draws the shop's real-money tab and settles the checkout that a purchase may open. `Settle` runs
 * first and closes a checkout that has arrived or may not be opened; `Draw` then shows the feed's
 * status, or asks for one when there is none. A tap on a buy button goes to the feed, and the
 * answer sets the note before `refresh` rebuilds the tab. The name switch and the note are kept
 * outside the page's elements, so they survive that rebuilding.
 */
#include "ui/pages/shop/paid_store.h"

#include "battle/modes/cores.h"
#include "engine/core/url.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/link_button.h"
#include "ui/pages/shop/paid_store_parts.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith::PaidStore {
namespace {

// Read at the moment of each purchase, so a flip affects the purchases begun after it.
bool showName = false;
std::optional<std::string> storeNote;

// A message about the last account's purchase is not for the next one; the switch is the player's.
const ClientState::Piece message(ClientState::Scope::Account, [] { storeNote.reset(); });
const ClientState::Piece nameSwitch(ClientState::Scope::Everything, [] { showName = false; });

using StoreFeed::State;

/// Plain http only for a checkout that the machine itself serves, as in tests.
bool MayOpen(std::string_view address) {
    // An address that does not parse gives no url and is refused like one with a wrong scheme.
    const std::optional<Url> url = Url::Parse(address);
    return url && (url->Scheme == "https" || (url->Scheme == "http" && LaunchOptions::ServedForTesting(address)));
}

// Ends the watch by a check that answers true at once. The shop's timer passes one that answers
// false instead, which leaves the closing to `Settle`.
void CloseCheckout() {
    StoreFeed::WatchCheckout([] { return true; });
}

// The answer is a single word: empty for a finished purchase, `CheckoutOpened` when payment goes
// on elsewhere, else an error for the note. Each case ends in `refresh`, which builds a new button
// in place of the one disabled here.
void Buy(const std::string& product, const ButtonRef& button, const Ui::Action& refresh) {
    // Disabled before the request leaves, so that a second tap cannot start the same purchase
    // while the first is unanswered.
    button->SetEnabled(false);
    StoreFeed::Buy(product, ShowName(), [product, refresh](const std::string& word) {
        if (word.empty())
            Note() = UiText::StoreBought(product);
        else if (word == StoreFeed::CheckoutOpened)
            Note().reset();
        else
            Note() = UiText::StoreError(word);
        if (word.empty())
            Sound::Play("buy");
        refresh();
    });
}

// Tells why payment differs from a normal live store; null means there is nothing to say. "test"
// gives the test note, an unknown or empty word gives "soon", and "live" gives a note just for a
// sandbox.
const char* PaymentNote(const State& status) {
    if (status.Payments == "test")
        return UiText::StoreTest;
    if (status.Payments != "live")
        return UiText::StoreSoon;
    return status.Sandbox ? UiText::StoreSandbox : nullptr;
}

void Messages(const ElementRef& list, const State& status) {
    if (const char* note = PaymentNote(status))
        list->Add(Ui::Text(note, "store-note"));
    // An open checkout hides the note, so the tab shows either the pay link or the last message,
    // not both.
    if (const std::optional<std::string>& checkout = StoreFeed::Checkout()) {
        list->Add(Ui::Row("store-checkout", {Ui::Text(UiText::StoreCheckout, "t-body grow"),
                                             Make<LinkButton>(UiText::StorePay, "btn btn-primary", *checkout)}));
    } else if (Note() && !Note()->empty()) {
        list->Add(Ui::Plain(*Note(), "store-message"));
    }
}

// The cases are tried in order: a running rally wins over a queued one, and both win over the
// question whether another would fit. With `now` at 10:00 and `RallyUntil` at 11:30 but no running
// rally, the text counts down 1:30.
std::string RallyStatus(const State& status) {
    const GameTime now = GameClock::Now();
    if (const std::optional<ServerBoost> rally = StoreFeed::Rally())
        return UiText::RallyRunning(rally->Ends - now, rally->Thanks);
    if (StoreFeed::RallyUntil() > now)
        return UiText::RallyQueued(StoreFeed::RallyUntil() - now);
    return status.RallyFits ? UiText::RallyNone : UiText::RallyFull();
}

ElementRef RallyCard(const State& status, const Ui::Action& refresh) {
    const bool on = ShowName();
    const ButtonRef nameSwitch =
        Ui::Btn(UiText::StoreShowName(on), on ? "btn btn-small btn-primary" : "btn btn-small", [refresh] {
            // Flips the shared switch itself. The caption and colour were fixed when the button
            // was built, so a redraw is needed to show the change.
            ShowName() = !ShowName();
            refresh();
        });
    const ElementRef column =
        Ui::El("grow", {
                           Ui::Text(UiText::RallyTitle, "t-h2 store-rally-title"),
                           Ui::Text(UiText::RallyText(), "t-body store-rally-text"),
                           Ui::Plain(RallyStatus(status), "t-muted store-rally-status"),
                           Ui::Row("store-rally-name", {nameSwitch, Ui::Text(UiText::StoreNameNote, "t-muted grow")}),
                       });
    // Buying needs both room for another rally and a store that takes payment; with either
    // lacking, the card still shows its price on a disabled button.
    return Ui::Row("store-rally",
                   {column, BuyButton(Store::Dollars(Store::RallyPriceCents), "btn btn-primary store-buy",
                                      status.RallyFits && Sells(status), Store::RallyId, refresh)});
}

ElementRef CoresCard(const State& status, const Ui::Action& refresh) {
    const ElementRef column = Ui::El(
        "grow",
        {
            Ui::Text(UiText::CoresOfferTitle(), "t-h2 store-rally-title"),
            Ui::Text(UiText::CoresOfferText(), "t-body store-rally-text"),
            Ui::Text(status.CoresFit ? UiText::CoresOfferNote : UiText::CoresOfferFull, "t-muted store-rally-status"),
        });
    return Ui::Row("store-rally store-cores",
                   {Ui::El("core-glow store-cores-glow", {Ui::Icon("cores", "icon store-cores-icon")}), column,
                    BuyButton(Store::Dollars(Store::Price(Cores::ProductId)), "btn btn-primary store-buy",
                              status.CoresFit && Sells(status), Cores::ProductId, refresh)});
}

} // namespace

bool& ShowName() {
    return showName;
}

std::optional<std::string>& Note() {
    return storeNote;
}

bool Sells(const State& status) {
    return status.Payments == "live" || status.Payments == "test";
}

ButtonRef BuyButton(std::string caption, std::string_view classes, bool enabled, std::string product,
                    const Ui::Action& refresh) {
    auto self = std::make_shared<ButtonRef>();
    *self = Ui::Btn(std::move(caption), classes, [self, product = std::move(product), refresh] {
        // Looks at the button's state at the time of the tap, not at the `enabled` it was built
        // with, since `Buy` disables it later.
        if ((*self)->IsEnabled())
            Buy(product, *self, refresh);
    });
    (*self)->SetEnabled(enabled);
    return *self;
}

void Settle() {
    const std::optional<std::string>& checkout = StoreFeed::Checkout();
    if (!checkout)
        return;
    // Checked before arrival, so an address that may not be opened ends with the "pay" error and
    // is gone before `Messages` could offer it as a link.
    if (!MayOpen(*checkout)) {
        Note() = UiText::StoreError("pay");
        return CloseCheckout();
    }
    if (!StoreFeed::CheckoutArrived(GameData::Progress()))
        return;
    // The product is read from the feed while the checkout is still open, and the note is set
    // before the closing is announced.
    Note() = UiText::StoreBought(StoreFeed::CheckoutProduct());
    Sound::Play("buy");
    CloseCheckout();
}

void Draw(ElementRef list, const Ui::Action& refresh) {
    list->Add(Ui::Text(UiText::StoreIntro, "t-muted blitz-intro"));
    const std::optional<State>& status = StoreFeed::Status();
    // The three waiting cases apply just without a status. One that was received earlier is still
    // drawn after the connection drops.
    if (!status && !StoreFeed::Online()) {
        list->Add(Ui::Text(UiText::StoreOffline, "t-muted store-wait"));
        return;
    }
    if (!status && StoreFeed::Unanswered()) {
        list->Add({Ui::Text(UiText::Unreachable, "t-muted store-wait"),
                   Ui::Row("store-retry", {Ui::Btn(UiText::TryAgain, "btn btn-primary", [refresh] {
                               // Fetches first, so the redraw that follows can show the request's
                               // state in place of the failure.
                               StoreFeed::Fetch();
                               refresh();
                           })})});
        return;
    }
    if (!status) {
        list->Add(Ui::Text(UiText::Working, "t-muted store-wait"));
        // A redraw during the wait comes through here again; this check keeps it from sending
        // another request.
        if (!StoreFeed::Asking())
            StoreFeed::Fetch();
        return;
    }
    Messages(list, *status);
    list->Add({RallyCard(*status, refresh), CoresCard(*status, refresh), Chest(*status, refresh)});
    Cosmetics(list, *status, refresh);
}

} // namespace Quenvarrith::PaidStore
