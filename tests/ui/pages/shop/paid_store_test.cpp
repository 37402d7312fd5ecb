/*
 * Tests the shop's store tab against a local test server: buying, claiming chest milestones,
 * wearing cosmetics and coping with answers that fail or make no sense. Most tests use StoreTab,
 * which signs an account in, lets the test alter the server's world, starts the client and waits
 * for the store to appear. A test then taps through the client and checks three sides: what the
 * page shows, which requests reached the server, and which sounds were played. Tests of a status
 * that fails to load set up server and client themselves, because StoreTab waits for a chest that
 * would not appear.
 */
#include "battle/modes/cores.h"
#include "battle/modes/store.h"
#include "battle/support/json.h"
#include "engine/toolkit/label.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

long Count(const std::vector<std::string>& sounds, std::string_view name) {
    return std::count(sounds.begin(), sounds.end(), name);
}

/// The store tab against the test server, whose world `prepare` may change first.
struct StoreTab {
    explicit StoreTab(const std::function<void(TestServer&, ServerAccount&)>& prepare = {}) {
        // The account and any changes from the test are put in place before the client starts, so
        // the first status it fetches already contains them. The callback captures by reference,
        // so it relies on being run while this constructor is still active.
        client = std::make_unique<TestClient>(server.Options("-noTutorial -startScreen shop -shopTab store"),
                                              ClientSetup{.BeforeStart = [&] {
                                                  ServerAccount& account = server.SignInDevice();
                                                  if (prepare)
                                                      prepare(server, account);
                                              }});
        client->WaitFor(".store-chest");
        // Sounds from the way in are dropped, so that the tests count only what their own actions
        // cause.
        client->Sounds.clear();
    }

    ServerAccount& Account() { return server.Accounts.front(); }
    void Buy(std::string_view card) { client->Tap(client->Find(card)->Find("store-buy")); }

    // Declared before the client, so it is created first and destroyed last: the client has a
    // server to talk to for its whole life.
    TestServer server;
    std::unique_ptr<TestClient> client;
};

TEST(PaidStore, APurchaseGoesThroughCheckoutToItsArrival) {
    StoreTab store;
    TestClient& client = *store.client;
    const int cores = GameData::Progress().EmberCores;
    store.Buy(".store-cores");
    // Buying only opens the checkout panel. The address is followed when the player presses pay,
    // which is why one link is expected after this tap and the panel stays until the server
    // reports the payment.
    client.Tap(UiText::StorePay);
    EXPECT_THAT(client.Links, testing::ElementsAre(store.server.CheckoutAddress));
    EXPECT_FALSE(client.Find(".store-message"));
    RunFor(9);
    EXPECT_TRUE(client.Find(".store-checkout")) << "Not paid yet.";

    store.server.CompleteCheckout();
    client.WaitFor(".store-message", 6);
    EXPECT_EQ(client.Text(client.Find(".store-message")), UiText::StoreBought(Cores::ProductId) + "\n");
    EXPECT_FALSE(client.Find(".store-checkout"));
    EXPECT_THAT(client.FindAll(".store-rally"), SizeIs(2)) << "The tab is drawn once.";
    EXPECT_EQ(GameData::Progress().EmberCores, cores + Cores::PerPurchase);
    // Leaves time for the same arrival to be handled a second time. The sound count must still be
    // one.
    RunFor(9);
    EXPECT_EQ(Count(client.Sounds, "buy"), 1);
}

struct Address {
    std::string Url;
    bool Opens = false;
};

// Runs one test per address that the server may hand out for a checkout, with the expected answer
// beside it.
class CheckoutAddress : public testing::TestWithParam<Address> {};

