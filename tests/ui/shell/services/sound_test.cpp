/*
 * Checks which clip a sound request ends up playing, how soon an effect may repeat, and how music
 * and melodies differ from effects. The fixture fills a temporary resource folder, then each test
 * compares the names the device recorded or the playbacks it collected.
 */
#include "ui/shell/services/sound.h"

#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "support/client/frames.h"
#include "support/client/test_device.h"
#include "support/engine/resource_folders.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using testing::ElementsAre;

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        const std::filesystem::path audio = resources.Path() / "Audio";
        std::filesystem::create_directory(audio);
        // One real clip under seven names is enough, since the choice goes by file name.
        for (const char* name : {"hit-1", "hit-2", "hit_fire-1", "upgrade", "click", "victory", "menu"})
            std::filesystem::copy(Testing::ProgramFolder() / "resources/Audio/victory.ogg",
                                  audio / (name + std::string(".ogg")));
    }

    Testing::TemporaryFolder resources;
    Testing::ResourceFolders folders{{resources.Path()}};
    Testing::TestDevice device;
    // Declared before the subscription that fills it, so it is destroyed after it.
    std::vector<AudioSource::Playback> played;
    Subscription listening =
        AudioSource::Started().Connect([this](const auto& playback) { played.push_back(playback); });
};

TEST_F(SoundTest, PrefersAVariantThenItsOwnTakesThenAStandIn) {
    // No hit_void file exists, so the second variant is taken. With Void alone the plain hit
    // plays.
    Sound::Play("hit", {"Void", "Fire"});
    Testing::RunFor(0.1);
    Sound::Play("hit", {"Void"});
    Sound::Play("buy");
    Sound::Play("rankup");
    EXPECT_THAT(device.Sounds, ElementsAre("hit_fire", "hit", "upgrade"));
    EXPECT_EQ(Sound::Find("hit-2")->Name(), "hit-2");
}

TEST_F(SoundTest, AnEffectIsNotRepeatedAtOnce) {
    Sound::Play("click");
    // A repeat after 0.05 seconds plays, one 0.02 seconds later is dropped.
    Testing::RunFrame(0.05);
    Sound::Play("click");
    Testing::RunFrame(0.02);
    Sound::Play("click");
    EXPECT_THAT(device.Sounds, ElementsAre("click", "click"));
    EXPECT_EQ(played[0].VolumeScale, 0.5f);
}

TEST_F(SoundTest, MelodiesKeepTheirPitchAndMusicIsNotRestarted) {
    Sound::Music("menu");
    Sound::Music("menu");
    Sound::Play("victory");
    ASSERT_THAT(device.Sounds, ElementsAre("menu", "victory"));
    EXPECT_TRUE(played[0].Loop);
    EXPECT_EQ(played[1].Pitch, 1);
    EXPECT_GT(played[1].Clip->Seconds(), 0.3f);
}

} // namespace
} // namespace Quenvarrith
