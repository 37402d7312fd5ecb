/*
 * Starts a client through the -startScreen launch option and checks where it lands. One suite
 * pairs option strings with a query for what the page shows, on the test progress. The other
 * crosses page names with players whose saves point outside the content and with bad option
 * values, and asks for some page or a battle, or for the hub where the player lists the page. Its
 * cases are described by Trial, prepared by Setup before the client starts and judged by Try.
 */
#include "battle/content/challenges.h"
#include "battle/content/raids.h"
#include "battle/progress/player_progress.h"
#include "engine/platform/device.h"
#include "engine/platform/settings_store.h"
#include "support/client/test_client.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/test_progress.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

namespace Quenvarrith::Testing {
namespace {

struct Start {
    // Becomes part of the test's name in gtest, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* Name;
    const char* Options;
    /// A query for what only that page shows.
    const char* Expected;
};

// The mission, raid, arena, blitz and challenge battles share this query, so it tells a battle
// from a page but not one battle from another.
constexpr const char* Battle = "#tut-auto";
constexpr const char* Picker = "#tut-fight";

constexpr Start Starts[] = {
    {"home", "home", ".home"},
    {"summon", "summon", "#tut-summon-go"},
    {"roster", "roster", "#tut-card-kaze"},
    {"events", "events", "EVENTS"},
    {"campaigns", "campaigns", "#tut-campaign-go"},
    {"campaign", "campaign -campaign nowhere -mission 7", "#tut-launch"},
    {"raids", "raids", "RAIDS"},
    {"raidMap", "raidMap", "#tut-raid-node"},
    {"raidMapOfNoRaid", "raidMap -raid 99", "RAIDS"},
    {"raidTeam", "raidTeam", Picker},
    {"raidTeamWithoutARun", "raidTeam -raidsCleared 1", "RAIDS"},
    {"raidBattle", "raidBattle", Battle},
    {"arena", "arena", ".arena-screen"},
    {"arenaTeam", "arenaTeam", Picker},
    {"arenaBattle", "arenaBattle", Battle},
    {"arenaBattleRefused", "arenaBattle -testLimitsUsed", ".arena-screen"},
    {"defense", "defense", Picker},
    {"settings", "settings", "SETTINGS"},
    {"achievements", "achievements", "ACHIEVEMENTS"},
    {"ending", "ending", "CONTINUE"},
    {"story", "story -mission 99", "CHOOSE YOUR SQUAD"},
    {"character", "character -character lumae", "LUMAE"},
    {"blitz", "blitz", ".blitz"},
    {"blitzShop", "blitzShop", ".overlay"},
    {"blitzTeam", "blitzTeam", Picker},
    {"blitzBattle", "blitzBattle", Battle},
    {"practice", "practice", "PRACTICE RING"},
    {"team", "team", Picker},
    {"battle", "battle -testTeam sable,nobody", Battle},
    {"shop", "shop", "SHOP"},
    {"challenges", "challenges", "CHALLENGES"},
    {"challengeTiers", "challengeTiers -challenge 99 -tier 2", "THE GILDED HALL"},
    {"challengeBattle", "challengeBattle -testLimitsUsed", Battle},
    {"daily", "daily", "#tut-login-claim"},
    {"event", "event", ".event-rule-row"},
    {"eventPastTheLast", "event -event 99", ".milestone-ways"},
    {"unknown", "nowhere", "#tut-login-claim"},
};

class StartScreen : public testing::TestWithParam<Start> {};

TEST_P(StartScreen, LeadsWhereItSays) {
    const TestClient client(std::string("-testProgress -noUpdateNotes -startScreen ") + GetParam().Options);
    EXPECT_TRUE(client.Find(GetParam().Expected)) << client.Text();
}

INSTANTIATE_TEST_SUITE_P(, StartScreen, testing::ValuesIn(Starts), [](const auto& start) { return start.param.Name; });

/// A player as the start finds them. A save is the test progress altered and stored, or where held, stored as it is and
/// altered once read, as a server's copy could bring it past the repair.
struct Player {
    // Only describes the trial in failure messages, so unlike a start's name it may hold spaces.
    const char* Name;
    const char* Options = "";
    std::function<void(PlayerProgress&)> Save = nullptr;
    /// The start pages that have nothing to show this player.
    std::vector<std::string_view> NothingFor = {};
};

const std::vector<std::string_view> NoRaidStage = {"raidBattle"};

// Raids, tiers and missions count from 1, so the count plus 1 is past the last. Stages count from
// 0, so StageCount() itself is: with 5 stages, 0 to 4 exist and 5 does not.
const Player Players[] = {
    {"a new player", "", nullptr, NoRaidStage},
    {"the test progress", "-testProgress"},
    {"a raid run of no raid", "", [](PlayerProgress& p) { p.Run.Raid = 0; }, NoRaidStage},
    {"a raid run before the first raid", "", [](PlayerProgress& p) { p.Run.Raid = -1; }, NoRaidStage},
    {"a raid run past the last raid", "", [](PlayerProgress& p) { p.Run.Raid = GameData::Raids().Count() + 1; },
     NoRaidStage},
    {"a raid run of raid INT_MAX", "", [](PlayerProgress& p) { p.Run.Raid = INT_MAX; }, NoRaidStage},
    {"a raid run past its boss", "",
     [](PlayerProgress& p) { p.Run.Stage = GameData::Raids().Get(p.Run.Raid).StageCount(); }, NoRaidStage},
    {"a raid run before its first stage", "", [](PlayerProgress& p) { p.Run.Stage = -1; }, NoRaidStage},
    {"a challenge under way past its last tier", "",
     [](PlayerProgress& p) {
         // The key must name a challenge that the content holds, since the next line follows what
         // Find gives for it to count the tiers.
         p.ChallengeUnderway = "training";
         p.ChallengeTierUnderway = GameData::Challenges().Find("training")->TierCount() + 1;
     }},
    {"a challenge under way that does not exist", "",
     [](PlayerProgress& p) {
         p.ChallengeUnderway = "nowhere";
         p.ChallengeTierUnderway = 1;
     }},
    {"an event under way past its last tier", "",
     [](PlayerProgress& p) {
         // Takes the id of an event that is on, so that only the tier is out of range. At least
         // one event must be on when the save is altered.
         p.EventUnderway = GameData::EventsOn().front().Id;
         p.EventTierUnderway = INT_MAX;
     }},
    {"an event under way that does not exist", "",
     [](PlayerProgress& p) {
         p.EventUnderway = "nowhere@2026-11-16";
         p.EventTierUnderway = 1;
     }},
    {"a mission under way past the last", "",
     [](PlayerProgress& p) { p.MissionUnderway = GameData::MainCampaign().AllCount() + 1; }},
    {"a mission under way before the first", "", [](PlayerProgress& p) { p.MissionUnderway = -1; }},
};

struct StartName {
    const char* Name;
    /// The launch options that it reads.
    std::vector<std::string> Reads = {};
};

// A name serves as the launch value, as the test's name and as what NothingFor is compared with,
// so a changed name must change there too.
const StartName StartNames[] = {
    {"home"},
    {"roster"},
    {"character", {"character"}},
    {"summon"},
    {"daily"},
    {"achievements"},
    {"shop"},
    {"settings"},
    {"practice"},
    {"campaigns"},
    {"campaign", {"mission"}},
    {"story", {"mission"}},
    {"ending", {"mission"}},
    {"team", {"mission"}},
    {"battle", {"mission"}},
    {"raids"},
    {"raidMap", {"raid"}},
    {"raidTeam"},
    {"raidBattle", {"raid"}},
    {"arena"},
    {"defense"},
    {"arenaTeam"},
    {"arenaBattle"},
    {"blitz"},
    {"blitzShop"},
    {"blitzTeam"},
    {"blitzBattle"},
    {"challenges"},
    {"challengeTiers", {"challenge", "tier"}},
    {"challengeBattle", {"challenge"}},
    {"events"},
    {"event", {"event"}},
    {"nowhere"},
};

// gtest finds this by the argument's type and prints the name in place of the struct's raw bytes.
void PrintTo(const StartName& start, std::ostream* out) {
    *out << start.Name;
}

/// One more than the content holds of what the option names: the numbers count from 1, the open challenges from 0.
std::string OnePast(std::string_view option) {
    // The table below is built whole on each call, so at least one challenge must be open, even
    // when the option asked for is "mission".
    const std::vector<const DailyChallenge*> open =
        GameData::Challenges().OpenOn(PlayerProgress::Day(GameClock::Now()));
    const std::map<std::string_view, std::size_t> counts = {
        {"character", GameData::Roster().Characters.size() + 1},
        {"mission", GameData::MainCampaign().AllCount() + 1},
        {"raid", GameData::Raids().Count() + 1},
        {"challenge", open.size()},
        {"tier", open.front()->TierCount() + 1},
        {"event", GameData::EventsOn().size() + 1},
    };
    // Throws for an option without a row in the table, so a name added to a start's Reads needs
    // one there. With 3 challenges open the answer for "challenge" is "3", as 0 to 2 are taken.
    return std::to_string(counts.at(option));
}

struct Trial {
    const StartName& Start;
    const Player& Who;
    bool Held;
    /// A launch option and its value, where one is given.
    std::optional<std::pair<std::string, std::string>> Option;

