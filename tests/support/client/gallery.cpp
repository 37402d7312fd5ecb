/*
 * Registers two tests for each entry, which start a client, bring it into the wanted state, let it
 * settle, take the picture and audit the screen.
 */
#include "support/client/gallery.h"

#include "support/client/audit.h"
#include "support/client/test_server.h"
#include "support/engine/held_courier.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quenvarrith::Testing {
namespace {

class GalleryTest : public testing::Test {
public:
    GalleryTest(GalleryEntry entry, bool phone) : entry(std::move(entry)), phone(phone) {}

    void TestBody() override {
        // Courier and server are declared before the client, so they outlive it.
        const HeldCourier courier(entry.Courier);
        std::optional<TestServer> server;
        ClientSetup setup{.Phone = phone};
        if (entry.Online) {
            entry.Options = server.emplace().Options(entry.Options);
            setup.BeforeStart = [&] { entry.Online(*server); };
        }
        TestClient client(entry.Options, setup);
        if (entry.Then)
            entry.Then(client);
        RunFor(entry.SettleSeconds);

        // The picture is taken before the audit, which may scroll lists.
        if (const char* folder = std::getenv("QUENVARRITH_GALLERY")) {
            std::filesystem::create_directories(folder);
            client.Screenshot(std::filesystem::path(folder) / (entry.Name + ".png"));
        }
        for (const std::string& fault : Audit(client))
            ADD_FAILURE() << fault;
    }

private:
    GalleryEntry entry;
    bool phone;
};

// The picture keeps the hyphens, as in "shop-supplies-phone.png", while the test becomes
// shop_supplies_phone.
void Register(GalleryEntry entry, bool phone) {
    entry.Name += phone ? "-phone" : "-desktop";
    std::string testName = entry.Name;
    std::replace(testName.begin(), testName.end(), '-', '_');
    // Each test gets its own copy of the entry, because TestBody overwrites the options.
    // GoogleTest needs the registration before the tests start running, which a gallery at
    // namespace scope ensures.
    testing::RegisterTest("Gallery", testName.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [entry, phone]() -> testing::Test* { return new GalleryTest(entry, phone); });
}

} // namespace

Gallery::Gallery(std::initializer_list<GalleryEntry> entries) {
    for (const GalleryEntry& entry : entries)
        for (const bool phone : {false, true})
            Register(entry, phone);
}

} // namespace Quenvarrith::Testing
