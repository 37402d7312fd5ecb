// Pages that show what an old version or the server left in a list of any length: they open at once, draw a bounded
// part, and touch the disk and the server no more than a short list would.
#include "battle/progress/actions.h"
#include "battle/support/json.h"
#include "engine/platform/settings_store.h"
#include "support/client/sample_collection.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>

namespace Quenvarrith::Testing {
namespace {

using testing::ElementsAreArray;
using testing::SizeIs;

/// Counts the whole writes of the settings file. Each makes a temporary file of a name of its own, which the kernel
/// cannot fold into one event with the next, as it may fold two renames over the same file.
class SettingsWrites {
public:
    explicit SettingsWrites(const std::filesystem::path& file)
        : prefix(file.filename().string() + "."), watch(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watch, file.parent_path().c_str(), IN_CREATE);
    }
    SettingsWrites(const SettingsWrites&) = delete;
    ~SettingsWrites() { close(watch); }

    int Count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                count += event->len > 0 && std::string_view(event->name).starts_with(prefix);
                at += sizeof(inotify_event) + event->len;
            }
        return count;
    }

private:
    std::string prefix;
    int watch;
    int count = 0;
};

const FighterIds Kept = {"kaze", "lumae"};

/// Every released fighter but the two of the kept team, so that no pair of them is that team.
FighterIds Others() {
    FighterIds others;
    for (const CharacterDefinition* fighter : GameData::Released())
        if (fighter->Id != Kept[0] && fighter->Id != Kept[1])
            others.push_back(fighter->Id);
    return others;
}

/// Pairs of other fighters, each new among the first few.
FighterIds Pair(int index) {
    const FighterIds others = Others();
    const std::size_t first = index % (others.size() - 1);
    return {others[first], others[first + 1]};
}

/// Per four teams: the kept one in another order, one with a fighter nobody owns, a new pair, and that pair again
/// in another order.
std::string OldTeams(int count) {
    std::string teams;
    for (int i = 0; i < count; ++i) {
        const FighterIds pair = Pair(i / 4);
        const std::string team = i % 4 == 0   ? "lumae,kaze"
                                 : i % 4 == 1 ? "kaze,nobody"
                                 : i % 4 == 2 ? pair[0] + "," + pair[1]
                                              : pair[1] + "," + pair[0];
        teams += team + ";";
    }
    return teams;
}

/// The kept team, then as many of the new pairs as there is room for.
std::vector<FighterIds> TeamsAfterTheMove() {
    std::vector<FighterIds> teams = {Kept};
    for (int i = 0; std::ssize(teams) < PlayerProgress::MaxSavedTeams; ++i)
        teams.push_back(Pair(i));
    return teams;
}

void OwnEveryone(PlayerProgress& progress) {
    progress.TutorialStep = PlayerProgress::TutorialDone;
    for (const CharacterDefinition* fighter : GameData::Released())
        progress.For(fighter->Id).Unlocked = true;
    progress.SavedTeams = {Kept};
}

nlohmann::json StoredOnDisk(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

std::vector<FighterIds> TeamsIn(const nlohmann::json& settings) {
    return PlayerProgress::TryParse(settings.at("progress").get<std::string>(), GameData::Content())->SavedTeams;
}

int SaveTeamPosts(const TestServer& server) {
    const std::vector<std::string> bodies = server.BodiesAt("/api/action");
    return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [](const std::string& body) {
        return body.find(Actions::SaveTeam) != std::string::npos;
    }));
}

TEST(LongLists, OldTeamsMoveWithOneSaveAndNoMoreThanTheRoomLeft) {
    const int moved = PlayerProgress::MaxSavedTeams - 1;
    for (const int count : {1'000, 100'000}) {
        SCOPED_TRACE(count);
        TestClient client("-startScreen team", {.BeforeStart = [count] {
                              PlayerProgress progress = PlayerProgress::NewGame(GameData::Roster());
                              OwnEveryone(progress);
                              SettingsStore::SetString("progress", progress.ToJson());
                              SettingsStore::SetString("saved-teams", OldTeams(count));
                              SettingsStore::Save();
                          }});
        SettingsWrites writes(client.Settings.File());
        client.Tap("TEAMS");
        EXPECT_THAT(client.FindAll(".squad-saved-name"), SizeIs(PlayerProgress::MaxSavedTeams));
        EXPECT_THAT(GameData::Progress().SavedTeams, ElementsAreArray(TeamsAfterTheMove()));
        EXPECT_EQ(writes.Count(), 2) << "One to forget the old list, one for the progress that holds the " << moved;

        const nlohmann::json onDisk = StoredOnDisk(client.Settings.File());
        EXPECT_FALSE(onDisk.contains("saved-teams"));
        EXPECT_THAT(TeamsIn(onDisk), ElementsAreArray(TeamsAfterTheMove()));
        EXPECT_THAT(client.Log, testing::HasSubstr(fmt::format("Moved {} of the {} teams", moved, count)));
    }
}

TEST(LongLists, OldTeamsOnlineArePostedOnlyForTheRoomLeft) {
    for (const int count : {1'000, 100'000}) {
        SCOPED_TRACE(count);
        TestServer server;
        ServerAccount* account = nullptr;
        TestClient client(server.Options("-startScreen team"), {.BeforeStart = [&] {
                              server.SigningIn(account,
                                               [](ServerAccount& signedIn) { OwnEveryone(signedIn.Progress); })();
                              SettingsStore::SetString("saved-teams", OldTeams(count));
                              SettingsStore::Save();
                          }});
        client.Tap("TEAMS");
        EXPECT_THAT(client.FindAll(".squad-saved-name"), SizeIs(PlayerProgress::MaxSavedTeams));
        ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
        EXPECT_EQ(SaveTeamPosts(server), PlayerProgress::MaxSavedTeams - 1);
        EXPECT_THAT(account->Progress.SavedTeams, ElementsAreArray(TeamsAfterTheMove()));
        EXPECT_FALSE(StoredOnDisk(client.Settings.File()).contains("saved-teams"));
    }
}

} // namespace
} // namespace Quenvarrith::Testing
