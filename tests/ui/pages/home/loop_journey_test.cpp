// A new player's first session, played by taps alone, and what of it is there at the next start.
#include "battle/modes/summons.h"
#include "engine/platform/settings_store.h"
#include "support/client/battle_taps.h"
#include "support/client/frames.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "support/common/test_files.h"
#include "support/common/test_process.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* Options = "-noTutorial -noUpdateNotes";

/// What the session leaves behind.
struct Holdings {
    int PlayerXp = 0;
    int Gold = 0;
    int Training = 0;
    int SummonStones = 0;
    int MissionsCleared = 0;
    int KazeLevel = 0;
    int Scales = 0; ///< Of all owned fighters together.
    bool DailyWaiting = false;

    bool operator==(const Holdings&) const = default;

    static Holdings Now() {
        const PlayerProgress& progress = GameData::Progress();
        Holdings now{.PlayerXp = progress.PlayerXp,
                     .Gold = progress.Gold,
                     .Training = progress.Training,
                     .SummonStones = progress.SummonStones,
                     .MissionsCleared = progress.MissionsCleared,
                     .KazeLevel = GameData::Progress().For("kaze").Level,
                     .DailyWaiting = GameData::HasDailyToClaim()};
        for (const CharacterDefinition* fighter : GameData::Owned())
            now.Scales += GameData::Progress().For(fighter->Id).Scales;
        return now;
    }
};

void PrintTo(const Holdings& held, std::ostream* out) {
    *out << "xp " << held.PlayerXp << ", gold " << held.Gold << ", training " << held.Training << ", stones "
         << held.SummonStones << ", cleared " << held.MissionsCleared << ", kaze level " << held.KazeLevel
         << ", scales " << held.Scales << (held.DailyWaiting ? ", rewards waiting" : "");
}

/// Drops the last member of the offered squad and takes it back, then fights.
void PickASquad(TestClient& client) {
    const auto picked = [&] { return client.FindAll(".squad-pick-on").size(); };
    ASSERT_EQ(picked(), 5u);
    const std::string name = client.Text(client.FindAll(".squad-pick-on").back()->Find("squad-pick-name"));
    const auto tile = [&] {
        for (const ElementRef& pick : client.FindAll(".squad-pick"))
            if (client.Text(pick->Find("squad-pick-name")) == name)
                return pick;
        throw std::runtime_error("No tile for " + name);
    };
    client.Tap(tile());
    EXPECT_EQ(picked(), 4u);
    EXPECT_THAT(client.FindAll(".squad-spot-empty"), SizeIs(1));
    client.Tap(tile());
    EXPECT_EQ(picked(), 5u);
    client.Tap("#tut-fight");
}

/// Waits for either page; true for the story.
bool StoryOr(const TestClient& client, std::string_view other) {
    EXPECT_TRUE(RunUntil([&] { return client.Find(".story-card") || client.Find(other); }, 10)) << client.Text();
    return client.Find(".story-card") != nullptr;
}

/// From the campaign map: the open battle, its story if it tells one, the squad, the battle and its ending, back on
/// the map.
void WinNextBattle(TestClient& client) {
    const std::size_t cleared = client.FindAll(".node-cleared").size();
    client.Tap("#tut-node");
    client.Tap("#tut-launch");
    if (StoryOr(client, "#tut-fight"))
        client.Tap("#tut-story");
    PickASquad(client);
    ASSERT_TRUE(PlayToResult(client));
    client.Tap("CONTINUE");
    if (StoryOr(client, "#tut-node"))
        client.Tap("#tut-story");
    client.WaitFor("#tut-node");
    EXPECT_EQ(client.FindAll(".node-cleared").size(), cleared + 1);
}

void PlayTheLoop(TestClient& client) {
    client.WaitFor(".home");
    const Holdings start = Holdings::Now();
    ASSERT_EQ(start, (Holdings{.KazeLevel = 1, .DailyWaiting = true})) << "A new player.";

    client.Tap("#tut-campaign");
    client.Tap("GO");
    client.Tap("#tut-node");
    client.Tap("#tut-launch");
    const ElementRef story = client.WaitFor(".story-card");
    EXPECT_THAT(client.Text(story), HasSubstr(GameData::MainCampaign().Get(1).Title));
    client.Tap("#tut-story");
    PickASquad(client);
    ASSERT_TRUE(PlayToResult(client));
    client.Tap("CONTINUE");
    client.Tap("#tut-story"); // Its ending.
    EXPECT_EQ(GameData::Progress().MissionsCleared, 1);
    // A second win brings the player level that training needs, and the stones for a summon.
    WinNextBattle(client);
    const Holdings won = Holdings::Now();
    EXPECT_GT(won.Gold, start.Gold);
    EXPECT_GT(won.Training, start.Training);
    EXPECT_GT(won.SummonStones, start.SummonStones);

    // The prizes go on Kaze's training.
    client.Tap("#tut-home");
    client.Tap("#tut-roster");
    client.Tap("#tut-card-kaze");
    client.Tap("#tut-upgrade");
    client.Tap(".train-confirm");
    client.WaitFor(".statup-continue");
    RunFor(3); // Its sequence runs before it can be left.
    client.Tap(".statup-continue");
    EXPECT_FALSE(client.Find(".statup"));
    EXPECT_GT(GameData::Progress().For("kaze").Level, won.KazeLevel);
    EXPECT_LT(GameData::Progress().Training, won.Training);
    EXPECT_LT(GameData::Progress().Gold, won.Gold);

    client.Tap("#tut-home");
    const Holdings trained = Holdings::Now();
    client.Tap("CLAIM REWARDS");
    EXPECT_TRUE(client.Shows("Received "));
    EXPECT_TRUE(trained.DailyWaiting);
    EXPECT_FALSE(GameData::HasDailyToClaim());
    EXPECT_GT(GameData::Progress().PlayerXp, trained.PlayerXp);
    EXPECT_FALSE(client.Find("CLAIM REWARDS"));

    const Holdings claimed = Holdings::Now();
    ASSERT_GE(claimed.SummonStones, Summons::Cost);
    client.Tap("#tut-summon");
    client.Tap("#tut-summon-go");
    client.Tap(".summon-open-collect");
    EXPECT_FALSE(client.Find(".summon-open"));
    EXPECT_EQ(GameData::Progress().SummonStones, claimed.SummonStones - Summons::Cost);
    EXPECT_GT(Holdings::Now().Scales, claimed.Scales);
    client.Tap("#tut-home");
}

