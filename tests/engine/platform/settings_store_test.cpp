/*
 * Exercises the settings store on real files in a temporary home: saving and reloading, damaged or
 * odd files, failed and interrupted writes, and two processes at once. Reload drops what is in
 * memory and opens the store again, so a test writes a file, reloads and looks at what the store
 * made of it. Files it cannot use are kept under numbered names beside the new one. Tests that
 * need a second process run themselves again through RunAlone, with an environment variable that
 * tells the child which part to play.
 */
#include "engine/platform/settings_store.h"

#include "support/common/test_process.h"
#include "support/engine/captured_log.h"
#include "support/engine/temporary_settings.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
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
    // Quotes, a line break and a letter beyond ASCII must all survive being written and read
    // again.
    SettingsStore::SetString("name", "Zoë \"Z\"\n");
    SettingsStore::SetString("gone", "soon");
    SettingsStore::Delete("gone");
    ASSERT_TRUE(SettingsStore::Save());
    // Set after the save, so the reload must forget it.
    SettingsStore::SetInt("unsaved", 1);
    SettingsStore::Reload();

    EXPECT_EQ(SettingsStore::GetInt("volume"), -3);
    EXPECT_EQ(SettingsStore::GetString("name"), "Zoë \"Z\"\n");
    // The value is there but is a string, so the caller's default comes back instead of a
    // conversion.
    EXPECT_EQ(SettingsStore::GetInt("name", 7), 7);
    EXPECT_FALSE(SettingsStore::Has("gone") || SettingsStore::Has("unsaved"));
    // Only the owner may read or write the file, and only the owner may enter its folder.
    EXPECT_EQ(fs::status(settings.File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(settings.File().parent_path()).permissions(), fs::perms::owner_all);
}

// The root object counts as a level too, so a depth of 63 makes 64 levels and a depth of 64 makes
// 65.
std::string Nested(int depth) {
    return "{\"progress\": \"kept\", \"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST_F(SettingsStoreTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    fs::create_directories(settings.File().parent_path());
    // Saving writes the tree recursively, so a deep one would crash the first save.
    const std::string damaged[] = {"{\"progress\": \"cut sh", "[]", Nested(200'000), Nested(64)};
    for (const std::string& text : damaged) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the reload. From the second round on it replaces the good file that the last save
        // wrote.
        std::ofstream(settings.File()) << text;
        SettingsStore::Reload();
        EXPECT_FALSE(SettingsStore::Has("progress")) << text.substr(0, 30);
        EXPECT_TRUE(SettingsStore::Save());
    }
    // The first file set aside gets the plain name and later ones count from 2, so no earlier
    // rescue is overwritten.
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable"), damaged[0]);
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable-2"), damaged[1]);
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable-3"), damaged[2]);
    EXPECT_EQ(Testing::ReadFile(settings.File().string() + ".unreadable-4"), damaged[3]);
    EXPECT_THAT(log.Text(), testing::HasSubstr("nested too deeply"));

    std::ofstream(settings.File()) << Nested(63);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetString("progress"), "kept") << "The root and 63 lists are within bounds.";
    // Saved and read once more, because the writer has to manage the deepest tree that the reader
    // lets in.
    EXPECT_TRUE(SettingsStore::Save());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetString("progress"), "kept");
}

TEST_F(SettingsStoreTest, AFailedWriteLeavesTheOldFileWhole) {
    SettingsStore::SetString("progress", "old");
    SettingsStore::Save();

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. The hard one stays as it was, since a process without
    // privileges could not raise it again.
    const rlimit nearlyFull{1000, before.rlim_max};
    // Going over the limit sends this signal, which would end the process. Ignored, it lets the
    // write fail with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    SettingsStore::SetString("progress", std::string(5000, 'n'));
    const bool saved = SettingsStore::Save();
    // Put back before anything is checked, so that the limit does not cut off what the test itself
    // writes.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(saved);
    EXPECT_THAT(log.Text(), testing::HasSubstr("could not be saved"));
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetString("progress"), "old");
    // Counts the entries of the folder, a default iterator being the end. One entry means that the
    // failed write left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(settings.File().parent_path()), {}), 1);
}

