#include "engine/core/resources.h"

#include "support/common/test_files.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Quenvarrith {
namespace {

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        for (const char* file : {"first/Art/a.png", "second/Art/a.png", "second/Art/b.jpg", "secret.txt"}) {
            std::filesystem::create_directories((root.Path() / file).parent_path());
            std::ofstream(root.Path() / file) << file;
        }
        Resources::SetFolders({root.Path() / "first", root.Path() / "second"});
    }
    ~ResourcesTest() override { Resources::SetFolders(shipped); }

    Testing::TemporaryFolder root;
    std::vector<std::string> shipped = Resources::Folders();
};

TEST_F(ResourcesTest, SearchesItsFoldersInOrder) {
    EXPECT_EQ(Resources::Read("Art/a.png"), "first/Art/a.png");
    EXPECT_EQ(Resources::Find("Art/b", {".png", ".jpg"}), "Art/b.jpg");
    EXPECT_EQ(Resources::Read("Art/c.png"), std::nullopt);
    EXPECT_THAT(Resources::List("Art"), testing::ElementsAre("a.png", "b.jpg"));
}

TEST_F(ResourcesTest, NoPathLeavesTheFolders) {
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
    cache.Get("dropped", load);
    EXPECT_EQ(*cache.Get("dropped", load), 2);

    Resources::UnloadUnused();
    EXPECT_EQ(cache.Get("held", load), held);
    EXPECT_EQ(*cache.Get("dropped", load), 3);
}

} // namespace
} // namespace Quenvarrith
