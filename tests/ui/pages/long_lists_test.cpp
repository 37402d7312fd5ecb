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
    // Must be made after the setup's own saves, since the kernel queues only what happens once the
    // watch is set. Without IN_NONBLOCK the read in Count would hang as soon as the queue ran dry.
    explicit SettingsWrites(const std::filesystem::path& file)
        : prefix(file.filename().string() + "."), watch(inotify_init1(IN_NONBLOCK)) {
        // Watches the folder, because the temporary files appear beside the settings file. Other
        // files created there raise events too, so Count filters by name.
        inotify_add_watch(watch, file.parent_path().c_str(), IN_CREATE);
    }
    // A copy would close the same descriptor a second time.
    SettingsWrites(const SettingsWrites&) = delete;
    ~SettingsWrites() { close(watch); }

    // Drains the events queued so far and returns the total since construction, not since the last
    // call. With nothing left to read, read gives -1 and the loop ends.
    int Count() {
        // Events are read in place through a cast, so the buffer needs the alignment of
        // inotify_event.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The name is padded with zero bytes, so the view ends at the first of them rather
                // than at len. An event without a name has len 0 and is not looked at. The dot in
                // the prefix keeps the settings file itself out of the count.
                count += event->len > 0 && std::string_view(event->name).starts_with(prefix);
                // Events vary in size: len covers the name with its padding, so header plus len
                // lands on the next event.
                at += sizeof(inotify_event) + event->len;
            }
        return count;
    }

private:
    std::string prefix;
    int watch;
    int count = 0;
};

// The order matters to the tests: the progress holds kaze first, while the old list names lumae
// first, and the two must count as one team.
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
    // The remainder stops one short of the last fighter so that first + 1 stays in range. With 10
    // others, index 8 gives the last pair, 8 and 9, and index 9 starts over at 0 and 1. It needs
    // at least two others.
    const std::size_t first = index % (others.size() - 1);
    return {others[first], others[first + 1]};
}

/// Per four teams: the kept one in another order, one with a fighter nobody owns, a new pair, and that pair again
/// in another order.
std::string OldTeams(int count) {
    std::string teams;
    for (int i = 0; i < count; ++i) {
        // Four entries in a row share a pair, so entries 2 and 3 use pair 0, entries 6 and 7 use
        // pair 1, and only one entry in four is a team worth moving.
        const FighterIds pair = Pair(i / 4);
        const std::string team = i % 4 == 0   ? "lumae,kaze"
                                 : i % 4 == 1 ? "kaze,nobody"
                                 : i % 4 == 2 ? pair[0] + "," + pair[1]
                                              : pair[1] + "," + pair[0];
        // Each team ends in a semicolon, the last one too: two entries give
        // "lumae,kaze;kaze,nobody;".
        teams += team + ";";
    }
    return teams;
}

/// The kept team, then as many of the new pairs as there is room for.
std::vector<FighterIds> TeamsAfterTheMove() {
    std::vector<FighterIds> teams = {Kept};
    // The list's own size ends the loop, so i runs from 0 to MaxSavedTeams - 2, in the order in
    // which OldTeams first names the pairs.
    for (int i = 0; std::ssize(teams) < PlayerProgress::MaxSavedTeams; ++i)
        teams.push_back(Pair(i));
    return teams;
}

// Unlocks the whole roster, so that the fighter named "nobody" is the only one in the old teams
// that the player lacks. The one saved team leaves MaxSavedTeams - 1 places free.
void OwnEveryone(PlayerProgress& progress) {
    progress.TutorialStep = PlayerProgress::TutorialDone;
    for (const CharacterDefinition* fighter : GameData::Released())
        progress.For(fighter->Id).Unlocked = true;
    progress.SavedTeams = {Kept};
}

// Reads the file afresh, so a check sees what was truly saved and not what the client holds in
// memory. A missing or broken file makes parse throw, which fails the test.
nlohmann::json StoredOnDisk(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The progress is a JSON text stored as a string inside the settings JSON, so it is parsed a
// second time here.
std::vector<FighterIds> TeamsIn(const nlohmann::json& settings) {
    return PlayerProgress::TryParse(settings.at("progress").get<std::string>(), GameData::Content())->SavedTeams;
}

int SaveTeamPosts(const TestServer& server) {
    const std::vector<std::string> bodies = server.BodiesAt("/api/action");
    // Counts the posts that name the save-team action, as the path may carry other actions as
    // well.
    return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [](const std::string& body) {
        return body.find(Actions::SaveTeam) != std::string::npos;
    }));
}

