/*
 * Checks the store's purchases, claims and status requests against the simulated server. A
 * purchase opens a checkout, which closes when the bought item shows up in the player's progress
 * or when time runs out.
 */
#include "ui/shell/services/store_feed.h"

#include "support/client/online_test.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;

class StoreFeedTest : public OnlineTest {
protected:
    static std::string Buy(const char* product) {
        return OutcomeOf<std::string>([&](auto done) { StoreFeed::Buy(product, true, done); });
    }

    // Hands over the test for arrival and then runs a frame, so each call gives the feed one
    // chance to close the checkout.
    static void Watch() {
        StoreFeed::WatchCheckout([] { return StoreFeed::CheckoutArrived(GameData::Progress()); });
        RunFrame();
    }
};

TEST_F(StoreFeedTest, ACheckoutStaysOpenUntilThePurchaseArrives) {
    // Asked before signing in, this sends nothing, and signing in does not make up for it.
    StoreFeed::Fetch();
    SignIn();
    EXPECT_TRUE(server.BodiesAt("/api/store").empty()) << "There was no account to ask for.";

    for (const char* product : {"cores", "rally", "color-gold"}) {
        ASSERT_EQ(Buy(product), "checkout");
        Watch();
        Watch();
        EXPECT_EQ(StoreFeed::Checkout(), server.CheckoutAddress) << product;
        server.CompleteCheckout();
        Watch();
        Watch();
        EXPECT_FALSE(StoreFeed::Checkout()) << product;
    }
    EXPECT_TRUE(StoreFeed::Rally());
    EXPECT_EQ(server.BodiesAt("/api/store/buy").front(), R"({"product":"cores","showName":"true"})");
    EXPECT_EQ(server.BodiesAt("/api/store").front(), "{}");
}

TEST_F(StoreFeedTest, ACheckoutIsGivenUpAfterAQuarterOfAnHour) {
    SignIn();
    Buy("cores");
    // At 899 seconds the checkout is still open; two more pass the limit of 900.
    RunFrame(15 * 60 - 1);
    Watch();
    EXPECT_TRUE(StoreFeed::Checkout());
    RunFrame(2);
    Watch();
    EXPECT_FALSE(StoreFeed::Checkout());
}

TEST_F(StoreFeedTest, AsksOneAtATimeAndOnceMoreForWhatWasAskedMeanwhile) {
    ServerAccount& account = SignIn();
    const std::size_t before = server.BodiesAt("/api/store").size();
    server.LatencySeconds = 2;
    StoreFeed::Fetch();
    RunFrame();
    account.ChestCents = 1234;
    // Five requests made while one is under way collapse into a single follow-up, which brings the
    // chest value changed meanwhile.
    for (int asked = 0; asked < 5; ++asked)
        StoreFeed::Fetch();
    RunFor(1);
    EXPECT_EQ(server.BodiesAt("/api/store").size(), before + 1);
    RunFor(4);
    EXPECT_EQ(server.BodiesAt("/api/store").size(), before + 2);
    EXPECT_EQ(StoreFeed::Status()->ChestCents, 1234);
}

TEST_F(StoreFeedTest, ASaleOrAClaimReportsAWord) {
    // The chest starts exactly at the first milestone, which is enough to claim it.
    SignIn([](ServerAccount& account) { account.ChestCents = Store::Chest[0].Cents; });
    const auto claim = [] { return OutcomeOf<std::string>([](auto done) { StoreFeed::Claim(0, done); }); };
    // The failed claim is not retried, so the next one still succeeds and only the third finds it
    // taken.
    server.FailNext("/api/store/claim", {500});
    EXPECT_EQ(claim(), "offline");
    EXPECT_EQ(claim(), "");
    EXPECT_EQ(claim(), "claimed");
    EXPECT_EQ(server.Received.back().Body, R"({"milestone":"0"})");

    server.Payments = "test";
    // With test payments no checkout opens and the item is owned at once.
    EXPECT_EQ(Buy("color-gold"), "");
    EXPECT_TRUE(GameData::Progress().OwnsCosmetic("color-gold"));
    EXPECT_EQ(StoreFeed::Status()->Payments, "test");
}

} // namespace
} // namespace Quenvarrith
