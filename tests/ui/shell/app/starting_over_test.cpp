// A player who has played some way in and starts over, by resetting the progress or by signing out and coming back
// as another account, finds the client as a fresh start finds it, but for the device's settings and their choices.
// The fresh start is looked at in a process of its own.
#include "engine/platform/settings_store.h"
#include "support/client/frames.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "support/common/test_files.h"
#include "support/common/test_process.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/guide_taps.h"
#include "ui/shell/services/arena_feed.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/store_feed.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string Options = "-noUpdateNotes";

/// What the player finds on a round of pages, and what the client holds behind them.
struct Found {
    std::map<std::string, std::string> Pages;
    std::string Progress;
    bool ArenaKnown = false;
    bool StoreKnown = false;
    std::size_t ChatMessages = 0;
    std::vector<std::string> Stored;

    bool operator==(const Found&) const = default;
};

nlohmann::json ToJson(const Found& found) {
    return {{"pages", found.Pages},           {"progress", found.Progress},         {"arenaKnown", found.ArenaKnown},
            {"storeKnown", found.StoreKnown}, {"chatMessages", found.ChatMessages}, {"stored", found.Stored}};
}

Found FromJson(const nlohmann::json& json) {
    return {.Pages = json.at("pages").get<std::map<std::string, std::string>>(),
            .Progress = json.at("progress").get<std::string>(),
            .ArenaKnown = json.at("arenaKnown").get<bool>(),
            .StoreKnown = json.at("storeKnown").get<bool>(),
            .ChatMessages = json.at("chatMessages").get<std::size_t>(),
            .Stored = json.at("stored").get<std::vector<std::string>>()};
}

void PrintTo(const Found& found, std::ostream* out) {
    for (const auto& [page, text] : found.Pages)
        *out << "\n== " << page << "\n" << text;
    *out << "\n== progress " << found.Progress << "\narena known " << found.ArenaKnown << ", store known "
         << found.StoreKnown << ", chat messages " << found.ChatMessages << "\nstored:";
    for (const std::string& key : found.Stored)
        *out << " " << key;
}

/// What the device stores beside its settings, the account's token and the saved progress, which is looked at in
/// memory.
std::vector<std::string> StoredKeys(const TestClient& client) {
    const std::set<std::string> kept = {"musicVolume", "soundVolume", "battleSpeed",
                                        "chatOn",      "fullScreen",  std::string(ServerLink::TokenKey),
                                        "progress"};
    std::vector<std::string> keys;
    if (!std::filesystem::exists(client.Settings.File()))
        return keys;
    const nlohmann::json stored = nlohmann::json::parse(ReadFile(client.Settings.File()));
    for (const auto& [key, value] : stored.items())
        if (!kept.contains(key))
            keys.push_back(key);
    return keys;
}

/// The progress brought up to the clock, without the moments at which energy was last counted, which differ by the
/// frames that a reset takes.
std::string ProgressNow() {
    GameData::Tick();
    nlohmann::json progress = nlohmann::json::parse(GameData::Progress().ToJson());
    progress.erase("EnergyCounted");
    progress.erase("RaidEnergyCounted");
    return progress.dump();
}

/// Looks at each page at the same moment of the game's clock, so that two looks can be told apart only by what the
/// client holds. The arena and the store are what the client knew before it showed them. The shop is left out, since
/// its stock is drawn by chance.
Found Look(TestClient& client) {
    TestDevice::SetClock(TestDevice::StartTime());
    Found found{.Progress = ProgressNow(),
                .ArenaKnown = ArenaFeed::Last().has_value(),
                .StoreKnown = StoreFeed::Status().has_value(),
                .ChatMessages = ChatFeed::Messages().size(),
                .Stored = StoredKeys(client)};
    GameApp& app = client.App();
    const std::vector<std::pair<std::string, std::function<void()>>> round = {
        {"home", [&] { app.ShowHome(); }},         {"daily", [&] { app.ShowDaily(); }},
        {"campaign", [&] { app.ShowCampaign(); }}, {"achievements", [&] { app.ShowAchievements(); }},
        {"home again", [&] { app.ShowHome(); }},
    };
    for (const auto& [name, show] : round) {
        show();
        client.Settle();
        found.Pages[name] = client.Text();
    }
    return found;
}

/// Names the file into which this program, started again for one test, writes what a fresh start finds.
constexpr const char* FreshLookVariable = "QUENVARRITH_FRESH_LOOK";

/// In the program started again, takes the fresh start's look and writes it down; elsewhere does nothing. True when
/// it took the look, and the test has nothing more to do.
bool TookTheFreshLook(const std::function<Found()>& look) {
    const char* file = std::getenv(FreshLookVariable);
    if (!file)
        return false;
    std::ofstream(file) << ToJson(look()).dump();
    return true;
}

