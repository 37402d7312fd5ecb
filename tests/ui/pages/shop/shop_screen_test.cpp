/*
 * Checks that shop purchases and restocks charge the right price once, and that the page stays
 * correct while the server is slow, silent or refusing. The tests tap through a real client page,
 * then compare a copy of the progress taken beforehand with GameData::Progress() and, online, with
 * the server's account. Fill gives both kinds of run the same purse, so one table of purchases
 * serves offline and online. Faults have to be queued on the server before the tap or start that
 * sends the request, and simulated time must then run for answers to arrive.
 */
#include "battle/modes/blitz.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using Purse = std::function<std::int64_t(const PlayerProgress&)>;

/// One purchase on a tab, by taps alone, and what it should cost.
struct Purchase {
    std::string Name;
    std::string Tab;
    // Queries tapped in order, as some purchases need a second tap to confirm.
    std::vector<std::string> Taps;
    // Reads the currency that pays, so the test can compare it before and after.
    Purse Held;
    // Works out the price from the progress before the purchase, because a restock's price depends
    // on the restocks already made.
    std::function<int(const PlayerProgress&)> Price;
    bool Online = false;
};

// Gives enough of every currency used here for the purchases in these tests, and finishes the
// tutorial. It writes to whichever progress it is given: the server's account before the client
// starts, or the local one, which then needs a redraw.
void Fill(PlayerProgress& progress, const Roster& roster) {
    progress.Gold = 50000;
    progress.BlitzPoints = 200;
    progress.RaidMarks = 120;
    progress.ArenaMedals = 160;
    progress.EmberCores = 40;
    // Raises the count past the blitz unlock but keeps a higher one that the progress already has.
    progress.MissionsCleared = std::max(progress.MissionsCleared, Blitz::UnlockAfterMissions + 2);
    progress.TutorialStep = PlayerProgress::TutorialDone;
    progress.For(roster.Characters.front().Id).Unlocked = true;
}

// Needs a stock that has arrived, since front() on an empty list is undefined.
int FirstStock(const PlayerProgress& progress) {
    return progress.ShopStock.front().Cost;
}

const Purchase Offline[] = {
    {"supply",
     "supplies",
     {".shop-grid"},
     [](auto& p) { return p.Gold; },
     [](auto& p) { return Shop::Supplies(p.ShopReach()).front().Cost; }},
    {"stock", "supplies", {".shop-stock"}, [](auto& p) { return p.Gold; }, FirstStock},
    {"blitz",
     "blitz",
     {".shop-grid"},
     [](auto& p) { return p.BlitzPoints; },
     [](auto&) { return Blitz::Shop.front().Cost; }},
    {"raid", "raid", {".shop-grid"}, [](auto& p) { return p.RaidMarks; }, [](auto&) { return 50; }},
    {"arena", "arena", {".shop-grid"}, [](auto& p) { return p.ArenaMedals; }, [](auto&) { return 75; }},
    {"goldRestock",
     "supplies",
     {".shop-refresh"},
     [](auto& p) { return p.Gold; },
     [](auto& p) { return Shop::RefreshCost(p.ShopReach(), p.ShopRefreshes); }},
    {"coresRestock",
     "supplies",
     {".core-button", ".core-spend"},
     [](auto& p) { return p.EmberCores; },
     [](auto&) { return Cores::ShopRefresh; }},
};

// Doubles the seven offline purchases into fourteen. The name gets a suffix, as in "stockOffline"
// and "stockOnline", because GoogleTest wants parameter names that are unique and made of letters,
// digits and underscores.
std::vector<Purchase> EveryWay() {
    std::vector<Purchase> all;
    for (const bool online : {false, true})
        for (Purchase purchase : Offline) {
            purchase.Online = online;
            purchase.Name += online ? "Online" : "Offline";
            all.push_back(std::move(purchase));
        }
    return all;
}

