/*
 * Loads pictures from temporary folders, draws them into a small window and reads the pixels back.
 * The first test follows a texture through the cache; the others share a fixture that writes one
 * picture of four coloured quarters and puts its folder ahead of the shipped ones. They cover
 * mipmaps, anisotropic filtering, a damaged file, and pictures that are still on their way and
 * later replace what was drawn for them. Since the resource folders are shared by the whole
 * process, each test puts them back.
 */
#include "engine/gfx/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <GLES3/gl3.h>
// After gl3.h, which this builds on.
#include <GLES2/gl2ext.h>

#include "engine/core/resources.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/gpu.h"
#include "support/common/test_files.h"
#include "support/engine/held_courier.h"
#include "support/engine/test_window.h"

namespace Quenvarrith {
namespace {

TEST(Texture, LoadsLazilyThroughACacheThatKeepsWhatIsHeld) {
    const Testing::TemporaryFolder folder;
    Image image(3, 2);
    // The colour of a nearly transparent pixel must survive the file too, which comparing all the
    // bytes shows.
    image.SetPixel(2, 1, {1, 0, 0, 0.2f});
    ASSERT_TRUE(image.SavePng((folder.Path() / "icon.png").string()));
    EXPECT_EQ(Image::Decode(Testing::ReadFile(folder.Path() / "icon.png")).value().Bytes, image.Bytes);

    const std::vector<std::string> folders = Resources::Folders();
    Resources::SetFolders({folder.Path().string()});
    // Counted before loading, so that the equal count afterwards shows that Load learns the size
    // without making anything on the device.
    const int objects = Gpu::LiveObjects();
    TexturePtr texture = Texture::Load("icon");
    // A weak pointer sees whether the cache still holds the texture without keeping it alive
    // itself.
    const std::weak_ptr<Texture> watcher = texture;
    EXPECT_TRUE(texture && texture->Size() == Vec2(3, 2));
    EXPECT_EQ(Gpu::LiveObjects(), objects);
    EXPECT_EQ(Texture::Load("missing"), nullptr);

    Resources::UnloadUnused();
    // The texture is held here during the unloading, so the cache must still know it and hand out
    // the same object.
    EXPECT_EQ(Texture::Load("icon"), texture);
    texture.reset();
    // Letting go of the last outside pointer frees nothing yet, because the cache keeps its share
    // until the next UnloadUnused.
    EXPECT_FALSE(watcher.expired());
    Resources::UnloadUnused();
    EXPECT_TRUE(watcher.expired());
    Resources::SetFolders(folders);
}

/// Quarters of red, green, blue and half-transparent white, as a file in a folder of its own.
class QuarteredPicture : public testing::Test {
protected:
    static constexpr int Side = 64;
    static constexpr int Window = 64;

    QuarteredPicture() {
        Image image(Side, Side);
        // 2 * x / Side is 0 in the left half and 1 in the right, and the same goes for y. So (40,
        // 10) falls in quarter 1, green, and (10, 40) in quarter 2, blue.
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                image.SetPixel(x, y, QuarterColor(2 * x / Side + 2 * (2 * y / Side)));
        EXPECT_TRUE(image.SavePng((folder.Path() / "quarters.png").string()));
        std::vector<std::string> folders = shipped; // Which hold the shaders.
        // Folders are searched with this one first, while the shipped ones stay in reach for the
        // canvas.
        folders.insert(folders.begin(), folder.Path().string());
        Resources::SetFolders(folders);
    }
    // Runs before the members are destroyed, so the folders are set back while the temporary one
    // still exists.
    ~QuarteredPicture() override { Resources::SetFolders(shipped); }

    static Color QuarterColor(int quarter) {
        constexpr Color Quarters[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}};
        return Quarters[quarter];
    }

    /// The picture drawn over black, `side` pixels wide.
    Image Drawn(const TexturePtr& picture, float side) {
        Testing::OpenTestWindow(Window, Window);
        Gpu::BindWindow(Window, Window);
        Gpu::Clear(Colors::Black);
        canvas.Begin(Window, Window, 1);
        canvas.DrawPicture({0, 0, side, side}, {}, picture);
        canvas.End();
        return Gpu::Screenshot(Window, Window);
    }