/// Points the device's store at a folder that outlives the client, before the game reads it.
void StoreIn(const std::filesystem::path& home) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    SettingsStore::Reload();
}

constexpr const char* HomeVariable = "LOOP_JOURNEY_HOME";

std::filesystem::path HoldingsIn(const std::filesystem::path& home) {
    return home / "holdings";
}

/// The earlier life of the offline journey, which the test runs alone: only what it stored outlives it.
void PlayAnEarlierSession(const std::filesystem::path& home) {
    TestClient client(Options, {.BeforeStart = [&] { StoreIn(home); }});
    PlayTheLoop(client);
    const Holdings held = Holdings::Now();
    std::ofstream(HoldingsIn(home)) << held.PlayerXp << ' ' << held.Gold << ' ' << held.Training << ' '
                                    << held.SummonStones << ' ' << held.MissionsCleared << ' ' << held.KazeLevel << ' '
                                    << held.Scales << ' ' << held.DailyWaiting;
}

/// Runs the earlier life in a process of its own, whose memory is gone when it ends, and gives back what the session
/// held at its end.
Holdings InAnEarlierProcess(const TemporaryFolder& home) {
    const AloneRun run = RunAlone("LoopJourney.OfflineTheSessionIsThereAtTheNextStart", {{HomeVariable, home.Path()}});
    EXPECT_TRUE(run.Passed()) << "The first session failed. " << run.Ending();
    Holdings held;
    std::ifstream(HoldingsIn(home.Path())) >> held.PlayerXp >> held.Gold >> held.Training >> held.SummonStones >>
        held.MissionsCleared >> held.KazeLevel >> held.Scales >> held.DailyWaiting;
    return held;
}

void ExpectTheHubShows(const TestClient& client, const Holdings& held) {
    client.WaitFor(".home");
    EXPECT_GT(held.MissionsCleared, 0);
    EXPECT_EQ(Holdings::Now(), held);
    EXPECT_EQ(client.Text(client.Find(".home-player-level")),
              std::to_string(GameData::Progress().PlayerLevel()) + "\n");
    EXPECT_FALSE(client.Find("CLAIM REWARDS")) << "The day's rewards stay claimed.";
}

TEST(LoopJourney, OfflineTheSessionIsThereAtTheNextStart) {
    if (const char* earlier = std::getenv(HomeVariable))
        return PlayAnEarlierSession(earlier);
    const TemporaryFolder home;
    const Holdings held = InAnEarlierProcess(home);
    TestClient client(Options, {.BeforeStart = [&] { StoreIn(home.Path()); }});
    ExpectTheHubShows(client, held);
}

TEST(LoopJourney, OnlineTheAccountKeepsTheSession) {
    const TemporaryFolder home;
    TestServer server;
    // The server lives in this process, so the earlier session plays here too; the next start forgets its progress.
    Holdings held;
    {
        TestClient client(server.Options(Options), {.BeforeStart = [&] {
                              StoreIn(home.Path());
                              server.SignInDevice();
                          }});
        PlayTheLoop(client);
        ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }, 600));
        held = Holdings::Now();
    }
    ASSERT_THAT(server.Accounts, SizeIs(1));
    EXPECT_EQ(server.Accounts.front().Progress.MissionsCleared, held.MissionsCleared);
    EXPECT_EQ(server.Accounts.front().Progress.SummonStones, held.SummonStones);
    GameData::Progress().CopyFrom(PlayerProgress::NewGame(GameData::Roster()));

    TestClient client(server.Options(Options), {.BeforeStart = [&] { StoreIn(home.Path()); }});
    ExpectTheHubShows(client, held);
    EXPECT_THAT(server.Accounts, SizeIs(1)) << "The same account, not a new guest.";
}

} // namespace
} // namespace Quenvarrith::Testing