TEST(LongLists, OldTeamsMoveWithOneSaveAndNoMoreThanTheRoomLeft) {
    // The kept team already fills one place.
    const int moved = PlayerProgress::MaxSavedTeams - 1;
    // Both lengths must meet the same expectations, which shows that the work does not grow with
    // the list.
    for (const int count : {1'000, 100'000}) {
        SCOPED_TRACE(count);
        TestClient client("-startScreen team", {.BeforeStart = [count] {
                              PlayerProgress progress = PlayerProgress::NewGame(GameData::Roster());
                              OwnEveryone(progress);
                              SettingsStore::SetString("progress", progress.ToJson());
                              SettingsStore::SetString("saved-teams", OldTeams(count));
                              SettingsStore::Save();
                          }});
        // Made once the client is up, so the save in BeforeStart is not counted, and before the
        // tap that moves the teams.
        SettingsWrites writes(client.Settings.File());
        client.Tap("TEAMS");
        EXPECT_THAT(client.FindAll(".squad-saved-name"), SizeIs(PlayerProgress::MaxSavedTeams));
        EXPECT_THAT(GameData::Progress().SavedTeams, ElementsAreArray(TeamsAfterTheMove()));
        EXPECT_EQ(writes.Count(), 2) << "One to forget the old list, one for the progress that holds the " << moved;

        // The two writes must leave both halves of the move on disk: the old key gone and the
        // teams inside the progress.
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
        // SigningIn fills this in while the client starts, so it is null until then.
        ServerAccount* account = nullptr;
        TestClient client(server.Options("-startScreen team"), {.BeforeStart = [&] {
                              // SigningIn returns a function. It is called on the spot here
                              // because the old teams have to be stored in the same BeforeStart.
                              server.SigningIn(account,
                                               [](ServerAccount& signedIn) { OwnEveryone(signedIn.Progress); })();
                              SettingsStore::SetString("saved-teams", OldTeams(count));
                              SettingsStore::Save();
                          }});
        client.Tap("TEAMS");
        EXPECT_THAT(client.FindAll(".squad-saved-name"), SizeIs(PlayerProgress::MaxSavedTeams));
        // The page shows the teams before the server need have answered, so the posts are counted
        // only once the link is idle.
        ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
        // One post for each free place, whether the old list held a thousand teams or a hundred
        // thousand.
        EXPECT_EQ(SaveTeamPosts(server), PlayerProgress::MaxSavedTeams - 1);
        EXPECT_THAT(account->Progress.SavedTeams, ElementsAreArray(TeamsAfterTheMove()));
        EXPECT_FALSE(StoredOnDisk(client.Settings.File()).contains("saved-teams"));
    }
}

constexpr int LongList = 100'000;

// Plays a server whose answers are far longer than the page should draw. Each test fills in the
// account inside BeforeStart, then builds the client. The client is declared last, so it is
// destroyed before the server it talks to.
class LongArenaListsTest : public testing::Test {
protected:
    /// The server's next answer at this path.
    template <class Record>
    void Answer(const std::string& path, const Record& answer) {
        // FailNext sends whatever answer it is given, so a status of 200 turns it into a way to
        // plant a good one.
        server.FailNext(path, {200, Json::ToText(answer)});
    }

    ArenaFeed::State LongLog() const {
        // Reads the account, so it may only be called once the device has signed in.
        ArenaFeed::State state{
            .Ok = true, .Rank = 7, .Players = 101, .Progress = account->Progress.ToJson(), .Now = server.Now().Ticks};
        // The entries differ only in their number, which lets a test tell which ones were drawn.
        for (int i = 0; i < LongList; ++i)
            state.Log.push_back({.Attacker = "Attacker " + std::to_string(i), .Rank = 7, .At = server.Now().Ticks});
        return state;
    }

    TestServer server;
    ServerAccount* account = nullptr;
    std::optional<TestClient> client;
};

