/*
 * Checks the achievements page against the rules it draws from, reading goals, targets and the
 * claimed reward from the game's own tables. One test claims a step and compares the client's gold
 * with the server's, one recomputes each row's state and its place in the list, and the others
 * call Prizes and Go directly with made-up rewards and chains. Progress is shared through
 * GameData, so a test that changes it directly must have the page drawn again.
 */
#include "battle/growth/player_levels.h"
#include "engine/toolkit/label.h"
#include "support/client/sample_collection.h"
#include "support/client/test_server.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/pages/achievements/achievements_screen.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;

TEST(AchievementsScreen, ClaimsFromTheHubAndTheServerPaysTheSame) {
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client(server.Options("-noUpdateNotes"),
                      {.BeforeStart = server.SigningIn(account, [](ServerAccount& signedIn) {
                          signedIn.Progress.TutorialStep = PlayerProgress::TutorialDone;
                          // Level 10 is just enough for the first step of the level chain, which
                          // leaves one row to claim.
                          signedIn.Progress.PlayerXp = Progression::PlayerXpFor(10);
                      })});
    const int gold = GameData::Progress().Gold;
    client.Tap("ACHIEVEMENTS");
    ASSERT_THAT(client.FindAll(".achievement-ready"), SizeIs(1));
    EXPECT_TRUE(client.Shows("Reach player level 10"));

    client.Tap(client.Find(".achievement-ready")->Find("achievement-go"));
    EXPECT_THAT(client.Sounds, Contains("claim"));
    EXPECT_TRUE(client.Shows("Reach player level 20"));
    EXPECT_FALSE(client.Find(".achievement-ready"));
    const int paid = Achievements::Find("player-level")->Steps[0].Reward.Gold;
    EXPECT_EQ(GameData::Progress().Gold, gold + paid);

    // The client pays at once and the server follows, so the account is compared when the link is
    // idle.
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    EXPECT_EQ(account->Progress.Gold, gold + paid);
    EXPECT_EQ(account->Progress.AchievementsClaimed.Get("player-level"), 1);
}

TEST(AchievementsScreen, PutsClaimableStepsFirstAndFinishedChainsLast) {
    TestClient client("-testProgress -startScreen achievements");
    PlayerProgress& progress = GameData::Progress();
    const Achievement& finished = Achievements::All.back();
    // As many claims as steps finishes the chain. The page was drawn before this change, hence the
    // second ShowAchievements.
    progress.AchievementsClaimed[finished.Id] = static_cast<int>(finished.Steps.size());
    client.App().ShowAchievements();
    client.Settle();

    const std::vector<ElementRef> rows = client.FindAll(".achievement");
    ASSERT_THAT(rows, SizeIs(Achievements::All.size()));
    // 2 for a step to claim, the share reached for one under way, -1 for a finished chain.
    std::vector<float> keys;
    for (const ElementRef& row : rows) {
        const std::string goal = client.Text(row->Find("achievement-goal"));
        // A row is matched to its chain by the goal that the chain would show: that of its next
        // step or, once finished, of its last. The text read from the page ends in a line break,
        // which the comparison has to add.
        const auto chain = std::find_if(Achievements::All.begin(), Achievements::All.end(), [&](const auto& chain) {
            const AchievementStep* step = Achievements::Next(chain, progress);
            const int target = (step ? *step : chain.Steps.back()).Target;
            return UiText::AchievementGoal(chain, target, GameData::Content()) + "\n" == goal;
        });
        ASSERT_NE(chain, Achievements::All.end()) << goal;
        const AchievementStep* step = Achievements::Next(*chain, progress);
        const int have = GameData::AchievementProgress(*chain);
        const int target = (step ? *step : chain->Steps.back()).Target;
        // Progress past the target still fills the bar just once: 25 of 20 counts as 1, 5 of 20 as
        // 0.25.
        const float share = std::min(1.0f, static_cast<float>(have) / static_cast<float>(target));
        const ElementRef button = row->Find("achievement-go");

        EXPECT_NEAR(row->Find("achievement-bar-fill")->Layout().Width / row->Find("achievement-bar")->Layout().Width,
                    share, 0.02)
            << goal;
        EXPECT_THAT(row->Find("achievement-rewards")->Children(), SizeIs(3)) << goal;
        if (!step) {
            EXPECT_EQ(client.Text(button), "COMPLETE\n");
            EXPECT_FALSE(button->IsEnabled());
            keys.push_back(-1);
        } else if (have >= target) {
            EXPECT_TRUE(row->HasClass("achievement-ready")) << goal;
            EXPECT_EQ(client.Text(button), "CLAIM\n");
            keys.push_back(2);
        } else {
            EXPECT_EQ(client.Text(button), "GO\n");
            keys.push_back(share);
        }
    }
    // Read from the back the keys must rise, as in -1, 0.25, 0.8, 2, which puts the highest first
    // on the page.
    EXPECT_TRUE(std::is_sorted(keys.rbegin(), keys.rend())) << "Rows go by their key, highest first.";
    EXPECT_EQ(keys.front(), 2);
    EXPECT_EQ(keys.back(), -1);
    EXPECT_EQ(client.Text(rows.back()->Find("achievement-goal")),
              UiText::AchievementGoal(finished, finished.Steps.back().Target, GameData::Content()) + "\n");
}