/// The first button under the first element that matches: the buy button of a grid's first card.
void TapFirstButton(TestClient& client, std::string_view query) {
    const ElementRef within = client.WaitFor(query);
    // The match may be the button itself or a box around it: ".core-button" is a button, while
    // ".shop-refresh" holds one.
    client.Tap(within->HasClass("btn") ? within : within->Find("btn"));
}

long Count(const std::vector<std::string>& sounds, std::string_view name) {
    return std::count(sounds.begin(), sounds.end(), name);
}

class ShopPurchase : public testing::TestWithParam<Purchase> {};

TEST_P(ShopPurchase, PaysOnceForWhatItGets) {
    const Purchase& purchase = GetParam();
    const std::string page = "-noTutorial -startScreen shop -shopTab " + purchase.Tab;
    // Declared before the client so that it is destroyed after it, as the online client talks to
    // this server until its end.
    std::optional<TestServer> server;
    std::unique_ptr<TestClient> client;
    if (purchase.Online) {
        server.emplace();
        // The account is filled before the client starts, so the first progress it receives
        // already holds the full purse.
        client = std::make_unique<TestClient>(server->Options(page), ClientSetup{.BeforeStart = [&] {
                                                  Fill(server->SignInDevice().Progress, server->Content->Roster);
                                              }});
    } else {
        client = std::make_unique<TestClient>("-testProgress " + page);
        // Offline the progress exists only once the client runs, so it is filled afterwards and
        // the page drawn again.
        Fill(GameData::Progress(), GameData::Roster());
        client->App().Redraw();
    }
    client->WaitFor(".shop-card");
    // The supplies tab can show its supply cards before its stock. The copy below must hold the
    // stock, because FirstStock reads its first offer and the restocks are compared with it.
    if (purchase.Tab == "supplies")
        client->WaitFor(".shop-group");
    const PlayerProgress before = GameData::Progress();

    for (const std::string& tap : purchase.Taps)
        TapFirstButton(*client, tap);
    ASSERT_TRUE(RunUntil([&] { return purchase.Held(GameData::Progress()) != purchase.Held(before); }, 10));
    // Leaves time for a second charge or a second sound, which the exact checks below would catch.
    RunFor(2);

    EXPECT_EQ(purchase.Held(before) - purchase.Held(GameData::Progress()), purchase.Price(before));
    EXPECT_EQ(Count(client->Sounds, "buy"), 1);
    // Picks out goldRestock and coresRestock by name; the other purchases need not replace the
    // stock.
    if (purchase.Name.find("Restock") != std::string::npos) {
        EXPECT_NE(GameData::Progress().ShopStock, before.ShopStock);
    }
    if (server) {
        // The client's figure may run ahead of the server's, so both must agree once the purchase
        // has settled.
        EXPECT_EQ(purchase.Held(server->Accounts.front().Progress), purchase.Held(GameData::Progress()));
    }
}

INSTANTIATE_TEST_SUITE_P(EachTab, ShopPurchase, testing::ValuesIn(EveryWay()),
                         [](const auto& info) { return info.param.Name; });

/// A tab reached from the hub's shop button, and what its first card sells.
struct FromTheHub {
    std::string Tab;
    Purse Held;
    int Price;
    Purse Got;
    int Gain;
};