TEST_F(LongArenaListsTest, TheDefenseLogDrawsWhatTheLadderKeeps) {
    client.emplace(server.Options("-startScreen arena"), ClientSetup{.BeforeStart = [this] {
                       account = &server.SignInDevice();
                       OwnEveryone(account->Progress);
                       // Planted before the client starts, because the arena is the start screen
                       // and asks for its state as it opens.
                       Answer("/api/arena", LongLog());
                   }});
    client->WaitFor(".arena-log-line");
    const std::vector<ElementRef> lines = client->FindAll(".arena-log-line");
    ASSERT_EQ(lines.size(), Arena::LogLength);
    // The space after the number matters: without it "Attacker 19" would also match entry 190.
    EXPECT_THAT(client->Text(lines.front()), testing::StartsWith("Attacker 0 "));
    EXPECT_THAT(client->Text(lines.back()), testing::StartsWith("Attacker 19 "));
    EXPECT_THAT(client->Log, testing::HasSubstr("newest 20 of its 100000 entries"));
}

// Even ranks are computers and odd ranks are players, so the PLAYERS filter should leave exactly
// the odd ones.
ArenaFeed::Card Row(int rank, int you) {
    return {.Rank = rank,
            .Name = "Holder " + std::to_string(rank),
            .Computer = rank % 2 == 0,
            .Power = 1000,
            .Squad = {{.Id = "kaze", .Level = 60, .Stars = 5, .Power = 500}},
            .You = rank == you};
}

/// A number as the page writes it, with thousands separators.
int NumberIn(std::string text) {
    // stoi stops at the first character that is no digit, so "50,001" would read as 50 with its
    // comma left in.
    std::erase(text, ',');
    return std::stoi(text);
}

/// The ranks of the rows drawn, and 0 for each gap row.
std::vector<int> RanksDrawn(const TestClient& client) {
    std::vector<int> ranks;
    // Takes the direct children in page order. A child that is neither a gap nor a row with a rank
    // number is passed over.
    for (const ElementRef& item : client.Find(".arena-ranks-list")->Find("scroll-content")->Children())
        if (item->HasClass("arena-ranks-gap"))
            ranks.push_back(0);
        else if (const ElementRef number = item->Find("arena-rank-number"))
            ranks.push_back(NumberIn(client.Text(number)));
    return ranks;
}

// Both ends are included: Ranks(1, 199, 2) gives 1, 3 and so on to 199, a hundred ranks.
std::vector<int> Ranks(int from, int to, int step = 1) {
    std::vector<int> ranks;
    for (int rank = from; rank <= to; rank += step)
        ranks.push_back(rank);
    return ranks;
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> joined;
    for (const std::vector<int>& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

TEST_F(LongArenaListsTest, TheRankingsDrawTheTopAndThePlacesAroundThePlayer) {
    client.emplace(server.Options("-startScreen arena"), ClientSetup{.BeforeStart = [this] {
                       account = &server.SignInDevice();
                       OwnEveryone(account->Progress);
                   }});
    client->WaitFor(".arena-fight");
    // Odd, so the player's own row survives the PLAYERS filter, and far enough down that the rows
    // around it do not meet the top hundred.
    const int you = 50'001;
    ArenaFeed::Rankings table{.Rank = you, .Players = LongList};
    for (int rank = 1; rank <= LongList; ++rank)
        table.Rows.push_back(Row(rank, you));
    Answer("/api/arena/ranks", table);
    client->Tap("RANKINGS");
    client->WaitFor(".arena-rank-you");
    EXPECT_EQ(RanksDrawn(*client), Joined({Ranks(1, 100), {0}, Ranks(you - 20, you + 20)}));
    // 100 rows at the top and 20 + 1 + 20 around the player make 141; the gap row is not counted.
    EXPECT_THAT(client->Log, testing::HasSubstr("draw 141 of their 100000 rows"));

    client->Tap("PLAYERS");
    // The filter works on the whole table and not on the 141 rows drawn before: the first hundred
    // players reach down to rank 199, and twenty players either side of the player span 40 ranks
    // each way. No gap row is expected here.
    EXPECT_EQ(RanksDrawn(*client), Joined({Ranks(1, 199, 2), Ranks(you - 40, you + 40, 2)}));
}

} // namespace
} // namespace Quenvarrith::Testing