TEST_F(SettingsStoreTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewStore) {
    // The versions differ in length and letter, so a mixture or a shortened store matches neither
    // of them.
    const std::string versions[] = {std::string(60'000, 'a'), std::string(20'000, 'b')};
    SettingsStore::SetString("progress", versions[0]);
    SettingsStore::Save();

    const auto saveForEver = [&] {
        for (unsigned turn = 1;; ++turn) {
            // The remainder alternates between 1 and 0, starting with the shorter version, so each
            // save replaces a different one.
            SettingsStore::SetString("progress", versions[turn % 2]);
            SettingsStore::Save();
        }
    };
    // The fixed seed gives the same sequence of delays in every run, each below 20 milliseconds,
    // though where in a save the kill lands still varies.
    std::minstd_rand moments(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never comes back from this call and so never runs the checks of the parent.
        if (saver == 0)
            saveForEver();
        usleep(moments() % 20'000);
        kill(saver, SIGKILL);
        // The signal only asks for the end. Waiting makes sure that the child can write nothing
        // more once the store is read.
        Testing::WaitForChild(saver);

        SettingsStore::Reload();
        const std::string found = SettingsStore::GetString("progress");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
        // The write that was cut off is cleared away once the store is opened again.
        ASSERT_EQ(std::distance(fs::directory_iterator(settings.File().parent_path()), {}), 1) << "round " << round;
    }
}

// An abandoned write is named after the settings file, with exactly six letters or digits and then
// .tmp. The names to keep each miss this by a little: five or seven characters, a hyphen,
// something after the ending, no ending or another file's name.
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
    // The name fits the pattern, but a folder is not a write of the store and must stay.
    fs::create_directory(folder / "settings.json.d1r2c3.tmp");
    // Another running copy is still writing this one, and holds its lock.
    const fs::path writing = folder / "settings.json.w0rk1n.tmp";
    const int writer = open(writing.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // The lock belongs to this opening of the file, so the store's own attempt to lock it
    // conflicts even within one process.
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    SettingsStore::Reload();
    // The files strewn about say 9, so 4 shows that the value came from the settings file itself.
    EXPECT_EQ(SettingsStore::GetInt("volume"), 4);
    for (const std::string& name : abandoned)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / "settings.json.d1r2c3.tmp"));
    EXPECT_TRUE(fs::exists(writing));
    // Closing gives up the lock, so it waits until the checks are done.
    close(writer);
}

// Opening the pipe in the ordinary way would block, and reading the link would never end, so a
// store that does not look first hangs here. The large file is one byte over 256 MB but takes
// hardly any disk space, as resizing writes no data.
TEST_F(SettingsStoreTest, WhatIsNoFileIsSetAsideWithoutWaitingOnItOrReadingItAll) {
    const fs::path folder = settings.File().parent_path();
    fs::create_directories(folder);
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Make;
        fs::file_type Kept;
    } cases[] = {
        {"a pipe, which would wait for a writer", [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
         fs::file_type::fifo},
        {"a link to a file that never ends", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         fs::file_type::symlink},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"a file larger than any save",
         [](const fs::path& file) {
             std::ofstream(file) << "{}";
             fs::resize_file(file, (std::uintmax_t(256) << 20) + 1);
         },
         fs::file_type::regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Make(settings.File());
        SettingsStore::Reload();
        EXPECT_FALSE(SettingsStore::Has("progress"));
        SettingsStore::SetInt("volume", 3);
        EXPECT_TRUE(SettingsStore::Save());
        // Looks at the entry itself without following a link. A regular file shows that the save
        // replaced what was there and did not write through it.
        EXPECT_EQ(fs::symlink_status(settings.File()).type(), fs::file_type::regular);
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("volume"), 3);
        // Frees the name for the next case, as a pipe, link or folder cannot be made where a file
        // already stands.
        fs::remove(settings.File());
    }
    // The entries are set aside as they are: the pipe is still a pipe, and the link still points
    // to its target instead of being copied.
    EXPECT_EQ(fs::symlink_status(folder / "settings.json.unreadable").type(), cases[0].Kept);
    EXPECT_EQ(fs::read_symlink(folder / "settings.json.unreadable-2"), "/dev/zero");
    EXPECT_EQ(fs::symlink_status(folder / "settings.json.unreadable-3").type(), cases[2].Kept);
    EXPECT_EQ(fs::symlink_status(folder / "settings.json.unreadable-4").type(), cases[3].Kept);
    EXPECT_THAT(log.Text(), testing::HasSubstr("could not be read and will be set aside"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("larger than 256 MB"));
}