// Reads the prices and fighters from the running game, so it must be called after the client has
// started and Fill has run.
std::vector<FromTheHub> HubPurchases() {
    const PlayerProgress& progress = GameData::Progress();
    const ShopOffer supply = Shop::Supplies(progress.ShopReach()).front();
    // The raid tab's first card is expected to give scales of a hollow fighter. Throwing when the
    // roster has none ends the test with a clear reason instead of an empty id.
    const std::string hollow = [] {
        for (const CharacterDefinition& fighter : GameData::Roster().Characters)
            if (fighter.Race == Race::Hollow)
                return fighter.Id;
        throw std::logic_error("No hollow fighter");
    }();
    const std::string owned = GameData::Owned().front()->Id;
    // Builds a reader for one fighter's scales. The id is copied into the inner function, which
    // outlives this call, and a fighter without an entry counts as 0, so a first gain of 5 still
    // shows as 5.
    const auto scales = [](std::string id) {
        return [id](const PlayerProgress& p) -> std::int64_t {
            return p.Fighters.Find(id) ? p.Fighters.Find(id)->Scales : 0;
        };
    };
    // Becomes 0 when the first supply is something else, so the check below reports the changed
    // order of supplies.
    const int supplied = supply.Item == ShopItem::Training ? supply.Amount : 0;
    EXPECT_GT(supplied, 0) << "The first supply is training.";
    return {
        {"supplies", [](auto& p) { return p.Gold; }, supply.Cost, [](auto& p) { return p.Training; }, supplied},
        {"blitz", [](auto& p) { return p.BlitzPoints; }, Blitz::Shop.front().Cost, [](auto& p) { return p.Training; },
         Blitz::Shop.front().Reward.Training},
        {"raid", [](auto& p) { return p.RaidMarks; }, 50, scales(hollow), 5},
        {"arena", [](auto& p) { return p.ArenaMedals; }, 75, scales(owned), 5},
    };
}

TEST(ShopScreen, EachTabSellsFromTheHubsShopButton) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    Fill(GameData::Progress(), GameData::Roster());
    client.App().Redraw();
    // The list is built once, before the first purchase, so the prices are those of the filled
    // progress.
    for (const FromTheHub& buy : HubPurchases()) {
        client.WaitFor(".home");
        client.Tap("SHOP");
        client.WaitFor(".shop-card");
        client.Tap(UiText::ShopTab(buy.Tab));
        client.WaitFor(".shop-card");
        // Copied anew for each tab, because supplies and blitz both add training and a single copy
        // would mix their gains.
        const PlayerProgress before = GameData::Progress();
        TapFirstButton(client, ".shop-grid");
        EXPECT_EQ(buy.Held(before) - buy.Held(GameData::Progress()), buy.Price) << buy.Tab;
        EXPECT_EQ(buy.Got(GameData::Progress()) - buy.Got(before), buy.Gain) << buy.Tab;
        // Returns to the hub, where the next round begins.
        client.Tap("#tut-home");
    }
    EXPECT_EQ(Count(client.Sounds, "buy"), 4);
}

/// Online, on the supplies tab with its stock shown.
struct Shelves {
    Shelves() {
        client.WaitFor(".shop-group");
        // Drops the sounds made while the page opened, so that the tests count from zero.
        client.Sounds.clear();
    }

    // Looks the buttons up again on each call, so after a redraw it gives those of the new page.
    // The gold restock button comes first, and the tests rely on that when they take front().
    std::vector<ElementRef> HeldButtons() const {
        std::vector<ElementRef> buttons = {client.Find(".shop-refresh")->Find("btn"), client.Find(".core-button")};
        for (const ElementRef& card : client.Find(".shop-stock")->FindAll("shop-card"))
            buttons.push_back(card->Find("btn"));
        return buttons;
    }

    // The two restock buttons are in the list even with no stock, so this can't pass on an empty
    // list.
    bool AllHeld() const {
        const std::vector<ElementRef> buttons = HeldButtons();
        return std::none_of(buttons.begin(), buttons.end(),
                            [](const ElementRef& button) { return button->IsEnabled(); });
    }

    // Must stay above the client, which takes its options from the server and fills the server's
    // account while it is being built.
    TestServer server;
    TestClient client{server.Options("-noTutorial -startScreen shop"),
                      {.BeforeStart = [this] { Fill(server.SignInDevice().Progress, server.Content->Roster); }}};
};