std::vector<std::string> ChipCounts(const std::vector<ElementRef>& chips) {
    std::vector<std::string> counts;
    for (const ElementRef& chip : chips)
        counts.push_back(chip->Find("achievement-prize-count")->As<Label>()->Text());
    return counts;
}

TEST(AchievementPrizes, ShowWhatAChipCanShowInTheirOrder) {
    TestClient client("-testProgress");
    // The chips keep an order of their own, whatever the order of the fields: the first case gives
    // experience, gold, training. Medals, marks, PiecesEach and ScalesEach get no chip, nor do the
    // scales of a fighter the game doesn't know. Scrolls give one chip for each count above zero,
    // so {0, 3, 0, 9} gives x3 and x9. 9999 is written out, while 12500 becomes 12.5K.
    const std::pair<DailyReward, std::vector<std::string>> cases[] = {
        {{.Training = 30, .Gold = 2000, .Xp = 100}, {"x100", "x2,000", "x30"}},
        {{.ArenaMedals = 50, .RaidMarks = 5, .PiecesEach = 2, .Gold = 20000, .FighterId = "kaze", .FighterScales = 12},
         {"x12", "x20K"}},
        {{.SummonStones = 12500, .FighterId = "nobody", .FighterScales = 5}, {"x12.5K"}},
        {{.Scrolls = std::vector<int>{0, 3, 0, 9}, .EmberCores = 9999}, {"x9,999", "x3", "x9"}},
        {{.ScalesEach = 4}, {}},
    };
    for (const auto& [reward, counts] : cases)
        EXPECT_THAT(ChipCounts(AchievementsScreen::Prizes(reward)), ElementsAreArray(counts));
    // The second case names a known fighter, whose chip comes first and leads with the face.
    EXPECT_TRUE(AchievementsScreen::Prizes(cases[1].first).front()->Child(0)->HasClass("achievement-prize-face"));
}

TEST(AchievementsScreen, GoesWhereEachChainIsEarned) {
    TestClient client("-testProgress -startScreen achievements");
    const auto title = [&] {
        client.Settle();
        return client.Text(client.App().CurrentScreen()->Find("t-h1"));
    };
    using enum AchievementMeasure;
    // A place that Go doesn't know leads to the roster, so a chain with a new place still goes
    // somewhere.
    const std::pair<Achievement, std::string> cases[] = {
        {{.Measure = Total, .Where = "campaign"}, "CAMPAIGNS\n"},
        {{.Measure = ArenaClimb, .Where = "arena"}, "ARENA\n"},
        {{.Measure = Total, .Where = "summon"}, "SUMMON\n"},
        {{.Measure = TopLevel, .Where = "roster"}, "ROSTER\n"},
        {{.Measure = Total, .Where = "somewhere new"}, "ROSTER\n"},
    };
    for (const auto& [chain, page] : cases) {
        AchievementsScreen::Go(client.App(), chain);
        EXPECT_EQ(title(), page) << chain.Where;
    }

    // A story chain with a key goes past the list of campaigns and opens the one it names.
    AchievementsScreen::Go(client.App(), {.Measure = StoryMissions, .Key = "champions", .Where = "campaign"});
    client.Settle();
    EXPECT_TRUE(client.Find(".campaign-screen"));
    EXPECT_EQ(GameData::Campaign().Id, "champions");
}

} // namespace
} // namespace Quenvarrith