    Testing::TemporaryFolder folder;
    // Initialised before the body of the constructor changes the folders, so it holds the list as
    // it was before this test.
    std::vector<std::string> shipped = Resources::Folders();
    Canvas canvas;
};

TEST_F(QuarteredPicture, LooksTheSameFromEachLevelOfItsMipmap) {
    const TexturePtr picture = Texture::Load("quarters");
    ASSERT_TRUE(picture);
    // Red and blue are each full in two of the four quarters. The white quarter counts in full
    // despite its alpha of a half; multiplying by alpha first would give 0.375.
    const Color average = picture->AverageColor();
    EXPECT_NEAR(average.R, 0.5f, 0.01f);
    EXPECT_NEAR(average.B, 0.5f, 0.01f);
    // Shrunk, the picture is read from its smaller levels, which must all be there and keep the quarters apart.
    for (const float side : {64.0f, 32.0f, 16.0f, 8.0f}) {
        const Image image = Drawn(picture, side);
        for (int quarter = 0; quarter < 4; ++quarter) {
            // The middle of each quarter, away from the edges where neighbours blend: at a side of
            // 8, quarter 3 is read at (6, 6).
            const int x = static_cast<int>(side * (0.25f + 0.5f * (quarter % 2)));
            const int y = static_cast<int>(side * (0.25f + 0.5f * (quarter / 2)));
            const Color expected = QuarterColor(quarter);
            const Color seen = image.Pixel(x, y);
            // Over black, a colour shows as itself times its alpha, so the half-transparent white
            // is seen as 0.5.
            EXPECT_NEAR(seen.R, expected.R * expected.A, 0.03f) << side << " quarter " << quarter;
            EXPECT_NEAR(seen.G, expected.G * expected.A, 0.03f) << side << " quarter " << quarter;
            EXPECT_NEAR(seen.B, expected.B * expected.A, 0.03f) << side << " quarter " << quarter;
        }
    }
}

/// As many samples as asked for, up to what the device allows; none beyond one where it has no such filtering.
TEST_F(QuarteredPicture, FiltersAnisotropicallyAsFarAsTheDeviceAllows) {
    Testing::OpenTestWindow(Window, Window);
    const TexturePtr plain = Texture::Load("quarters");
    const TexturePtr glancing = Texture::Load("quarters", {.Anisotropy = 4});
    const TexturePtr beyond = Texture::Load("quarters", {.Anisotropy = 1000});
    EXPECT_NE(plain, glancing) << "One cached picture for each way of filtering it.";
    // Checked before the test may be skipped: asking for far too many samples must still draw the
    // picture on every device. At a side of 32, (24, 8) is the middle of the green quarter.
    EXPECT_EQ(Drawn(beyond, 32).Pixel(24, 8), QuarterColor(1));
    if (!Gpu::HasExtension("GL_EXT_texture_filter_anisotropic")) {
        EXPECT_EQ(Gpu::MaxAnisotropy(), 1);
        // Setting a parameter that the device does not know would leave a GL error behind.
        EXPECT_EQ(glGetError(), GL_NO_ERROR) << "Asked for without the extension.";
        GTEST_SKIP() << "This device has no anisotropic filtering.";
    }
    EXPECT_GT(Gpu::MaxAnisotropy(), 1);
    EXPECT_EQ(Testing::TextureParameter(plain, GL_TEXTURE_MAX_ANISOTROPY_EXT), 1);
    // The request of 4 is itself cut down on a device that allows fewer.
    EXPECT_EQ(Testing::TextureParameter(glancing, GL_TEXTURE_MAX_ANISOTROPY_EXT), std::min(4.0f, Gpu::MaxAnisotropy()));
    EXPECT_EQ(Testing::TextureParameter(beyond, GL_TEXTURE_MAX_ANISOTROPY_EXT), Gpu::MaxAnisotropy());
    // A surface seen edge on blends its levels, which would otherwise show seams across it.
    EXPECT_EQ(Testing::TextureParameter(glancing, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(QuarteredPicture, ADamagedFileDrawsNothing) {
    const std::filesystem::path file = folder.Path() / "quarters.png";
    // A PNG begins with its dimensions, so half the file still gives the size but not all the
    // pixels.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    const TexturePtr picture = Texture::Load("quarters");
    ASSERT_TRUE(picture); // Its size is in the part that is left.
    EXPECT_EQ(picture->Size(), Vec2(Side, Side));
    EXPECT_EQ(picture->AverageColor().R, 0);
    // This point lies in the quarter that would be red if the picture had decoded.
    EXPECT_EQ(Drawn(picture, 16).Pixel(4, 4).R, 0);
}

TEST_F(QuarteredPicture, OneOnItsWayDrawsNothingAndFillsInWhenItComes) {
    const std::filesystem::path file = folder.Path() / "quarters.png";
    const std::filesystem::path aside = folder.Path() / "aside.png";
    // Moved away before anything loads it, so the courier below reports it as coming for as long
    // as its place is empty.
    std::filesystem::rename(file, aside);
    std::vector<std::string> hurried;
    const Testing::HeldCourier courier({
        .Coming = [&](std::string_view place) { return place == file.string() && !std::filesystem::exists(file); },
        .Hurry = [&](std::string_view place) { hurried.emplace_back(place); },
    });
    const TexturePtr picture = Texture::Load("quarters");
    ASSERT_TRUE(picture);
    // A size to work with until the true one is known.
    EXPECT_EQ(picture->Size(), Vec2(1, 1));
    EXPECT_EQ(Drawn(picture, 16).Pixel(4, 4), Colors::Black);
    // One entry, so the picture was asked for ahead of others just once, by its full path.
    EXPECT_EQ(hurried, std::vector<std::string>{file.string()});

    std::filesystem::rename(aside, file);
    // The file must be in place before its arrival is announced. The name is relative to the
    // resource folders, unlike the paths that the courier sees.
    Resources::Arrive("quarters.png");
    // The pointer handed out earlier stays valid and now shows the picture, so holders need not
    // load it again.
    EXPECT_EQ(Texture::Load("quarters"), picture);
    EXPECT_EQ(picture->Size(), Vec2(Side, Side));
    EXPECT_EQ(Drawn(picture, 16).Pixel(4, 4), QuarterColor(0));
}

TEST_F(QuarteredPicture, AStandInIsDrawnUntilThePictureComesInItsPlace) {
    const std::filesystem::path file = folder.Path() / "quarters.png";
    const std::filesystem::path aside = folder.Path() / "aside.png";
    std::filesystem::rename(file, aside);
    // Green all over and a quarter of the size, so both colour and size tell it from the picture,
    // which is red at the point read below.
    Image standIn(Side / 4, Side / 4);
    for (int y = 0; y < standIn.Height; ++y)
        for (int x = 0; x < standIn.Width; ++x)
            standIn.SetPixel(x, y, QuarterColor(1));
    ASSERT_TRUE(standIn.SavePng(file.string()));
    bool came = false;
    int hurries = 0;
    const Testing::HeldCourier courier({.Coming = [&](std::string_view place) { return place == file && !came; },
                                        .Hurry = [&](std::string_view) { ++hurries; }});

    const TexturePtr drawn = Texture::Load("quarters");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Size(), Vec2(Side / 4, Side / 4));
    EXPECT_EQ(hurries, 0) << "A picture loaded but not drawn went ahead of others";
    EXPECT_EQ(Drawn(drawn, 16).Pixel(4, 4), QuarterColor(1));
    EXPECT_EQ(hurries, 1) << "A stand-in drawn did not ask for its picture";
    // One whose stand-in is still being decoded when the picture comes.
    const TexturePtr decoding = Texture::Load("quarters", {.Mipmaps = false});
    ASSERT_TRUE(decoding);
    decoding->StartDecoding();
    EXPECT_EQ(Resources::Read("quarters.png"), std::nullopt);
    const std::vector<std::string> listed = Resources::List("");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "quarters.png"), 0) << "A stand-in is not the file";

    std::filesystem::rename(aside, file);
    came = true;
    Resources::Arrive("quarters.png");
    for (const TexturePtr& picture : {drawn, decoding}) {
        EXPECT_EQ(picture->Size(), Vec2(Side, Side));
        EXPECT_EQ(Drawn(picture, 16).Pixel(4, 4), QuarterColor(0));
    }
}

} // namespace
} // namespace Quenvarrith