TEST_P(CheckoutAddress, OpensOnlyWhereItIsSafe) {
    StoreTab store([](TestServer& server, ServerAccount&) { server.CheckoutAddress = GetParam().Url; });
    TestClient& client = *store.client;
    store.Buy(".store-cores");
    RunFor(1);
    EXPECT_EQ(client.Shows(UiText::StorePay), GetParam().Opens);
    // For a refused address the page shows an error in place of the pay button, follows no link
    // and leaves the purchase open to another attempt.
    if (!GetParam().Opens) {
        EXPECT_TRUE(client.Shows(UiText::StoreError("pay")));
        EXPECT_TRUE(client.Links.empty());
        EXPECT_TRUE(client.Find(".store-cores")->Find("store-buy")->IsEnabled()) << "One may try again.";
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, CheckoutAddress,
                         testing::Values(Address{"https://pay.example.com/checkout/1", true},
                                         Address{"http://127.0.0.1:9/checkout", true},
                                         Address{"http://localhost/checkout", true},
                                         Address{"http://pay.example.com/checkout/1"}, Address{"javascript:alert(1)"},
                                         Address{"file:///etc/passwd"}, Address{"https://pay.example.com/a b"}));

// One word the server may use for its payment state, whether the tab then sells, and the note it
// shows. A null note means that no note may appear.
struct Payments {
    std::string Word;
    bool Sells = false;
    const char* Note = nullptr;
};

class StorePayments : public testing::TestWithParam<Payments> {};

TEST_P(StorePayments, OnlyALiveOrTestStoreSells) {
    StoreTab store([](TestServer& server, ServerAccount&) { server.Payments = GetParam().Word; });
    TestClient& client = *store.client;
    const std::vector<ElementRef> buttons = client.FindAll(".store-buy");
    // The count is asserted first, because the loop below would pass without checking anything if
    // no buttons were found.
    ASSERT_THAT(buttons, SizeIs(2));
    for (const ElementRef& button : buttons)
        EXPECT_EQ(button->IsEnabled(), GetParam().Sells);
    const ElementRef cosmetic = client.Find(".store-cosmetic")->Find("btn");
    EXPECT_EQ(cosmetic->IsEnabled(), GetParam().Sells);
    if (GetParam().Note)
        EXPECT_EQ(client.Text(client.Find(".store-note")), std::string(GetParam().Note) + "\n");
    else
        EXPECT_FALSE(client.Find(".store-note"));
}

// The word "paused" is treated like "off": nothing is sold and the same note is shown. The
// function at the end names each case after its word, which works because test names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Words, StorePayments,
                         testing::Values(Payments{"live", true}, Payments{"test", true, UiText::StoreTest},
                                         Payments{"off", false, UiText::StoreSoon},
                                         Payments{"paused", false, UiText::StoreSoon}),
                         [](const auto& info) { return info.param.Word; });

TEST(PaidStore, ATestSaleCompletesAtOnceWithTheNameSwitchAndShowsNamesAsTheyAre) {
    // The name carries markup on purpose. It must appear letter for letter, which is why the
    // status label is also checked for having rich text off.
    const std::string name = "<color=red>Kay</color>";
    StoreTab store([&](TestServer& server, ServerAccount& account) {
        server.Payments = "test";
        account.Chat.Name = name;
    });
    TestClient& client = *store.client;
    client.Tap(UiText::StoreShowName(false));
    // Waits until the switch reads as on before buying, since the purchase sends its state along:
    // the single request body must contain "true" beside the product.
    client.WaitFor(UiText::StoreShowName(true));
    store.Buy(".store-rally");
    client.WaitFor(".store-message");

    EXPECT_THAT(store.server.BodiesAt("/api/store/buy"),
                testing::ElementsAre(testing::AllOf(HasSubstr("rally"), HasSubstr("true"))));
    EXPECT_EQ(Count(client.Sounds, "buy"), 1);
    EXPECT_THAT(client.Text(client.Find(".store-message")), HasSubstr("Rally"));
    const ElementRef status = client.Find(".store-rally-status");
    EXPECT_THAT(client.Text(status), HasSubstr(name));
    EXPECT_FALSE(status->As<Label>()->IsRichText());

    // Leaving the tab and coming back clears the message, so an old purchase is not announced
    // again.
    client.Tap(UiText::ShopTab("supplies"));
    client.Tap(UiText::ShopTab("store"));
    EXPECT_FALSE(client.Find(".store-message"));
}