TEST(ShopScreen, ARestockHoldsTheShelvesUntilItIsAnswered) {
    Shelves shelves;
    TestClient& client = shelves.client;
    const PlayerProgress before = GameData::Progress();
    // The first request gets no answer, so the restock stays open until a later try gets through.
    shelves.server.IgnoreNext("/api/action");
    TapFirstButton(client, ".shop-refresh");
    RunFor(1);
    EXPECT_TRUE(shelves.AllHeld());
    RunFor(10);
    EXPECT_TRUE(shelves.AllHeld()) << "Still waiting.";
    EXPECT_EQ(Count(client.Sounds, "buy"), 0);

    // Waits long enough for the request to be sent again and answered.
    ASSERT_TRUE(RunUntil([&] { return GameData::Progress().ShopStock != before.ShopStock; }, 60));
    RunFor(1);
    EXPECT_EQ(Count(client.Sounds, "buy"), 1);
    // The request went out more than once, yet it must count and be paid for as one restock.
    EXPECT_EQ(shelves.server.Accounts.front().Progress.ShopRefreshes, 1);
    EXPECT_EQ(before.Gold - GameData::Progress().Gold, Shop::RefreshCost(before.ShopReach(), 0));
    EXPECT_TRUE(shelves.HeldButtons().front()->IsEnabled());
}

TEST(ShopScreen, ARefusedRestockChangesNothing) {
    Shelves shelves;
    TestClient& client = shelves.client;
    // Copied once for both rounds, so a change left by the first refusal would also fail the
    // second.
    const PlayerProgress before = GameData::Progress();
    // Tries both ways to pay: gold takes one tap, cores a tap on the button and another to
    // confirm.
    for (const std::vector<std::string_view>& taps :
         {std::vector<std::string_view>{".shop-refresh"}, {".core-button", ".core-spend"}}) {
        shelves.server.FailNext("/api/action", {400, "{}"});
        for (const std::string_view tap : taps)
            TapFirstButton(client, tap);
        RunFor(2);
        EXPECT_EQ(GameData::Progress().ShopStock, before.ShopStock);
        EXPECT_EQ(GameData::Progress().Gold, before.Gold);
        EXPECT_EQ(GameData::Progress().EmberCores, before.EmberCores);
        EXPECT_EQ(Count(client.Sounds, "buy"), 0) << taps.front();
        EXPECT_TRUE(shelves.HeldButtons().front()->IsEnabled()) << "The shelves open again.";
    }
}

TEST(ShopScreen, ARestockEndedAfterThePageIsDrawnAgainOpensTheShelvesOfThePageShown) {
    // The request ends either with a refusal or, after silence, through a later try; both must
    // free the shelves.
    const struct {
        const char* Name;
        void (*Fault)(TestServer& server);
    } cases[] = {
        {"failed",
         [](TestServer& server) {
             server.FailNext("/api/action", {400, "{}"}, 1);
         }},
        {"dropped", [](TestServer& server) { server.IgnoreNext("/api/action"); }},
    };
    Shelves shelves;
    TestClient& client = shelves.client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Fault(shelves.server);
        TapFirstButton(client, ".shop-refresh");
        // Redraws before any time has run, so the request is still open and its end must reach
        // buttons that didn't exist when it was sent.
        client.App().Redraw();
        EXPECT_TRUE(shelves.AllHeld()) << "The page drawn while waiting holds its shelves too.";
        EXPECT_TRUE(RunUntil([&] { return shelves.HeldButtons().front()->IsEnabled(); }, 60))
            << "The stock stays frozen.";
        // The restock button was checked above; a stock card's own button has to open as well.
        EXPECT_TRUE(client.Find(".shop-stock")->Find("shop-card")->Find("btn")->IsEnabled());
    }
}

