#include "support/client/test_client.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

struct Start {
    const char* Name;
    const char* Options;
    /// A query for what only that page shows.
    const char* Expected;
};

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
    const Testing::TestClient client(std::string("-testProgress -noUpdateNotes -startScreen ") + GetParam().Options);
    EXPECT_TRUE(client.Find(GetParam().Expected)) << client.Text();
}

INSTANTIATE_TEST_SUITE_P(, StartScreen, testing::ValuesIn(Starts), [](const auto& start) { return start.param.Name; });

} // namespace
} // namespace Quenvarrith
