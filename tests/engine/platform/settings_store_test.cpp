#include "engine/platform/settings_store.h"

#include "support/common/test_process.h"
#include "support/engine/captured_log.h"
#include "support/engine/temporary_settings.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <vector>

namespace Quenvarrith {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    Testing::TemporarySettings settings;
    Testing::CapturedLog log;
};

TEST_F(SettingsStoreTest, WhatIsSavedComesBackAndIsPrivate) {
    SettingsStore::SetInt("volume", -3);
    SettingsStore::SetString("name", "Zoë \"Z\"\n");
    SettingsStore::SetString("gone", "soon");
    SettingsStore::Delete("gone");
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::SetInt("unsaved", 1);
    SettingsStore::Reload();

    EXPECT_EQ(SettingsStore::GetInt("volume"), -3);
    EXPECT_EQ(SettingsStore::GetString("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(SettingsStore::GetInt("name", 7), 7);
    EXPECT_FALSE(SettingsStore::Has("gone") || SettingsStore::Has("unsaved"));
    EXPECT_EQ(fs::status(settings.File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(settings.File().parent_path()).permissions(), fs::perms::owner_all);
}

std::string Nested(int depth) {
    return "{\"progress\": \"kept\", \"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST_F(SettingsStoreTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    fs::create_directories(settings.File().parent_path());
    // Saving writes the tree recursively, so a deep one would crash the first save.
    const std::string damaged[] = {"{\"progress\": \"cut sh", "[]", Nested(200'000), Nested(64)};
    for (const std::string& text : damaged) {
        std::ofstream(settings.File()) << text;
        SettingsStore::Reload();
        EXPECT_FALSE(SettingsStore::Has("progress")) << text.substr(0, 30);
        EXPECT_TRUE(SettingsStore::Save());
    }
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable"), damaged[0]);
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable-2"), damaged[1]);
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable-3"), damaged[2]);
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable-4"), damaged[3]);
    EXPECT_THAT(log.Text(), testing::HasSubstr("nested too deeply"));

    std::ofstream(settings.File()) << Nested(63);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetString("progress"), "kept") << "The root and 63 lists are within bounds.";
    EXPECT_TRUE(SettingsStore::Save());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetString("progress"), "kept");
}

TEST_F(SettingsStoreTest, AFailedWriteLeavesTheOldFileWhole) {
    SettingsStore::SetString("progress", "old");
    SettingsStore::Save();

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit nearlyFull{1000, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    SettingsStore::SetString("progress", std::string(5000, 'n'));
    const bool saved = SettingsStore::Save();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(saved);
    EXPECT_THAT(log.Text(), testing::HasSubstr("could not be saved"));
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetString("progress"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(settings.File().parent_path()), {}), 1);
}

TEST_F(SettingsStoreTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewStore) {
    const std::string versions[] = {std::string(60'000, 'a'), std::string(20'000, 'b')};
    SettingsStore::SetString("progress", versions[0]);
    SettingsStore::Save();

    const auto saveForEver = [&] {
        for (unsigned turn = 1;; ++turn) {
            SettingsStore::SetString("progress", versions[turn % 2]);
            SettingsStore::Save();
        }
    };
    std::minstd_rand moments(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveForEver();
        usleep(moments() % 20'000);
        kill(saver, SIGKILL);
        Testing::WaitForChild(saver);

        SettingsStore::Reload();
        const std::string found = SettingsStore::GetString("progress");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
        // The write that was cut off is cleared away once the store is opened again.
        ASSERT_EQ(std::distance(fs::directory_iterator(settings.File().parent_path()), {}), 1) << "round " << round;
    }
}

TEST_F(SettingsStoreTest, OpeningRemovesOnlyItsOwnAbandonedWrites) {
    const fs::path folder = settings.File().parent_path();
    fs::create_directories(folder);
    std::ofstream(settings.File()) << "{\"volume\": 4}";
    const std::vector<std::string> abandoned = {"settings.json.a1B2c3.tmp", "settings.json.ZZZZZZ.tmp"};
    const std::vector<std::string> kept = {
        "settings.json.unreadable",  "settings.json.backup",     "settings.json.a1B2c.tmp",
        "settings.json.a1B2c3d.tmp", "settings.json.a1-2c3.tmp", "settings.json.a1B2c3.tmp.old",
        "other.json.a1B2c3.tmp",     "settings.json.a1B2c3",
    };
    for (const std::vector<std::string>* names : {&abandoned, &kept})
        for (const std::string& name : *names)
            std::ofstream(folder / name) << "{\"volume\": 9";
    fs::create_directory(folder / "settings.json.d1r2c3.tmp");
    // Another running copy is still writing this one, and holds its lock.
    const fs::path writing = folder / "settings.json.w0rk1n.tmp";
    const int writer = open(writing.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("volume"), 4);
    for (const std::string& name : abandoned)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / "settings.json.d1r2c3.tmp"));
    EXPECT_TRUE(fs::exists(writing));
    close(writer);
}

} // namespace
} // namespace Quenvarrith