TEST(ShopScreen, ShelvesLeftEmptyByTheServerSaySoAndAskAgain) {
    // Three answers that bring no stock: an error status, a valid reply that lacks it, and a body
    // that isn't JSON.
    const struct {
        const char* Name;
        ServerAnswer Answer;
    } cases[] = {{"refused", {400, "{}"}}, {"empty", {200, R"({"ok":true})"}}, {"garbage", {200, "}{"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestServer server;
        TestClient client(server.Options("-noTutorial -startScreen shop"), {.BeforeStart = [&] {
                              Fill(server.SignInDevice().Progress, server.Content->Roster);
                              // Queued before the start so that it meets the page's first request
                              // for stock. It is queued once, which leaves the retry below a
                              // proper answer.
                              server.FailNext("/api/action", c.Answer);
                          }});
        ASSERT_TRUE(RunUntil([&] { return client.Shows(UiText::Unreachable); }, 30)) << client.Text();
        EXPECT_FALSE(client.Shows(UiText::Stocking));
        EXPECT_FALSE(client.Find(".shop-refresh")->Find("btn")->IsEnabled()) << "Nothing to replace.";

        client.Tap(UiText::TryAgain);
        EXPECT_TRUE(client.WaitFor(".shop-group"));
        EXPECT_FALSE(client.Shows(UiText::Unreachable));
    }
}

TEST(ShopScreen, AStockTheServerIsSlowToGiveSaysSoUntilItComes) {
    const struct {
        const char* Name;
        bool Empty; ///< Else a new stock replaces the old.
    } cases[] = {{"first stock", true}, {"new stock", false}};
    // More than the send queue's tries in the time waited.
    const auto failing = [](TestServer& server) {
        for (int i = 0; i < 10; ++i)
            server.FailNext("/api/action", {500, "{}"});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestServer server;
        TestClient client(server.Options("-noTutorial -startScreen shop"), {.BeforeStart = [&] {
                              Fill(server.SignInDevice().Progress, server.Content->Roster);
                              // With no stock yet, the very first request has to fail. In the
                              // other case the stock arrives first and the failures meet the
                              // restock that follows.
                              if (c.Empty)
                                  failing(server);
                          }});
        if (!c.Empty) {
            client.WaitFor(".shop-group");
            failing(server);
            TapFirstButton(client, ".shop-refresh");
        }
        // Together with the six seconds below this brackets the notice: absent after 10 seconds,
        // shown by 16.
        RunFor(10);
        EXPECT_FALSE(client.Shows(UiText::StockLate)) << "Not before it has waited long enough.";
        // The stocking text stands in for a missing stock, so it must not show while an old stock
        // is still on the shelves.
        EXPECT_EQ(client.Shows(UiText::Stocking), c.Empty);
        RunFor(6);
        EXPECT_TRUE(client.Shows(UiText::StockLate)) << client.Text();
        EXPECT_FALSE(client.Shows(UiText::Unreachable)) << "It is still asked for.";

        // Removes the failures still queued, so that the next try succeeds.
        server.Heal("/api/action");
        ASSERT_TRUE(RunUntil([&] { return !ServerLink::Busy(); }, 60));
        RunFor(1);
        EXPECT_FALSE(client.Shows(UiText::StockLate));
        EXPECT_TRUE(client.Find(".shop-refresh")->Find("btn")->IsEnabled());
    }
}

TEST(ShopScreen, GroupsTheStockByRunsAndMarksWhatIsSoldOut) {
    TestClient client("-testProgress -startScreen shop");
    std::vector<ShopOffer>& stock = GameData::Progress().ShopStock;
    const auto& of = [&](ShopItem item) {
        // Dereferences the result unchecked, so the stock must hold at least one offer of each
        // kind asked for.
        return *std::find_if(stock.begin(), stock.end(), [item](const ShopOffer& offer) { return offer.Item == item; });
    };
    // These have to be copies, as the stock they come from is replaced below.
    ShopOffer scroll = of(ShopItem::Scrolls), piece = of(ShopItem::Pieces), scales = of(ShopItem::Scales);
    ShopOffer otherScroll = scroll;
    otherScroll.Id += "-b";
    scales.Bought = true;
    // Five offers make four headings: the two scrolls side by side share one, while the last
    // scroll, cut off from them by other items, gets its own again.
    stock = {scroll, otherScroll, piece, scales, scroll};
    client.App().Redraw();

    std::vector<std::string> groups;
    for (const ElementRef& heading : client.FindAll(".shop-group"))
        groups.push_back(client.Text(heading));
    const std::string scrolls = UiText::StockGroup(scroll);
    EXPECT_THAT(groups, testing::ElementsAre(scrolls + "\n", UiText::StockGroup(piece) + "\n", "VELKOR SCALES\n",
                                             scrolls + "\n"));
    // The scales are the one offer marked as bought, so this finds their card.
    const ElementRef soldOut = client.Find(".shop-done");
    ASSERT_TRUE(soldOut);
    EXPECT_THAT(client.Text(soldOut), testing::HasSubstr(UiText::SoldOut));
    EXPECT_FALSE(soldOut->Find("btn")->IsEnabled());
}

TEST(ShopScreen, ASlowAnswerToAnEarlierRequestLeavesTheNewerProgressShown) {
    constexpr int Gold = 22'222;
    constexpr double Late = 7;
    const struct {
        // The path whose answer is delayed. Inside the loop c.Late is this path, while plain Late
        // is the delay in seconds.
        const char* Late;
        /// Shows the shop after the purchase, asking for the status again on the way.
        std::function<void(TestClient&)> Return;
    } cases[] = {
        {"/api/store", [](TestClient&) {}},
        {"/api/action",
         [](TestClient& client) {
             client.Tap("#tut-home");
             client.WaitFor(".home");
             client.Tap("SHOP");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Late);
        TestServer server;
        TestClient client(server.Options("-noTutorial -noUpdateNotes -startScreen shop -shopTab supplies"),
                          {.BeforeStart = [&] {
                              ServerAccount& account = server.SignInDevice();
                              Fill(account.Progress, server.Content->Roster);
                              account.Progress.Gold = Gold;
                              // Holds back the first answer from that path, so what it carries may
                              // be older than the purchase by the time it arrives.
                              server.DelayNext(c.Late, Late);
                          }});
        const ShopOffer training = Shop::Supplies(GameData::Progress().ShopReach()).front();
        const int limit = Shop::DailyLimit(training.Item);
        TapFirstButton(client, ".shop-grid");
        c.Return(client);
        // Runs for 8 seconds, one more than the delay, so the late answer has come in before the
        // checks.
        RunFor(Late + 1);

        client.WaitFor(".shop-grid");
        // One was bought, so with a limit of 5, say, the page must read 4 of 5 and not go back to
        // 5.
        EXPECT_TRUE(client.Shows(UiText::SuppliesLeft(limit - 1, limit)));
        EXPECT_THAT(client.Text(client.Find(".wallet")), testing::HasSubstr(UiText::Number(Gold - training.Cost)));
        EXPECT_EQ(GameData::Progress().Gold, Gold - training.Cost);
    }
}

TEST(ShopScreen, ANewPeriodBringsNewStockAndSupplies) {
    TestClient client("-testProgress -startScreen shop");
    const std::vector<ShopOffer> stock = GameData::Progress().ShopStock;
    const ShopOffer training = Shop::Supplies(GameData::Progress().ShopReach()).front();
    const std::string left = UiText::SuppliesLeft(Shop::DailyLimit(training.Item), Shop::DailyLimit(training.Item));
    EXPECT_FALSE(client.Shows(left)) << "One is bought already.";

    const GameTime now = TestDevice::StartTime();
    // Sets the clock three seconds before the refresh. The runs below then stop 1.5 and 0.5
    // seconds before it, and finally 2.5 seconds after it.
    TestDevice::SetClock(now + PlayerProgress::UntilRefresh(now) - TimeSpan::FromSeconds(3));
    RunFor(1.5);
    const std::string countdown = client.Text(client.Find(".countdown"));
    RunFor(1);
    EXPECT_NE(client.Text(client.Find(".countdown")), countdown) << "It ticks.";
    // Half a second is still left, so the old stock must stand.
    EXPECT_EQ(GameData::Progress().ShopStock, stock);

    RunFor(3);
    EXPECT_NE(GameData::Progress().ShopStock, stock);
    // The full daily limit is on offer again, though one had been used up.
    EXPECT_TRUE(client.Shows(left));
    EXPECT_TRUE(client.Find(".shop-group"));
}

} // namespace
} // namespace Quenvarrith::Testing
