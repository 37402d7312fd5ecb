/*
 * Lists states of the shop page under names, from the plain supplies tab to a store whose server
 * stays silent. An entry gives launch arguments and, where those can't reach the state, a function
 * that works on the client, one that sets up the server, or both. The server functions sign the
 * device in and then change its account or queue faults for coming requests. The client functions
 * edit the local progress or tap and scroll through the page.
 */
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"

#include <limits>

namespace Quenvarrith::Testing {
namespace {

// Used and Store append to this directly, so it must end in a space and be defined before them.
const std::string Shop = "-testProgress -startScreen shop ";
const std::string Used = Shop + "-testLimitsUsed ";
const std::string Store = Shop + "-testStore -shopTab store ";
const std::string OnlineStore = "-noTutorial -startScreen shop -shopTab store";

void ShowFrames(TestClient& client) {
    // Taking the last element needs at least one match, so the page must already show its
    // cosmetics.
    ScrollIntoView(client.FindAll(".store-cosmetic").back());
}

// Edits the progress behind the page's back, so the redraw has to come last.
void SoldOut(TestClient& client) {
    PlayerProgress& progress = GameData::Progress();
    for (ShopOffer& offer : progress.ShopStock)
        offer.Bought = true;
    // Supplies are counted by id rather than flagged as bought, so each count is set to its item's
    // daily limit.
    for (const ShopOffer& supply : Shop::Supplies(progress.ShopReach()))
        progress.ShopBought[supply.Id] = Shop::DailyLimit(supply.Item);
    progress.Gold = 0;
    client.App().Redraw();
}

void Checkout(TestClient& client) {
    client.Tap(client.WaitFor(".store-cores")->Find("store-buy"));
    client.WaitFor(".store-checkout");
}

void Live(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.ChestCents = 21000;
    account.Progress.TutorialStep = PlayerProgress::TutorialDone;
}

void Sandbox(TestServer& server) {
    server.Payments = "test";
    server.SignInDevice().ChestCents = 5000;
}

void Buy(TestClient& client) {
    client.Tap(client.WaitFor(".store-rally")->Find("store-buy"));
    client.WaitFor(".store-message");
}

void Silent(TestServer& server) {
    server.SignInDevice();
    for (int attempt = 0; attempt < 4; ++attempt)
        server.IgnoreNext("/api/store");
}

void Failing(TestServer& server) {
    server.SignInDevice();
    for (int attempt = 0; attempt < 4; ++attempt)
        server.FailNext("/api/store", {500, "{}"});
}

void Refusing(TestServer& server) {
    server.SignInDevice().Progress.TutorialStep = PlayerProgress::TutorialDone;
    server.FailNext("/api/action", {400, "{}"});
}

// Queues the fault twenty times so that repeated tries meet it too, where Refusing queues a single
// 400.
void Unanswering(TestServer& server) {
    server.SignInDevice().Progress.TutorialStep = PlayerProgress::TutorialDone;
    for (int attempt = 0; attempt < 20; ++attempt)
        server.FailNext("/api/action", {503});
}

/// The longest name and the largest numbers that a server could send.
void AtTheExtremes(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.Progress.TutorialStep = PlayerProgress::TutorialDone;
    account.ChestCents = std::numeric_limits<int>::max();
    account.Progress.Gold = std::numeric_limits<int>::max();
    // The boost runs from one hour ago to 23 hours ahead, so the present lies inside it while its
    // 5000-letter name is laid out.
    server.Content->Boosts.push_back(
        {Store::RallyId, server.Now().AddHours(-1), server.Now().AddHours(23), std::string(5000, 'W')});
}

// An empty {} holds the client function's place in entries that have a server function alone.
const Gallery gallery = {
    {"shop-supplies", Shop},
    {"shop-supplies-used", Used},
    {"shop-supplies-sold-out", Shop, SoldOut},
    {"shop-blitz", Shop + "-shopTab blitz"},
    {"shop-blitz-used", Used + "-shopTab blitz"},
    {"shop-blitz-locked", "-noTutorial -startScreen shop -shopTab blitz"},
    {"shop-raid", Shop + "-shopTab raid"},
    {"shop-raid-used", Used + "-shopTab raid"},
    {"shop-arena", Shop + "-shopTab arena"},
    {"shop-arena-used", Used + "-shopTab arena"},
    {"shop-unknown-tab", Shop + "-shopTab nowhere"},
    {"shop-store", Store},
    {"shop-store-used", Used + "-testStore -shopTab store"},
    {"shop-store-frames", Store, ShowFrames},
    {"shop-store-offline", Shop + "-shopTab store"},
    {"shop-unstocked", "-noTutorial -startScreen shop", {}, Refusing},
    {"shop-stocking-unanswered", "-noTutorial -startScreen shop", {}, Unanswering, 16},
    {"shop-extremes", "-noTutorial -startScreen shop", {}, AtTheExtremes},
    {"shop-store-extremes", OnlineStore, {}, AtTheExtremes},
    {"shop-store-waiting", OnlineStore, {}, Silent},
    {"shop-store-unreachable", OnlineStore, {}, Failing},
    {"shop-store-checkout", OnlineStore, Checkout, Live},
    {"shop-store-bought", OnlineStore, Buy, Sandbox},
};

} // namespace
} // namespace Quenvarrith::Testing
