#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {
namespace {

const std::string Shop = "-testProgress -startScreen shop ";

void Tab(TestClient& client, const char* tab) {
    client.Tap(tab);
}

const Gallery gallery = {
    {"shop-supplies", Shop},
    {"shop-limits-used", Shop + "-testLimitsUsed"},
    {"shop-blitz", Shop + "-shopTab blitz"},
    {"shop-raid", Shop + "-shopTab raid"},
    {"shop-arena", Shop + "-shopTab arena"},
    {"shop-store", Shop + "-testStore -shopTab store"},
    {"shop-store-offline", Shop + "-shopTab store"},
    {"shop-unknown-tab", Shop + "-shopTab nowhere", [](TestClient& client) { Tab(client, "BLITZ"); }},
};

} // namespace
} // namespace Quenvarrith::Testing
