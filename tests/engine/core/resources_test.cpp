/*
 * Exercises file lookup over two temporary folders whose files contain their own relative paths,
 * so the text read tells which copy was chosen. The folder list is shared by the whole program, so
 * the fixture swaps it in and puts the earlier one back. A HeldCourier stands in for files still
 * on their way, its callbacks deciding what is coming, stalled or gone. Other tests cover the
 * notices of found files, paths that try to leave the folders, and the cache.
 */
#include "engine/core/resources.h"

#include "support/common/test_files.h"
#include "support/engine/held_courier.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Quenvarrith {
namespace {

class ResourcesTest : public testing::Test {
protected:
    // The secret lies beside the two folders, not in them, so a path that climbs out would really
    // reach a file.
    ResourcesTest() {
        for (const char* file : {"first/Art/a.png", "second/Art/a.png", "second/Art/b.jpg", "secret.txt"}) {
            std::filesystem::create_directories((root.Path() / file).parent_path());
            std::ofstream(root.Path() / file) << file;
        }
        Resources::SetFolders({root.Path() / "first", root.Path() / "second"});
    }
    ~ResourcesTest() override { Resources::SetFolders(shipped); }

    Testing::TemporaryFolder root;
    // Member initialisers run before the constructor body, so this holds the folders from before
    // SetFolders.
    std::vector<std::string> shipped = Resources::Folders();
};

TEST_F(ResourcesTest, SearchesItsFoldersInOrder) {
    EXPECT_EQ(Resources::Read("Art/a.png"), "first/Art/a.png");
    EXPECT_EQ(Resources::Find("Art/b", {".png", ".jpg"}), "Art/b.jpg");
    EXPECT_EQ(Resources::Read("Art/c.png"), std::nullopt);
    // The name a.png is in both folders but is listed once.
    EXPECT_THAT(Resources::List("Art"), testing::ElementsAre("a.png", "b.jpg"));
}

/// What the game reads is told, each file by the name it was found under, and a file on its way counts.
TEST_F(ResourcesTest, TellsWhatItFinds) {
    std::vector<std::string> found;
    const Subscription telling = Resources::Found().Connect([&](std::string_view path) { found.emplace_back(path); });
    const Testing::HeldCourier courier({.Coming = [](std::string_view place) { return place.ends_with("c.png"); }});
    EXPECT_TRUE(Resources::Find("Art/b", {".png", ".jpg"}));
    EXPECT_TRUE(Resources::Read("Art/a.png"));
    EXPECT_FALSE(Resources::Read("Art/d.png"));
    // Not here yet, but c.png is still told as found; d.png, which is nowhere, and the path
    // outside are not.
    EXPECT_FALSE(Resources::Here({"Art/c.png"}));
    EXPECT_FALSE(Resources::Read("../secret.txt"));
    EXPECT_EQ(found, (std::vector<std::string>{"Art/b.jpg", "Art/a.png", "Art/c.png"}));
}

TEST_F(ResourcesTest, NoPathLeavesTheFolders) {
    // The length of 14 keeps the zero byte and what follows it. A path cut at that byte would name
    // Art/a.png, which exists.
    const std::string paths[] = {"../secret.txt", "Art/../../secret.txt", root.Path() / "secret.txt",
                                 std::string("Art/a.png\0.txt", 14)};
    for (const std::string& path : paths)
        EXPECT_EQ(Resources::Read(path), std::nullopt) << path;
    EXPECT_THAT(Resources::List(".."), testing::IsEmpty());
}

TEST_F(ResourcesTest, UnloadingKeepsWhatIsHeld) {
    Resources::Cache<int> cache;
    int loads = 0;
    const auto load = [&](std::string_view) { return std::make_shared<int>(++loads); };
    const auto held = cache.Get("held", load);
    // The result is not kept, so the cache alone holds this value. It was the second load, and the
    // next Get returns it without a third.
    cache.Get("dropped", load);
    EXPECT_EQ(*cache.Get("dropped", load), 2);

    Resources::UnloadUnused();
    // The same pointer proves that nothing was loaded again, so the reload of the dropped entry is
    // load number 3.
    EXPECT_EQ(cache.Get("held", load), held);
    EXPECT_EQ(*cache.Get("dropped", load), 3);
}

/// A file that a web page has not fetched yet is found but gives nothing, and is asked for when it is wanted.
TEST_F(ResourcesTest, AFileOnItsWayIsFoundAndWaitedFor) {
    const std::filesystem::path coming = root.Path() / "second/Art/c.png";
    std::vector<std::string> hurried;
    bool failing = false, gone = false;
    const Testing::HeldCourier courier({
        .Coming = [&](std::string_view place) { return place == coming.string() && !std::filesystem::exists(coming); },
        .Hurry = [&](std::string_view place) { hurried.emplace_back(place); },
        .Stalled = [&](std::string_view) { return failing; },
        .Gone = [&](std::string_view) { return gone; },
    });
    Resources::Cache<std::string> cache;
    const auto load = [](std::string_view path) {
        const std::optional<std::string> bytes = Resources::Read(path);
        return bytes ? std::make_shared<std::string>(*bytes) : nullptr;
    };
    // The .jpg is neither on disk nor coming, so the search moves on to the .png, and a coming
    // file is enough for a match.
    EXPECT_EQ(Resources::Find("Art/c", {".jpg", ".png"}), "Art/c.png");
    EXPECT_TRUE(Resources::Coming("Art/c.png"));
    EXPECT_EQ(Resources::Read("Art/c.png"), std::nullopt);
    EXPECT_EQ(cache.Get("Art/c.png", load), nullptr);
    EXPECT_FALSE(Resources::Here({"Art/a.png", "Art/c.png", "Art/d.png"}));
    EXPECT_TRUE(hurried.empty()) << "Asking whether a file is here moved it ahead of others";
    // Of the three, just the coming file is passed on, under its full place on disk. One is here
    // already and one is unknown.
    Resources::Hurry({"Art/a.png", "Art/c.png", "Art/d.png"});
    EXPECT_EQ(hurried, std::vector<std::string>{coming.string()});
    EXPECT_FALSE(Resources::Stalled({"Art/a.png", "Art/c.png"}));
    failing = true;
    EXPECT_TRUE(Resources::Stalled({"Art/a.png", "Art/c.png"}));
    EXPECT_FALSE(Resources::Stalled({"Art/a.png"})) << "A file that is here is never held up.";
    EXPECT_FALSE(Resources::Gone({"Art/a.png", "Art/c.png"}));
    gone = true;
    EXPECT_TRUE(Resources::Gone({"Art/a.png", "Art/c.png"}));
    EXPECT_FALSE(Resources::Gone({"Art/a.png"})) << "A file that is here is never gone.";

    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Arrive is called.
    std::ofstream(coming) << "came";
    Resources::Arrive("Art/c.png");
    EXPECT_TRUE(Resources::Here({"Art/a.png", "Art/c.png"}));
    // The flags failing and gone are still true, but a file that is here is no longer asked about.
    EXPECT_FALSE(Resources::Stalled({"Art/c.png"}));
    EXPECT_FALSE(Resources::Gone({"Art/c.png"}));
    // The earlier load gave null; after the arrival the cache loads again instead of repeating it.
    EXPECT_EQ(*cache.Get("Art/c.png", load), "came");
}

/// A courier may know what is coming and nothing more.
TEST_F(ResourcesTest, ACourierThatCannotHurryOrTellOfStallsStillHoldsFilesBack) {
    const Testing::HeldCourier courier({.Coming = [](std::string_view place) { return place.ends_with("c.png"); }});
    EXPECT_FALSE(Resources::Here({"Art/a.png", "Art/c.png"}));
    // With no Hurry callback set this does nothing, and the two questions below answer false.
    Resources::Hurry({"Art/c.png"});
    EXPECT_FALSE(Resources::Stalled({"Art/c.png"}));
    EXPECT_FALSE(Resources::Gone({"Art/c.png"}));
}

} // namespace
} // namespace Quenvarrith
