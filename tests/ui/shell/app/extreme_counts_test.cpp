// Every number of the progress at its limits, as a server's copy may hold it and as the repair leaves it, on each page
// that reads it: the page must be whole and show no count below zero or past its whole.
#include "battle/modes/blitz.h"
#include "battle/progress/player_progress.h"
#include "battle/support/json.h"
#include "engine/platform/settings_store.h"
#include "support/client/frames.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/test_progress.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <climits>
#include <regex>

namespace Quenvarrith::Testing {
namespace {

using Setter = std::function<void(PlayerProgress&, int value)>;

struct Count {
    const char* Field;
    Setter Set;
    /// The start pages that read it.
    std::vector<const char*> Pages;
    /// How many the content holds, where a count or index is bounded by it.
    std::function<int()> ContentSize = nullptr;
};

const char* const Hub = "home";

const Count Counts[] = {
    {"Training", [](PlayerProgress& p, int v) { p.Training = v; }, {Hub, "character -character kaze", "roster"}},
    {"Gold", [](PlayerProgress& p, int v) { p.Gold = v; }, {Hub, "shop"}},
    {"SummonStones", [](PlayerProgress& p, int v) { p.SummonStones = v; }, {Hub, "summon"}},
    {"EmberCores", [](PlayerProgress& p, int v) { p.EmberCores = v; }, {Hub, "shop", "arena"}},
    {"ArenaMedals", [](PlayerProgress& p, int v) { p.ArenaMedals = v; }, {"arena", "shop"}},
    {"RaidMarks", [](PlayerProgress& p, int v) { p.RaidMarks = v; }, {"raids", "shop"}},
    {"BlitzPoints", [](PlayerProgress& p, int v) { p.BlitzPoints = v; }, {"blitz", "blitzShop"}},
    {"Pieces",
     [](PlayerProgress& p, int v) { p.Pieces.assign(p.Pieces.size(), v); },
     {"character -character kaze", "shop"}},
    {"AbilityScrolls",
     [](PlayerProgress& p, int v) { p.AbilityScrolls.fill(v); },
     {"character -character kaze", "shop"}},
    {"PlayerXp", [](PlayerProgress& p, int v) { p.PlayerXp = v; }, {Hub, "roster"}},
    {"XpTable", [](PlayerProgress& p, int v) { p.XpTable = v; }, {Hub}},
    {"Energy", [](PlayerProgress& p, int v) { p.Energy = v; }, {Hub, "campaign", "team"}},
    {"EnergyCounted", [](PlayerProgress& p, int v) { p.EnergyCounted = GameTime{v}; }, {Hub, "campaign"}},
    {"BattleSeed", [](PlayerProgress& p, int v) { p.BattleSeed = v; }, {Hub}},
    {"Fighters.Level",
     [](PlayerProgress& p, int v) { p.For("kaze").Level = v; },
     {Hub, "roster", "character -character kaze"}},
    {"Fighters.GearTier",
     [](PlayerProgress& p, int v) { p.For("kaze").GearTier = v; },
     {"roster", "character -character kaze"}},
    {"Fighters.GearSlots",
     [](PlayerProgress& p, int v) { p.For("kaze").GearSlots = v; },
     {"roster", "character -character kaze"}},
    {"Fighters.Rank",
     [](PlayerProgress& p, int v) { p.For("kaze").Rank = v; },
     {Hub, "roster", "character -character kaze"}},
    {"Fighters.Scales",
     [](PlayerProgress& p, int v) { p.For("kaze").Scales = v; },
     {"roster", "character -character kaze", "summon"}},
    {"Fighters.AbilityLevels",
     [](PlayerProgress& p, int v) { p.For("kaze").AbilityLevels.assign(3, v); },
     {"character -character kaze"}},
    {"TutorialStep", [](PlayerProgress& p, int v) { p.TutorialStep = v; }, {Hub}},
    {"MissionsCleared",
     [](PlayerProgress& p, int v) { p.MissionsCleared = v; },
     {Hub, "campaigns", "campaign", "story", "ending", "team", "shop", "raids", "blitz", "challenges", "events"},
     [] { return GameData::MainCampaign().Count(); }},
    {"Campaigns.MissionsCleared",
     [](PlayerProgress& p, int v) { p.Campaigns["champions"].MissionsCleared = v; },
     {"campaigns", "campaign -campaign champions"},
     [] { return GameData::Content().CampaignFor("champions")->Count(); }},
    {"MissionUnderway", [](PlayerProgress& p, int v) { p.MissionUnderway = v; }, {Hub, "campaign"}},
    {"MissionWins", [](PlayerProgress& p, int v) { p.MissionWins["1-1"] = v; }, {"campaign -mission 1", "team"}},
    {"DailyCounts", [](PlayerProgress& p, int v) { p.DailyCounts["campaign"] = v; }, {Hub, "daily"}},
    {"Totals", [](PlayerProgress& p, int v) { p.Totals["campaign"] = v; }, {"achievements"}},
    {"AchievementsClaimed",
     [](PlayerProgress& p, int v) { p.AchievementsClaimed["campaign"] = v; },
     {Hub, "achievements"}},
    {"LoginClaims", [](PlayerProgress& p, int v) { p.LoginClaims = v; }, {Hub, "daily"}},
    {"LoginMonthClaims", [](PlayerProgress& p, int v) { p.LoginMonthClaims = v; }, {Hub, "daily"}, [] { return 31; }},
    {"ShopRefreshes", [](PlayerProgress& p, int v) { p.ShopRefreshes = v; }, {"shop"}},
    {"ShopBought", [](PlayerProgress& p, int v) { p.ShopBought["training"] = v; }, {"shop"}},
    {"ArenaCleared", [](PlayerProgress& p, int v) { p.ArenaCleared = v; }, {"arena"}},
    {"ArenaRank", [](PlayerProgress& p, int v) { p.ArenaRank = v; }, {Hub, "arena", "defense", "achievements"}},
    {"ArenaBestRank", [](PlayerProgress& p, int v) { p.ArenaBestRank = v; }, {"arena", "achievements"}},
    {"ArenaFight.Rank",
     [](PlayerProgress& p, int v) { p.ArenaFight = ArenaFight{.Name = "Kestrel", .Rank = v}; },
     {Hub, "arena"}},
    // An offer's piece is an index that the repair holds, so only its amounts are tried as held.
    {"ShopStock",
     [](PlayerProgress& p, int v) {
         p.StockShop(GameData::Roster(), 1);
         for (ShopOffer& offer : p.ShopStock)
             offer.Amount = offer.Cost = v;
     },
     {Hub, "shop"}},
    {"ArenaAttacks", [](PlayerProgress& p, int v) { p.ArenaAttacks = v; }, {Hub, "arena"}},
    {"ArenaReadyAt", [](PlayerProgress& p, int v) { p.ArenaReadyAt = GameTime{v}; }, {"arena"}},
    {"ArenaPaidMedals", [](PlayerProgress& p, int v) { p.ArenaPaidMedals = v; }, {"arena"}},
    {"ArenaPaidRank", [](PlayerProgress& p, int v) { p.ArenaPaidRank = v; }, {"arena"}},
    {"RaidEnergy", [](PlayerProgress& p, int v) { p.RaidEnergy = v; }, {"raids", "raidMap"}},
    {"RaidEnergyCounted", [](PlayerProgress& p, int v) { p.RaidEnergyCounted = GameTime{v}; }, {"raids"}},
    {"RaidsCleared",
     [](PlayerProgress& p, int v) { p.RaidsCleared = v; },
     {Hub, "raids", "raidMap"},
     [] { return GameData::Raids().Count(); }},
    {"Run.Raid",
     [](PlayerProgress& p, int v) { p.Run.Raid = v; },
     {"raids", "raidMap", "raidTeam"},
     [] { return GameData::Raids().Count(); }},
    {"Run.Lane", [](PlayerProgress& p, int v) { p.Run.Lane = v; }, {"raids", "raidMap", "raidTeam"}},
    {"Run.Stage", [](PlayerProgress& p, int v) { p.Run.Stage = v; }, {"raids", "raidMap", "raidTeam"}},
    {"ChallengeBest",
     [](PlayerProgress& p, int v) { p.ChallengeBest["training"] = v; },
     {"challenges", "challengeTiers"}},
    {"ChallengeTries",
     [](PlayerProgress& p, int v) { p.ChallengeTries["training"] = v; },
     {Hub, "challenges", "challengeTiers"}},
    {"ChallengeTierUnderway",
     [](PlayerProgress& p, int v) {
         p.ChallengeUnderway = "training";
         p.ChallengeTierUnderway = v;
     },
     {"challenges"}},
    {"EventRuns",
     [](PlayerProgress& p, int v) {
         for (auto& [id, standing] : p.EventRuns)
             standing = {.Points = v, .Best = v, .Tries = v, .Claimed = v};
     },
     {Hub, "events", "event", "event -event 2"}},
    {"Activity",
     [](PlayerProgress& p, int v) { (*p.Activity[p.DailyDay.value()])["arena"] = v; },
     {"events", "event -event 2"}},
    {"EventTierUnderway", [](PlayerProgress& p, int v) { p.EventTierUnderway = v; }, {"events", "event"}},
    {"Older event standing",
     [](PlayerProgress& p, int v) {
         p.OldEventRun = "old@2026-11-16";
         p.EventPoints = p.EventBest = p.EventTries = v;
     },
     {"events"}},
    {"Older counts", [](PlayerProgress& p, int v) { p.GearParts = p.OldScrolls = v; }, {"character -character kaze"}},
    {"BlitzStreak", [](PlayerProgress& p, int v) { p.BlitzStreak = v; }, {Hub, "blitz", "blitzTeam"}},
    {"BlitzBest", [](PlayerProgress& p, int v) { p.BlitzBest = v; }, {"blitz"}},
    {"BlitzWeekPoints", [](PlayerProgress& p, int v) { p.BlitzWeekPoints = v; }, {"blitz", "blitzShop"}},
    {"BlitzMilestonesClaimed",
     [](PlayerProgress& p, int v) { p.BlitzMilestonesClaimed = v; },
     {"blitz", "blitzShop"},
     [] { return static_cast<int>(Blitz::Milestones.size()); }},
    {"Rival.Level",
     [](PlayerProgress& p, int v) {
         p.Rival = BlitzRival{.Squad = {"oru"}, .Level = v};
         p.BlitzSquad = std::vector<std::optional<std::string>>{"kaze"};
     },
     {"blitz", "blitzTeam"}},
    {"BlitzRestUntil", [](PlayerProgress& p, int v) { p.BlitzRestUntil["kaze"] = GameTime{v}; }, {"blitzTeam"}},
};

/// A count below zero, or more of something than there are, as "-1 of 85" or "86 OF 85". A negative count that a
/// page was given may show as it is.
std::string Nonsense(const std::string& text, bool negativeGiven) {
    static const std::regex negative(R"((^|[^\w\-+])-\d)");
    static const std::regex share(R"((-?[\d,]+) (?:of|OF) (-?[\d,]+))");
    if (std::smatch found; !negativeGiven && std::regex_search(text, found, negative))
        return found.str();
    const auto number = [](std::string digits) {
        std::erase(digits, ',');
        return std::stoll(digits);
    };
    for (auto at = std::sregex_iterator(text.begin(), text.end(), share); at != std::sregex_iterator(); ++at)
        if (number((*at)[1]) > number((*at)[2]) || number((*at)[1]) < 0)
            return at->str();
    return "";
}

struct Trial {
    const Count& Of;
    int Value;
    bool Repaired;
};

std::string Describe(const Trial& trial, const char* page) {
    return fmt::format("{} = {} {} on {}", trial.Of.Field, trial.Value, trial.Repaired ? "read from a save" : "as held",
                       page);
}

/// The player of the test progress, with the count at the value: stored and read back through the repair, or put
/// straight into the progress that the pages read, as a server's copy could bring it.
ClientSetup Player(const Trial& trial) {
    return {.BeforeStart = [&trial] {
        PlayerProgress progress = TestProgress::Make(GameData::Content());
        if (trial.Repaired)
            trial.Of.Set(progress, trial.Value);
        SettingsStore::SetString("progress", progress.ToJson());
        if (!trial.Repaired)
            trial.Of.Set(GameData::Progress(), trial.Value);
    }};
}

class ExtremeCounts : public testing::TestWithParam<Count> {};

TEST_P(ExtremeCounts, EveryPageThatReadsItIsWholeAtItsLimits) {
    const Count& count = GetParam();
    std::vector<int> values = {0, -1, INT_MAX, INT_MIN};
    if (count.ContentSize) {
        const TestDevice device;
        values.push_back(count.ContentSize() + 1);
    }
    for (const char* page : count.Pages)
        for (const bool repaired : {false, true})
            for (const int value : values) {
                const Trial trial{count, value, repaired};
                SCOPED_TRACE(Describe(trial, page));
                try {
                    TestClient client(fmt::format("-noUpdateNotes -startScreen {}", page), Player(trial));
                    ASSERT_TRUE(client.App().CurrentScreen());
                    const std::string text = client.Text();
                    EXPECT_FALSE(text.empty());
                    EXPECT_EQ(Nonsense(text, !repaired && value < 0), "") << text;
                } catch (const std::exception& error) {
                    ADD_FAILURE() << error.what();
                }
            }
}

INSTANTIATE_TEST_SUITE_P(, ExtremeCounts, testing::ValuesIn(Counts), [](const auto& count) {
    std::string name = count.param.Field;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

/// Counts at the limit in every campaign and the raids.
void AtTheLimit(PlayerProgress& progress) {
    progress.MissionsCleared = progress.RaidsCleared = INT_MAX;
    progress.Campaigns["champions"].MissionsCleared = INT_MAX;
}

// Online the counts come in the server's copy, on connecting and with every action's answer.
TEST(ExtremeCountsOnline, EveryPageIsWholeWhateverCountsTheServerSends) {
    TestServer server;
    TestClient client(server.Options("-noUpdateNotes -startScreen home"), {.BeforeStart = [&server] {
                          ServerAccount& account = server.SignInDevice();
                          account.Progress.TutorialStep = PlayerProgress::TutorialDone;
                          account.Progress.Gold = 50'000;
                          AtTheLimit(account.Progress);
                      }});
    const auto everyPage = [&client](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<std::function<void()>> pages = {
            [&] { client.App().ShowHome(); },     [&] { client.App().ShowCampaigns(); },
            [&] { client.App().ShowCampaign(); }, [&] { client.App().ShowRaids(); },
            [&] { client.App().ShowShop(); },     [&] { client.App().ShowChallenges(); },
        };
        for (const auto& show : pages) {
            try {
                show();
                client.Settle();
                EXPECT_NE(client.Text(), "");
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    };
    client.WaitFor("#tut-campaign");
    everyPage("on connecting");

    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    PlayerProgress sent = server.Accounts.back().Progress;
    AtTheLimit(sent);
    sent.Gold = 12'345; // Tells this answer's copy from the server's own.
    const ServerLink::Reply reply{
        .Ok = true, .Result = ActionResult{.Ok = true}, .Progress = sent.ToJson(), .Now = server.Now().Ticks};
    server.FailNext("/api/action", {200, Json::ToText(reply)});
    GameData::RefreshShop([](bool) {});
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    ASSERT_EQ(GameData::Progress().Gold, 12'345);
    everyPage("after an action");
}

} // namespace
} // namespace Quenvarrith::Testing
