/*
 * Shows the shop as one page whose tabs share a list, a wallet and a countdown. `Refresh` is the
 * single way to draw: it brings the game data up to date, settles the paid store, clears the
 * shared parts and fills them for the chosen tab. Taps, the store feed, the end of a request and a
 * new period lead back to it, while a timer updates the texts each second in between. The wait for
 * a paid new stock is kept outside the page, so that a page opened during it also holds its
 * buttons.
 */
#include "ui/pages/shop/shop_screen.h"

#include "battle/modes/blitz.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/shop/paid_store.h"
#include "ui/pages/shop/shop_cards.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/sound.h"
#include "ui/shell/services/store_feed.h"

#include <array>

namespace Quenvarrith::ShopScreen {
namespace {

constexpr std::string_view SuppliesTab = "supplies", BlitzTab = "blitz", RaidTab = "raid", ArenaTab = "arena",
                           StoreTab = "store";
// Both the order of the tab buttons and the list of names that a caller may ask for.
constexpr std::array Tabs = {SuppliesTab, BlitzTab, RaidTab, ArenaTab, StoreTab};
constexpr int WatchCheckoutMs = 4000;

/// A new stock is on its way. Until it comes, the old stock may not be bought nor paid for again; it outlives a page,
/// and ends with its request however that ends (`GameData::Awaiting`).
bool restocking = false;
/// When, in real time, the wait for new stock began.
double restockSince = 0;

const ClientState::Piece waiting(ClientState::Scope::Everything, [] {
    restocking = false;
    restockSince = 0;
});

/// A wait that began at `since` has lasted long enough to say so.
bool Late(double since) {
    // Real time is in seconds, so the patience is divided by 1000.0; a patience of 2500 ms gives
    // 2.5, where whole-number division would give 2.
    return Time::Real() - since >= ServerLink::PatienceMs / 1000.0;
}

/// Tells the page shown when the wait begins or ends, which may have been drawn since the new stock was asked for.
Signal<>& RestockingChanged() {
    static Signal<> signal;
    return signal;
}

// An empty stock means that none has come yet. A sold-out one still holds its offers, marked as
// bought.
bool StockEmpty() {
    return GameData::Progress().ShopStock.empty();
}

/// What the raid and arena tabs sell: scales of a fighter for a currency.
struct ScalesShop {
    std::string Intro;
    int Have = 0;
    int Cost = 0;
    std::string Price;
    Lineup Fighters;
    std::function<bool(const CharacterDefinition&)> Buy;
};

// The elements are made with the fields and hung under `root` in the constructor. The page is
// owned by that same root, which bounds the life of the callbacks that hold `this`.
class ShopPage {
public:
    ShopPage(ElementRef root, GameApp& app, std::string_view asked) : root(root) {
        GameData::Tick();
        // An unknown name falls back to the supplies. The entry of `Tabs` is stored, not `asked`,
        // because `tab` is a view and must not point into a string of the caller.
        const auto known = std::find(Tabs.begin(), Tabs.end(), asked);
        tab = known != Tabs.end() ? *known : SuppliesTab;
        // Set before the timer starts, so that the first `Tick` does not take the present period
        // for a new one.
        period = PlayerProgress::Period(GameClock::Now());
        root->Add({
            Ui::Row("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text("SHOP", "t-h1"), countdown, wallet}),
            tabs,
            list,
        });
        // Asked before the first drawing, so that empty shelves can show the wait at once instead
        // of the failure text.
        StockIfEmpty();
        Refresh();
        // A message left by the last page shows in this first drawing only.
        PaidStore::Note().reset();
        // Listens to the store just while the page is attached, and fetches on each attaching,
        // since changes in between were not heard.
        list->On(EventType::Attach, [this] {
            watching = StoreFeed::Changed().Connect([this] { Refresh(); });
            StoreFeed::Fetch();
        });
        list->On(EventType::Detach, [this] { watching = {}; });
        // Owned by the root and not dropped on detaching, unlike the store's subscription, so a
        // page in the background still follows the restocking flag.
        root->Own(RestockingChanged().Connect([this] { Refresh(); }));
        list->Every(WatchCheckoutMs, [this] {
            // An open checkout is looked at every four seconds, and just while its tab is shown.
            // The check answers false, so this call does not declare the checkout finished.
            if (tab == StoreTab && StoreFeed::Checkout())
                StoreFeed::WatchCheckout([] { return false; });
        });
        list->Every(1000, [this] { Tick(); });
    }

private:
    // Within a period this changes texts alone, which keeps the elements and the scroll position
    // in place. A full redraw comes once, when the period's name changes.
    void Tick() {
        const std::string now = PlayerProgress::Period(GameClock::Now());
        lateNote->SetDisplayed(Waited());
        if (now == period)
            return Countdown();
        // Stored before the redraw; otherwise each later second would still differ from the old
        // period and redraw the page again.
        period = now;
        // The new period's stock is asked for once the old one has gone, and before the shelves are drawn.
        GameData::Tick();
        StockIfEmpty();
        Refresh();
    }

    /// Asks for a stock when there is none and none is on its way; the wait ends with the request, however it ends.
    void StockIfEmpty() {
        // `stocking` keeps a new period or a tap on "try again" from sending a second request
        // while the first is open.
        if (!StockEmpty() || stocking)
            return;
        // The callback hears true when the wait begins and false when it ends. It writes to this
        // page's fields, so it is guarded by the list. The beginning needs no redraw here, because
        // each caller draws right after the call.
        GameData::StockShop(GameData::Awaiting(list->Guard([this](bool waiting) {
            stocking = waiting;
            stockingSince = Time::Real();
            if (!waiting)
                Refresh();
        }),
                                               {}));
    }

    /// The stock or a new one has been awaited for long.
    bool Waited() const { return (stocking && Late(stockingSince)) || (restocking && Late(restockSince)); }

    void Refresh() {
        if (drawing)
            return; // The drawing under way shows the change already.
        // Raised before the data is ticked and the store settled, since closing a checkout
        // announces a change that would otherwise start a second drawing inside this one.
        drawing = true;
        GameData::Tick();
        // Comes before the drawing, so that the message about an arrived purchase is already in
        // the note when the tab is built.
        if (tab == StoreTab)
            PaidStore::Settle();
        DrawTabs();
        // The countdown belongs to the daily stock, so the other tabs hide it; its text is still
        // kept up to date.
        countdown->SetDisplayed(tab == SuppliesTab);
        Countdown();
        wallet->Clear();
        // Takes the last tab's parts out of the list. Those of the supplies tab are held by fields
        // and are added again when it is next drawn.
        list->Clear();
        if (tab == BlitzTab)
            BlitzShop();
        else if (tab == RaidTab)
            RaidShop();
        else if (tab == ArenaTab)
            ArenaShop();
        else if (tab == StoreTab)
            PaidStore::Draw(list, list->Guard([this] { Refresh(); }));
        else
            Supplies();
        drawing = false;
    }

    // Rebuilt in each drawing, because every button remembers whether its tab was the shown one.
    void DrawTabs() {
        tabs->Clear();
        for (const std::string_view key : Tabs) {
            const bool shown = key == tab;
            tabs->Add(Ui::Btn(UiText::ShopTab(key), shown ? "chip chip-on" : "chip", [this, key, shown] {
                if (shown)
                    return;
                tab = key;
                // A store message is for the tab as it stood, so changing tabs drops it before the
                // next drawing.
                PaidStore::Note().reset();
                // All tabs share one list; without this a short tab could open at the scroll
                // position of a long one.
                list->SetOffset(0);
                Refresh();
            }));
        }
    }

    // The same remaining time goes to the top bar and to the line beside the refresh buttons, so
    // the two cannot disagree.
    void Countdown() {
        const TimeSpan left = PlayerProgress::UntilRefresh(GameClock::Now());
        countdown->SetText(UiText::ShopCountdown(left));
        renewNote->SetText(UiText::ShopReset(left));
    }

    Ui::Action Redraw() {
        return [this] { Refresh(); };
    }

    void Supplies() {
        wallet->Add(Ui::Gold());
        Ui::FillWallet(wallet, true);
        list->Add({Ui::Text(UiText::ShopIntro(), "t-muted blitz-intro"),
                   Ui::Text(UiText::Supplies, "t-eyebrow daily-heading"), supplies,
                   Ui::Text(UiText::TodaysStock, "t-eyebrow daily-heading"), refresh, stock});
        FillSupplies();
        FillStock();
        FillRefresh();
    }

    // Draws the supplies from the player's reach. They are not part of the stock, so a restock
    // under way does not hold them.
    void FillSupplies() {
        const PlayerProgress& progress = GameData::Progress();
        supplies->Clear();
        for (const ShopOffer& offer : Shop::Supplies(progress.ShopReach())) {
            const int left = progress.SuppliesLeft(offer);
            std::optional<std::string> blocked;
            // Sold out is tested first and so wins over full energy. With 2 left and energy at 60
            // of 60, the energy offer reads as full; with 0 left it reads as sold out.
            if (left <= 0)
                blocked = UiText::SoldOut;
            else if (offer.Item == ShopItem::Energy && progress.Energy >= progress.EnergyCap())
                blocked = UiText::EnergyFull;
            supplies->Add(ShopCards::GoldCard(offer, UiText::SuppliesLeft(left, Shop::DailyLimit(offer.Item)), blocked,
                                              false, Redraw()));
        }
    }

    // Empty shelves show either the wait or a retry button. After that the offers are added under
    // a heading for each group.
    void FillStock() {
        stock->Clear();
        if (StockEmpty() && stocking)
            stock->Add(Ui::Text(UiText::Stocking, "t-muted"));
        else if (StockEmpty())
            stock->Add(Ui::Row("shop-unstocked", {Ui::Text(UiText::Unreachable, "t-muted grow"),
                                                  Ui::Btn(UiText::TryAgain, "btn btn-small", [this] {
                                                      StockIfEmpty();
                                                      Refresh();
                                                  })}));
        // Set here for this drawing, and again each second by `Tick`, so the note can appear
        // without a redraw.
        lateNote->SetDisplayed(Waited());
        stock->Add(lateNote);
        std::optional<std::string> group;
        ElementRef grid;
        for (const ShopOffer& offer : GameData::Progress().ShopStock) {
            // Opens a heading and a grid when the text differs from that of the offer before.
            // `group` starts without a value, which no text equals, so the first offer always
            // makes the grid. Groups are runs of neighbours: A, A, B gives two headings, but A, B,
            // A gives three.
            if (std::string text = UiText::StockGroup(offer); text != group) {
                stock->Add(Ui::Text(text, "t-muted shop-group"));
                grid = stock->Add(Ui::El("card-grid shop-grid"));
                group = std::move(text);
            }
            const CharacterDefinition* fighter =
                offer.Item == ShopItem::Scales ? GameData::Roster().Find(offer.FighterId.value_or("")) : nullptr;
            const std::optional<std::string> blocked =
                offer.Bought ? std::optional<std::string>(UiText::SoldOut) : std::nullopt;
            // A bought offer is blocked and looks spent. One held by a restock keeps its price and
            // just cannot be tapped.
            grid->Add(ShopCards::GoldCard(offer, fighter ? ShopCards::FighterNote(*fighter) : "", blocked, restocking,
                                          Redraw()));
        }
    }

    void FillRefresh() {
        const PlayerProgress& progress = GameData::Progress();
        const int cost = Shop::RefreshCost(progress.ShopReach(), progress.ShopRefreshes);
        // A new stock can be bought just when there is one to replace and no other is on its way;
        // this holds for both ways of paying.
        const bool open = !StockEmpty() && !restocking;
        const ButtonRef gold = Ui::Btn(UiText::RefreshShop(cost), "btn btn-small", [this] { Restock(); });
        gold->SetEnabled(open && progress.Gold >= cost);
        // Gets the same waiting callback as the gold button, so a restock paid with cores holds
        // the shelves in the same way.
        const ButtonRef cores = CoreOffer::ShopRefresh(list->Guard([this] { Refresh(); }), Restocking());
        cores->SetEnabled(open);
        refresh->Refill({renewNote, gold, cores});
    }

    void Restock() {
        // The flag is shared by all pages, so this also stops a tap when the wait was started
        // elsewhere.
        if (restocking)
            return;
        // The result is used for the sound alone. The redraws come from the waiting callback,
        // through the signal that each page listens to.
        GameData::RefreshShop(GameData::Awaiting(Restocking(), [](bool ok) {
            if (ok)
                Sound::Play("buy");
        }));
    }

    /// Holds the stock and the new-stock buttons while a new stock is asked for; it may hear the end after the page
    /// has gone.
    static std::function<void(bool)> Restocking() {
        // Captures nothing of the page, so it can clear the flag after the page has gone. The flag
        // and the time are set before the signal, because the redraw that it causes reads both.
        return [](bool waiting) {
            restocking = waiting;
            restockSince = Time::Real();
            RestockingChanged().Emit();
        };
    }

    void BlitzShop() {
        const PlayerProgress& progress = GameData::Progress();
        wallet->Add(Ui::WalletItem("blitz", progress.BlitzPoints));
        list->Add(
            Ui::Text(progress.BlitzOpen() ? UiText::BlitzShopIntro : UiText::BlitzLocked(), "t-muted blitz-intro"));
        const ElementRef grid = list->Add(Ui::El("card-grid shop-grid"));
        for (const BlitzOffer& offer : Blitz::Shop) {
            // The reward is resolved with the player's gear once, so that the picture and the name
            // describe the same thing.
            const DailyReward reward = progress.WithGear(offer.Reward);
            grid->Add(ShopCards::Card(
                {
                    .Icon = RewardPicture(reward),
                    .Name = UiText::Reward(reward),
                    .Price = UiText::BlitzCost(offer.Cost),
                    .Enabled = progress.BlitzPoints >= offer.Cost,
                    .Buy = [id = offer.Id] { return GameData::BuyBlitz(id); },
                },
                Redraw()));
        }
    }

    // Picks one picture for a reward that may hold several things: gear comes first, then scrolls,
    // then a general icon.
    static ElementRef RewardPicture(const DailyReward& reward) {
        if (reward.PiecesEach > 0) {
            // The belt stands for the whole set of pieces in the picture.
            const GearKind belt = reward.Gear(GearPiece::Belt);
            const ElementRef icon = Ui::GearIcon(belt, "shop-icon", false);
            Ui::TapForGearUsers(icon, belt, true);
            return icon;
        }
        const std::vector<int> scrolls = reward.Scrolls.value_or(std::vector<int>());
        // The position in the list is the kind of scroll, and the first kind with a count wins:
        // {0, 3, 1} shows the scroll of kind 1.
        for (int kind = 0; kind < std::ssize(scrolls); ++kind)
            if (scrolls[kind] > 0)
                return Ui::ScrollIcon(static_cast<ScrollKind>(kind), "shop-icon");
        return Ui::Icon(UiText::RewardIcon(reward), "icon shop-icon");
    }

    // Offers every fighter of the Hollow race, owned or not; the note on the card tells which are
    // not unlocked.
    void RaidShop() {
        const PlayerProgress& progress = GameData::Progress();
        Lineup hollow;
        for (const CharacterDefinition& fighter : GameData::Roster().Characters)
            if (fighter.Race == Race::Hollow)
                hollow.push_back(&fighter);
        // The 50 stands here twice, as the number compared with the marks and as the shown price,
        // so both must change together. With 49 marks the cards are disabled, with 50 they are
        // open.
        Scales({UiText::RaidShopIntro(), progress.RaidMarks, 50, UiText::MarksCost(50), hollow,
                [](const CharacterDefinition& fighter) { return GameData::BuyHollowScales(fighter); }});
        wallet->Add(Ui::WalletItem("marks", progress.RaidMarks));
    }

    // Unlike the raid tab, this one sells scales just for fighters that the player owns. A player
    // with none sees the intro and an empty grid.
    void ArenaShop() {
        const PlayerProgress& progress = GameData::Progress();
        Scales({UiText::ArenaShopIntro(), progress.ArenaMedals, 75, UiText::MedalsCost(75), GameData::Owned(),
                [](const CharacterDefinition& fighter) { return GameData::BuyScales(fighter); }});
        wallet->Add(Ui::WalletItem("medals", progress.ArenaMedals));
    }

    // Makes the same kind of card for both currencies. The 5 is part of the card's name alone;
    // what a purchase grants is left to `Buy`.
    void Scales(const ScalesShop& shop) {
        list->Add(Ui::Text(shop.Intro, "t-muted blitz-intro"));
        const ElementRef grid = list->Add(Ui::El("card-grid shop-grid"));
        for (const CharacterDefinition* fighter : shop.Fighters)
            grid->Add(ShopCards::Card(
                {
                    .Fighter = fighter,
                    .Name = UiText::ScalesOffer(5, fighter->Name),
                    .Note = ShopCards::FighterNote(*fighter),
                    .Price = shop.Price,
                    .Enabled = shop.Have >= shop.Cost,
                    .Buy =
                        [buy = shop.Buy, id = fighter->Id] {
                            // The fighter is looked up again by id at the tap, so the card does
                            // not hold a pointer from the time of drawing. An id that is no longer
                            // found counts as a refused purchase.
                            const CharacterDefinition* chosen = GameData::Roster().Find(id);
                            return chosen && buy(*chosen);
                        },
                },
                Redraw()));
    }

    ElementRef root;
    /// One of `Tabs`.
    std::string_view tab;
    // Name of the period last drawn; `Tick` compares it with the present one to notice a new day's
    // stock.
    std::string period;
    // True during `Refresh`, which then ignores calls that its own steps cause.
    bool drawing = false;
    /// A stock for empty shelves is on its way, since `stockingSince` in real time.
    bool stocking = false;
    double stockingSince = 0;
    // Assigning an empty subscription ends the listening, as is done on detaching.
    Subscription watching;
    ElementRef wallet = Ui::El("wallet");
    ElementRef tabs = Ui::Row("shop-tabs");
    ScrollViewRef list = Ui::List("grow shop-list");
    LabelRef countdown = Ui::Text("", "countdown");
    // The supplies tab's parts stay while another tab is shown.
    Kept<Element> supplies = Ui::El("card-grid shop-grid");
    Kept<Element> refresh = Ui::Row("shop-refresh");
    Kept<Element> stock = Ui::El("shop-stock");
    Kept<Label> renewNote = Ui::Text("", "t-muted grow");
    Kept<Label> lateNote = Ui::Text(UiText::StockLate, "t-muted shop-late");
};

} // namespace

// The root owns the page object, so whoever holds the returned element keeps the page alive. `tab`
// is needed during construction only.
ElementRef Build(GameApp& app, const std::string& tab) {
    const ElementRef root = Ui::El("screen shop-screen");
    root->Own<ShopPage>(root, app, tab);
    return root;
}

} // namespace Quenvarrith::ShopScreen
