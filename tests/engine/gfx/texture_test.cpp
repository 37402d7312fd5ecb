#include "engine/gfx/texture.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "support/common/test_files.h"

namespace Quenvarrith {
namespace {

TEST(Texture, LoadsLazilyThroughACacheThatKeepsWhatIsHeld) {
    const Testing::TemporaryFolder folder;
    Image image(3, 2);
    image.SetPixel(2, 1, {1, 0, 0, 0.2f});
    ASSERT_TRUE(image.SavePng((folder.Path() / "icon.png").string()));
    EXPECT_EQ(Image::Decode(Testing::ReadFile(folder.Path() / "icon.png")).value().Bytes, image.Bytes);

    const std::vector<std::string> folders = Resources::Folders();
    Resources::SetFolders({folder.Path().string()});
    const int objects = Gpu::LiveObjects();
    TexturePtr texture = Texture::Load("icon");
    const std::weak_ptr<Texture> watcher = texture;
    EXPECT_TRUE(texture && texture->Size() == Vec2(3, 2));
    EXPECT_EQ(Gpu::LiveObjects(), objects);
    EXPECT_EQ(Texture::Load("missing"), nullptr);

    Resources::UnloadUnused();
    EXPECT_EQ(Texture::Load("icon"), texture);
    texture.reset();
    EXPECT_FALSE(watcher.expired());
    Resources::UnloadUnused();
    EXPECT_TRUE(watcher.expired());
    Resources::SetFolders(folders);
}

} // namespace
} // namespace Quenvarrith