// With two members of one name, a reader has to pick one and drop the other. Were the last to win,
// the gold in the first would give way to an empty progress, and the next save would make that
// final. So the whole document is refused, at whatever depth the repetition lies.
TEST_F(SettingsStoreTest, ADocumentWithAMemberGivenTwiceIsNotOursAndIsKeptWhole) {
    const std::string twice[] = {
        R"({"progress": "{\"Gold\":50000}", "progress": ""})",
        R"({"progress": "{\"Gold\":50000}", "progress": "   "})",
        R"({"progress": "{\"Gold\":50000}", "volume": 3, "progress": null})",
        R"({"progress": "{\"Gold\":50000}", "progress": 5})",
        R"({"progress": "{\"Gold\":50000}", "progress": {}})",
        R"({"volume": 3, "deep": [{"a": 1, "b": {"c": 1, "c": 2}}]})",
        // Deeper than the search looks, which the reader refuses as it is.
        R"({"volume": 3, "deep": )" + std::string(100, '[') + R"({"c": 1, "c": 2})" + std::string(100, ']') + "}",
    };
    fs::create_directories(settings.File().parent_path());
    for (std::size_t number = 0; number < std::size(twice); ++number) {
        SCOPED_TRACE(twice[number]);
        std::ofstream(settings.File()) << twice[number];
        SettingsStore::Reload();
        // Neither of the two values is used, and members that appear once are not picked out
        // either.
        EXPECT_FALSE(SettingsStore::Has("progress") || SettingsStore::Has("volume"));
        // The first save of the new game is the one that would have written over it.
        SettingsStore::SetString("progress", "new");
        ASSERT_TRUE(SettingsStore::Save());
        // Number 0 is kept as .unreadable, number 1 as .unreadable-2 and so on, in the order in
        // which the files were met.
        const std::string kept = number == 0 ? ".unreadable" : ".unreadable-" + std::to_string(number + 1);
        EXPECT_EQ(Testing::ReadFile(settings.File().string() + kept), twice[number]);
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("the member \"progress\" is given twice"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("the member \"c\" is given twice"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("nested too deeply"));

    const std::string sameNamesApart = R"({"x": 1, "a": {"x": 2, "y": [{"x": 3}, {"x": 4}]}, "b": {"x": 5}})";
    std::ofstream(settings.File()) << sameNamesApart;
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("x"), 1) << "A name may come again in another object.";
}

/// Where the test that runs in a second process finds the store of the first, and whether the first still holds it.
constexpr const char* FirstCopysHome = "SETTINGS_FIRST_COPYS_HOME";
constexpr const char* FirstCopyLeft = "SETTINGS_FIRST_COPY_LEFT";

// Moves the store of this process to another home. The reload is needed so that the store is
// opened there before anything is asked of it.
void PointAt(const char* home) {
    setenv("XDG_DATA_HOME", home, 1);
    SettingsStore::Reload();
}