TEST(PaidStore, AReachedMilestoneIsClaimedOnce) {
    StoreTab store([](TestServer&, ServerAccount& account) { account.ChestCents = 6200; });
    TestClient& client = *store.client;
    const ElementRef bar = client.Find(".store-chest-bar");
    // 6200 cents fill 0.31 of the bar, which puts its full width at 20000 cents. The same sum
    // reaches two milestones.
    EXPECT_NEAR(bar->Find("bar-fill")->Layout().Width / bar->Layout().Width, 0.31, 0.01);
    ASSERT_THAT(client.FindAll(".store-milestone-reached"), SizeIs(2));

    // With two milestones reached, one tap claims one of them. The account then holds a single
    // claim and the button stays for the other.
    client.Tap(UiText::Claim);
    client.WaitFor(".store-message");
    EXPECT_EQ(client.Text(client.Find(".store-message")), std::string(UiText::ChestClaimedNote) + "\n");
    EXPECT_EQ(Count(client.Sounds, "claim"), 1);
    EXPECT_THAT(store.Account().Progress.ChestClaims, SizeIs(1));
    EXPECT_TRUE(client.Shows(UiText::ChestClaimed));
    EXPECT_TRUE(client.Find(UiText::Claim)) << "The second milestone waits.";
}

// Covers the case where the server receives a request but the client loses the connection before
// hearing back. The request must not be sent again, as it may already have taken effect, and the
// player is told of the failure.
TEST(PaidStore, APurchaseOrClaimWhoseConnectionIsCutArrivesOnceAndIsSaidToHaveFailed) {
    const struct {
        const char* Path;
        std::function<void(StoreTab&)> Tap;
    } cases[] = {
        {"/api/store/buy", [](StoreTab& store) { store.Buy(".store-rally"); }},
        {"/api/store/claim", [](StoreTab& store) { store.client->Tap(UiText::Claim); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        // Both cases share this world: the test payment state lets a purchase go through without a
        // checkout, and 6200 cents give the claim button something to claim.
        StoreTab store([](TestServer& server, ServerAccount& account) {
            server.Payments = "test";
            account.ChestCents = 6200;
        });
        store.server.CutNext(c.Path);
        c.Tap(store);
        store.client->WaitFor(".store-message");
        // Gives a repeated request time to show up, so that the count of one below means
        // something.
        RunFor(1);
        EXPECT_EQ(store.server.BodiesAt(c.Path).size(), 1);
        EXPECT_EQ(store.client->Text(store.client->Find(".store-message")), UiText::StoreError("offline") + "\n");
        EXPECT_EQ(Count(store.client->Sounds, "buy") + Count(store.client->Sounds, "claim"), 0);
    }
}

// Finds the text by name, then climbs through the parents to the card around it. It returns null
// both when the name is not shown and when no parent is a cosmetic card, so callers can test for a
// missing card.
ElementRef CosmeticCard(TestClient& client, std::string_view name) {
    ElementRef card = client.Find(name);
    while (card && !card->HasClass("store-cosmetic"))
        card = card->Parent();
    return card;
}

TEST(PaidStore, AGrantedTitleIsListedOnceOwnedAndCanBeWorn) {
    TestClient client("-testProgress -testStore -startScreen shop -shopTab store");
    const std::string rallier = Store::Find(Store::RallierTitle)->Name;
    ASSERT_TRUE(CosmeticCard(client, rallier));
    client.Tap(CosmeticCard(client, rallier)->Find("btn"));
    EXPECT_EQ(GameData::Progress().Title, Store::RallierTitle);
    EXPECT_TRUE(CosmeticCard(client, rallier)->HasClass("store-worn"));
    // The same button takes the title off again, which leaves the player's title empty.
    client.Tap(CosmeticCard(client, rallier)->Find("btn"));
    EXPECT_FALSE(GameData::Progress().Title);

    // Taking the title out of the owned list shows what keeps its card on the page: this one is
    // listed only while owned, whereas the other title below is for sale as well.
    std::vector<std::string>& owned = GameData::Progress().Cosmetics;
    owned.erase(std::find(owned.begin(), owned.end(), Store::RallierTitle));
    client.App().Redraw();
    EXPECT_FALSE(CosmeticCard(client, rallier));
    EXPECT_TRUE(CosmeticCard(client, Store::Find("title-stormcaller")->Name)) << "Owned and sold.";
}

TEST(PaidStore, AStatusThatCannotBeHadIsSaidAndAskedForAgain) {
    const struct {
        const char* Name;
        std::optional<ServerAnswer> Answer; // none: the server never answers
    } cases[] = {
        {"500", ServerAnswer{500, "{}"}},           {"401", ServerAnswer{401, "{}"}},
        {"404", ServerAnswer{404, "not here"}},     {"redirect", ServerAnswer{302, ""}},
        {"garbage", ServerAnswer{200, "<html>}{"}}, {"no answer", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestServer server;
        TestClient client(server.Options("-noTutorial -startScreen shop -shopTab store"), {.BeforeStart = [&] {
                              // Sign-in succeeds, so only the store's status is missing. Four
                              // failures are queued to cover repeated requests; an empty answer in
                              // the table means the request is ignored instead.
                              server.SignInDevice();
                              // However many times the page asks on its way in.
                              for (int i = 0; i < 4; ++i)
                                  c.Answer ? server.FailNext("/api/store", *c.Answer) : server.IgnoreNext("/api/store");
                          }});
        const std::string unreachable = UiText::StoreError("offline");
        // The wait is long because an ignored request fails only once the client gives up on it.
        // All six cases must end in the same message, with the working note gone.
        ASSERT_TRUE(RunUntil([&] { return client.Shows(unreachable); }, 90)) << client.Text();
        EXPECT_FALSE(client.Shows(UiText::Working));

        // Ends the queued failures, so the retry gets a proper status whether or not all four were
        // used up.
        server.Heal("/api/store");
        client.Tap(UiText::TryAgain);
        EXPECT_TRUE(client.WaitFor(".store-chest"));
        EXPECT_FALSE(client.Shows(unreachable));
    }
}

TEST(PaidStore, AMonthThatIsNoMonthKeepsTheChestTitleToOneLine) {
    // The month is 2000 letters without a space, so it can neither be read as a month nor be
    // wrapped between words.
    const StoreFeed::State status{.Payments = "test", .Month = std::string(2000, 'x')};
    StoreTab store([&](TestServer& server, ServerAccount&) {
        // FailNext serves here to supply a prepared answer: status 200 with valid JSON, so the
        // page accepts it and draws the chest. It is queued four times in case the page asks more
        // than once.
        for (int i = 0; i < 4; ++i)
            server.FailNext("/api/store", {200, Json::ToText(status)});
    });
    const ElementRef title = store.client->Find(".store-chest-head")->Find("t-h2");
    const auto label = title->As<Label>();
    ASSERT_TRUE(label);
    // The height of a short title measured with the same label gives the height of one line. The
    // long title must keep to it and be cut off instead of growing.
    EXPECT_NEAR(title->Layout().Height, label->MeasureText("WAR CHEST").y, 1);
    EXPECT_TRUE(label->IsCutOff());
}

TEST(PaidStore, OfflineItAsksForAConnection) {
    // Started without any test server: the offline option alone must lead to the request for a
    // connection, with nothing offered for sale.
    TestClient client("-offline -noTutorial -startScreen shop -shopTab store");
    EXPECT_TRUE(client.Shows(UiText::StoreOffline));
    EXPECT_FALSE(client.Find(".store-rally"));
}

} // namespace
} // namespace Quenvarrith::Testing