/// What a fresh start finds, looked at by this program started again for this test alone. Its process holds no
/// client state from before, so that a piece left behind by the played client, which would leak into a fresh client
/// in this process too, shows.
Found LookInAFreshProcess() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const TemporaryFolder folder;
    const std::filesystem::path look = folder.Path() / "look.json";
    const AloneRun run =
        RunAlone(fmt::format("{}.{}", test.test_suite_name(), test.name()), {{FreshLookVariable, look.string()}});
    if (!run.Passed() || !std::filesystem::exists(look)) {
        ADD_FAILURE() << "The fresh start failed. " << run.Ending();
        return {};
    }
    return FromJson(nlohmann::json::parse(ReadFile(look)));
}

/// Some way into the game: the guide's opening begun, a few actions, and the pages that keep something of a visit.
void PlaySomeWayIn(TestClient& client) {
    HearOut(client);
    client.WaitFor(".battle-hud");
    GameApp& app = client.App();
    app.ShowHome();
    ASSERT_TRUE(GameData::ClaimLogin());
    GameData::Progress().MissionsCleared = 12;
    ASSERT_TRUE(GameData::ClaimEnergyGift());
    app.ShowArena();
    client.Settle();
    app.ShowShop();
    client.Settle();
    app.ShowRoster();
    client.Tap("EMBER");
    app.ShowPractice();
    client.Tap("+10");
}

/// The player's choices outlive the progress and the account.
void ExpectTheChoicesKept(TestClient& client) {
    client.App().ShowRoster();
    EXPECT_TRUE(client.Find("EMBER")->HasClass("chip-on"));
    client.App().ShowPractice();
    EXPECT_EQ(client.Text(client.Find(".practice-level")), "40\n");
}

void ResetTheProgress(TestClient& client) {
    TestDevice::SetClock(TestDevice::StartTime());
    client.App().ShowSettings();
    client.Tap("RESET PROGRESS");
    client.Tap("ERASE EVERYTHING");
}

TEST(StartingOver, AResetProgressLeavesTheClientAsAFreshStartFindsIt) {
    if (TookTheFreshLook([] {
            TestClient fresh(Options);
            return Look(fresh);
        }))
        return;
    Found afterReset;
    {
        TestClient client(Options);
        PlaySomeWayIn(client);
        ResetTheProgress(client);
        afterReset = Look(client);
        ExpectTheChoicesKept(client);
    }
    const Found atStart = LookInAFreshProcess();
    EXPECT_EQ(afterReset, atStart);
    ASSERT_TRUE(atStart.Pages.contains("home"));
    EXPECT_THAT(atStart.Pages.at("home"), HasSubstr(UiText::TutorialOpening.front())) << "The guide starts again.";
}

void ReturnsWithEmail(TestServer& server) {
    ServerAccount& account = server.SignInDevice();
    account.Email = "kai@example.com";
    account.Chat.MinLevel = 1;
    account.Chat.Name = "Kai";
    account.Progress.Gold = 98765;
    server.Say("Ann", "hello");
}

/// A new player's way in: the terms, then a guest account.
void PlayAsGuest(TestClient& client) {
    client.WaitFor("WELCOME, FIGHTER");
    client.Tap(".welcome-tick");
    client.Tap("PLAY AS GUEST");
    client.WaitFor(".home");
}

TEST(StartingOver, SigningOutAndComingBackAsAGuestLeavesTheClientAsAFreshStartFindsIt) {
    if (TookTheFreshLook([] {
            TestServer server;
            server.Say("Ann", "hello");
            TestClient fresh(server.Options(Options));
            PlayAsGuest(fresh);
            return Look(fresh);
        }))
        return;
    Found afterSignOut;
    {
        TestServer server;
        TestClient client(server.Options(Options), {.BeforeStart = [&] { ReturnsWithEmail(server); }});
        client.WaitFor(".home");
        PlaySomeWayIn(client);
        ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }, 60));
        ASSERT_TRUE(StoreFeed::Status() && ArenaFeed::Last() && !ChatFeed::Messages().empty()) << "Played online.";

        client.App().ShowSettings();
        // The chat's answer redraws the rows, and a tap must not fall between them.
        client.Settle();
        client.Tap("SIGN OUT");
        client.Tap("SIGN OUT");
        PlayAsGuest(client);
        afterSignOut = Look(client);
        EXPECT_THAT(afterSignOut.Progress, Not(HasSubstr("98765")));
        ExpectTheChoicesKept(client);
    }
    EXPECT_EQ(afterSignOut, LookInAFreshProcess());
}

} // namespace
} // namespace Quenvarrith::Testing