// The part of the child process. While the first copy holds the store, the child reads 49790,
// fails to save and leaves the file as it is. Once the first has left, the same steps succeed and
// the file says 50000.
void PlayTheSecondCopy(const char* home, bool firstLeft, const Testing::CapturedLog& log) {
    PointAt(home);
    ASSERT_EQ(SettingsStore::HeldElsewhere(), !firstLeft);
    ASSERT_EQ(SettingsStore::GetInt("gold"), 49'790);
    SettingsStore::SetInt("gold", 50'000);
    ASSERT_EQ(SettingsStore::Save(), firstLeft);
    // Read straight from the disk, since the store would answer with the value it has in memory.
    const std::string stored = Testing::ReadFile(home + std::string("/quenvarrith/settings.json"));
    EXPECT_THAT(stored, testing::HasSubstr(firstLeft ? "50000" : "49790"));
    EXPECT_EQ(log.Text().find("another copy of the game holds them") != std::string::npos, !firstLeft);
}

TEST_F(SettingsStoreTest, ASecondCopyReadsTheStoreOfTheFirstAndWritesNothing) {
    // In the child the variable is set, so the same test plays the second copy and returns before
    // it could start a child of its own.
    if (const char* home = std::getenv(FirstCopysHome))
        return PlayTheSecondCopy(home, std::getenv(FirstCopyLeft) != nullptr, log);
    SettingsStore::SetInt("gold", 49'790);
    ASSERT_TRUE(SettingsStore::Save());
    // The file lies in a folder of the game inside the home, hence two steps up.
    const std::string home = settings.File().parent_path().parent_path().string();
    const std::string test = "SettingsStoreTest.ASecondCopyReadsTheStoreOfTheFirstAndWritesNothing";
    const Testing::AloneRun second = Testing::RunAlone(test, {{FirstCopysHome, home}});
    EXPECT_TRUE(second.Passed()) << second.Ending();
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HeldElsewhere()) << "A process never keeps itself out.";
    EXPECT_EQ(SettingsStore::GetInt("gold"), 49'790);

    // The store that this process moves away from is let go of.
    const Testing::TemporarySettings elsewhere;
    // The answer does not matter: the lookup makes the store turn to its new place, which must
    // happen before the next child tries the old one.
    SettingsStore::Has("gold");
    const Testing::AloneRun afterMoving = Testing::RunAlone(test, {{FirstCopysHome, home}, {FirstCopyLeft, "1"}});
    EXPECT_TRUE(afterMoving.Passed()) << afterMoving.Ending();
}

constexpr const char* KilledHolder = "SETTINGS_KILLED_HOLDER";

TEST_F(SettingsStoreTest, ACopyKilledWhileHoldingTheStoreLetsTheNextOneIn) {
    // The child takes hold of the store by asking about it and then dies by a signal that cannot
    // be caught, so no cleanup of its own can run.
    if (const char* home = std::getenv(KilledHolder)) {
        PointAt(home);
        ASSERT_FALSE(SettingsStore::HeldElsewhere());
        std::raise(SIGKILL);
    }
    const fs::path home = settings.File().parent_path().parent_path();
    // Nothing in this test has asked the store for anything before the child runs, since a parent
    // that held it would keep the child out.
    const Testing::AloneRun killed = Testing::RunAlone(
        "SettingsStoreTest.ACopyKilledWhileHoldingTheStoreLetsTheNextOneIn", {{KilledHolder, home.string()}});
    // A failed check in the child would end it in another way, so this also proves that it got as
    // far as holding the store.
    ASSERT_TRUE(WIFSIGNALED(killed.Status) && WTERMSIG(killed.Status) == SIGKILL) << killed.Ending();
    EXPECT_FALSE(SettingsStore::HeldElsewhere());
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(std::distance(fs::directory_iterator(settings.File().parent_path()), {}), 1) << "No lock file is left.";
}

} // namespace
} // namespace Quenvarrith
