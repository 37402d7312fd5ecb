#include "support/client/gallery.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {
namespace {

constexpr const char* Page = "-testProgress -startScreen achievements";

const Gallery gallery = {
    {"achievements", Page},
    {"achievements-new-player", "-noTutorial -startScreen achievements"},
    {"achievements-claimed", Page,
     [](TestClient& client) { client.Tap(client.Find(".achievement-ready")->Find("achievement-go")); }},
    {"achievements-list-end", std::string(Page) + " -testScrollEnd"},
};

} // namespace
} // namespace Quenvarrith::Testing
