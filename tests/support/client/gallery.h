// Every page and overlay in each of its states. An entry becomes two tests, at desktop and at phone size, which audit
// the screen and, when QUENVARRITH_GALLERY names a folder, write a picture of it there.
//
//     const Testing::Gallery gallery = {
//         {"shop-supplies", "-testProgress -startScreen shop"},
//         {"shop-confirm", "-testProgress -startScreen shop", [](Testing::TestClient& client) { client.Tap("BUY"); }},
//     };
#pragma once

#include "engine/core/resources.h"
#include "support/client/test_client.h"

namespace Quenvarrith::Testing {

class TestServer;

struct GalleryEntry {
    std::string Name;
    std::string Options;
    /// Brings the screen into the state to be shown.
    std::function<void(TestClient&)> Then;
    /// When given, the game runs against a test server, which this prepares before the start.
    std::function<void(TestServer&)> Online;
    /// How long animations get after `Then`.
    double SettleSeconds = 3;
    /// Files that are still to come, as in a web page, for as long as the test runs.
    Resources::Courier Courier;
};

struct Gallery {
    Gallery(std::initializer_list<GalleryEntry> entries);
};

} // namespace Quenvarrith::Testing