    // Gives, for instance, "raidBattle for a raid run past its boss, held". An option's value is
    // quoted so that an empty one can be seen.
    std::string Describe() const {
        const char* kept = !Who.Save ? "" : Held ? ", held" : ", saved";
        const std::string given = Option ? fmt::format(", -{} \"{}\"", Option->first, Option->second) : "";
        return fmt::format("{} for {}{}{}", Start.Name, Who.Name, kept, given);
    }
};

// The callback keeps a reference to the trial, which must live until the client has started.
ClientSetup Setup(const Trial& trial) {
    return {.BeforeStart = [&trial] {
        if (trial.Option) {
            // Added here, since the test's command line cannot hold an empty value.
            Device::Identity device = Device::Current();
            device.Arguments.insert(device.Arguments.end(), {"-" + trial.Option->first, trial.Option->second});
            Device::Identify(std::move(device));
            LaunchOptions::Reset();
        }
        if (!trial.Who.Save)
            return;
        PlayerProgress progress = TestProgress::Make(GameData::Content());
        if (!trial.Held)
            trial.Who.Save(progress);
        // A held alteration comes after this line, so the stored text keeps the plain test
        // progress and only the progress in memory goes out of range. A saved one is already in
        // the text, and the client meets it on loading.
        SettingsStore::SetString("progress", progress.ToJson());
        if (trial.Held)
            trial.Who.Save(GameData::Progress());
    }};
}

void Try(const Trial& trial) {
    SCOPED_TRACE(trial.Describe());
    // An exception becomes a failure of this one trial, so the loops that call this go on to the
    // next.
    try {
        TestClient client(fmt::format("{} -noUpdateNotes -startScreen {}", trial.Who.Options, trial.Start.Name),
                          Setup(trial));
        const ElementRef page = client.App().CurrentScreen();
        EXPECT_TRUE(client.App().InBattle() || (page && page->HasClass("screen"))) << client.Text();
        const std::vector<std::string_view>& nothing = trial.Who.NothingFor;
        if (std::ranges::find(nothing, std::string_view(trial.Start.Name)) != nothing.end()) {
            EXPECT_TRUE(client.Find(".home")) << client.Text();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

/// Each start page, for every player, and with every value of the options that it reads: a page or a battle, and the
/// hub where the page has nothing to show.
class StartScreenOfNothing : public testing::TestWithParam<StartName> {};

TEST_P(StartScreenOfNothing, GivesAPageOrTheHubToEveryPlayerWhateverTheValue) {
    const StartName& start = GetParam();
    // Seven values for each option that the start reads, each tried alone: challengeTiers reads
    // two, which makes 14 pairs.
    std::vector<std::pair<std::string, std::string>> options;
    {
        // OnePast reads the content and the clock before there is a client. The block ends this
        // device before Try builds the first one.
        const TestDevice device;
        for (const std::string& option : start.Reads)
            // Past either end, past an int, and no number at all.
            for (const std::string& value :
                 {std::string("0"), std::string("-1"), OnePast(option), std::to_string(INT_MAX),
                  std::string("99999999999"), std::string("ten"), std::string()})
                options.emplace_back(option, value);
    }
    for (const Player& player : Players) {
        // A save is tried both ways. With 12 saves and 2 players without one, a start that reads
        // no option makes 26 trials, and one that reads two makes 54.
        for (const bool held : player.Save ? std::vector{false, true} : std::vector{false})
            Try({start, player, held, std::nullopt});
        // The saves name nothing that the options read.
        if (!player.Save)
            for (const auto& option : options)
                Try({start, player, false, option});
    }
}

INSTANTIATE_TEST_SUITE_P(, StartScreenOfNothing, testing::ValuesIn(StartNames),
                         [](const auto& start) { return start.param.Name; });

} // namespace
} // namespace Quenvarrith::Testing
