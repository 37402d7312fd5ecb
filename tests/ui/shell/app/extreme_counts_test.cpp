// Every number of the progress at its limits, as a server's copy may hold it and as the repair leaves it, on each page
// that reads it and on what each of its buttons opens, one tap deeper: the page must be whole and show no count below
// zero or past its whole.
#include "battle/modes/achievements.h"
#include "battle/modes/blitz.h"
#include "battle/progress/player_progress.h"
#include "battle/support/json.h"
#include "engine/platform/settings_store.h"
#include "engine/toolkit/panel.h"
#include "support/client/frames.h"
#include "support/client/heap.h"
#include "support/client/tappable.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "ui/kit/widgets/link_button.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/test_progress.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <typeinfo>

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
     [](PlayerProgress& p, int v) { p.AchievementsClaimed["campaign-wins"] = v; },
     {Hub, "achievements"},
     [] { return static_cast<int>(Achievements::Find("campaign-wins")->Steps.size()); }},
    {"LoginClaims", [](PlayerProgress& p, int v) { p.LoginClaims = v; }, {Hub, "daily"}},
    {"LoginMonthClaims", [](PlayerProgress& p, int v) { p.LoginMonthClaims = v; }, {Hub, "daily"}, [] { return 31; }},
    {"ShopRefreshes", [](PlayerProgress& p, int v) { p.ShopRefreshes = v; }, {"shop"}},
    {"ShopBought", [](PlayerProgress& p, int v) { p.ShopBought["training"] = v; }, {"shop"}},
    {"ArenaCleared", [](PlayerProgress& p, int v) { p.ArenaCleared = v; }, {"arena"}},
    {"ArenaRank",
     [](PlayerProgress& p, int v) { p.ArenaRank = v; },
     {Hub, "arena", "defense", "achievements"},
     [] { return GameData::Arena().Size; }},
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
     {"challenges", "challengeTiers"},
     [] { return GameData::Challenges().Find("training")->TierCount(); }},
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
    {"BlitzStreak",
     [](PlayerProgress& p, int v) { p.BlitzStreak = v; },
     {Hub, "blitz", "blitzTeam"},
     [] { return Arena::Grounds; }},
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

std::string DescribeTrial(const Trial& trial, const char* page) {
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

/// What is wrong with the screen: no page nor battle, no text, or a count out of its range. Empty when it is whole.
std::string Fault(TestClient& client, const Trial& trial) {
    if (!client.App().InBattle() && !client.App().CurrentScreen())
        return "There is no page";
    const std::string text = client.Text();
    if (text.empty())
        return "The page shows nothing";
    if (const std::string nonsense = Nonsense(text, !trial.Repaired && trial.Value < 0); !nonsense.empty())
        return fmt::format("It shows {}:\n{}", nonsense, text);
    return "";
}

// Skipped: a link, which leaves the game for a browser, and the ways to the hub and back, whose pages the table opens
// as start pages of their own. An overlay's close only shows the page under it again.
bool IsSkipped(const Element& element) {
    return dynamic_cast<const LinkButton*>(&element) || element.Name() == "tut-home" || element.HasClass("btn-back") ||
           element.HasClass("btn-close");
}

/// The top overlay, or else the whole screen.
ElementRef TopLayer(TestClient& client) {
    const std::vector<ElementRef> overlays = OpenOverlays(client);
    return overlays.empty() ? client.Root() : overlays.back();
}

/// Each tappable element of the top layer by a name that another start of the same page finds again: what it shows,
/// and which of the elements that show the same it is.
std::vector<std::pair<std::string, ElementRef>> Tappables(TestClient& client) {
    std::vector<std::pair<std::string, ElementRef>> named;
    std::map<std::string, int> seen;
    for (const ElementRef& element : TopLayer(client)->FindAll(IsTappable)) {
        const std::string shown = Describe(element);
        named.emplace_back(fmt::format("{} [{}]", shown, ++seen[shown]), element);
    }
    return named;
}

/// Where a tap leaves the player: what can be tapped there, so that names found on one view are used only on the same
/// view, and the progress, so that each tap starts from the counts that the trial set.
struct Spot {
    std::vector<std::string> Names;
    std::string Progress;

    static Spot Of(TestClient& client) {
        Spot spot{{}, GameData::Progress().ToJson()};
        for (const auto& [name, element] : Tappables(client))
            spot.Names.push_back(name);
        return spot;
    }
    bool operator==(const Spot&) const = default;
};

/// The names of the elements that a finger can reach, lists scrolled, less those skipped.
std::vector<std::string> Targets(TestClient& client) {
    std::vector<std::string> targets;
    for (const auto& [name, element] : Tappables(client)) {
        if (!IsReachable(element))
            ScrollIntoView(element);
        if (!IsSkipped(*element) && IsReachable(element))
            targets.push_back(name);
    }
    return targets;
}

/// False when the view has no such element: a name that another start does not find again, such as that of a
/// button whose look its own tap changed, is left.
bool TapNamed(TestClient& client, const std::string& name) {
    for (const auto& [each, element] : Tappables(client))
        if (each == name) {
            client.Tap(element);
            client.Settle();
            return true;
        }
    return false;
}

/// What a player does to leave a view: a tap on the top overlay's backdrop, or the page's back.
void StepBack(TestClient& client) {
    const std::vector<ElementRef> overlays = OpenOverlays(client);
    if (overlays.empty()) {
        client.App().Back();
        return client.Settle();
    }
    const Vec2 backdrop = overlays.back()->WorldBounds().Position() + Vec2{1, 1};
    if (client.Root()->GetPanel()->Pick(backdrop) == overlays.back()) {
        client.TapAt(backdrop);
        client.Settle();
    }
}

/// The buttons of one trial already tapped through, by the view they were on and how many taps deep: a view that
/// another start page of the same row reaches again, such as the campaign from the hub, is checked there again but
/// not tapped through again. A view is known by all that it shows and the progress under it, since a tap's outcome
/// hangs on nothing else.
class Memo {
public:
    /// The targets of the view not yet tapped through as deep, which from now on count as tapped.
    std::vector<std::string> Untapped(TestClient& client, const Spot& spot, const std::vector<std::string>& targets,
                                      int depth) {
        std::map<std::string, int>& tapped = views[Key(client, spot)];
        std::vector<std::string> untapped;
        for (const std::string& target : targets)
            if (int& deepest = tapped[target]; deepest < depth) {
                deepest = depth;
                untapped.push_back(target);
            }
        return untapped;
    }

private:
    static std::string Key(TestClient& client, const Spot& spot) {
        const ElementRef screen = client.App().CurrentScreen();
        const char* kind = "";
        if (screen) {
            const Element& shown = *screen;
            kind = typeid(shown).name();
        }
        return fmt::format("{}\n{}\n{}\n{}", kind, spot.Progress, fmt::join(spot.Names, "\n"), client.Text());
    }

    std::map<std::string, std::map<std::string, int>> views;
};

/// Taps through one start page: each of its buttons on the page as it starts, and each button of the view that one
/// opens, checking the page after every tap.
class Walk {
public:
    Walk(const Trial& trial, const char* page, Memo& memo) : trial(trial), page(page), memo(memo) {}

    void Run(bool deeper) {
        Start({});
        if (!client || !Check({}) || !deeper)
            return;
        const Spot start = Spot::Of(*client);
        const std::vector<std::string> firsts = Targets(*client);
        for (const std::string& first : memo.Untapped(*client, start, firsts, 2)) {
            ReturnTo(start, {});
            if (!client)
                return;
            const ElementRef screen = client->App().CurrentScreen();
            if (!Tap({first}))
                continue;
            // A battle is checked as it opens and not played.
            if (client->App().InBattle()) {
                client.reset();
                continue;
            }
            const Spot opened = Spot::Of(*client);
            if (opened.Names == start.Names)
                continue;
            std::vector<std::string> seconds = Targets(*client);
            // On the same page, only what the tap brought, such as a tab's list.
            if (client->App().CurrentScreen() == screen && OpenOverlays(*client).empty())
                std::erase_if(seconds, [&firsts](const std::string& name) { return std::ranges::count(firsts, name); });
            for (const std::string& second : memo.Untapped(*client, opened, seconds, 1)) {
                ReturnTo(opened, {first});
                Tap({first, second});
            }
        }
    }

private:
    /// Without a client when the page cannot be started or the path cannot be tapped again.
    void Start(const std::vector<std::string>& path) {
        client.reset();
        try {
            client.emplace(fmt::format("-noUpdateNotes -startScreen {}", page), Player(trial));
            for (const std::string& name : path)
                if (!TapNamed(*client, name))
                    client.reset();
        } catch (const std::exception& error) {
            Fail(path, error.what());
        }
    }

    /// Back to the spot by an overlay's close or the page's back, which is quicker than a new start, or else by a new
    /// start and the taps of the path.
    void ReturnTo(const Spot& spot, const std::vector<std::string>& path) {
        if (client && (Spot::Of(*client) == spot || StepsBackTo(spot)))
            return;
        Start(path);
    }

    bool StepsBackTo(const Spot& spot) {
        if (client->App().InBattle())
            return false;
        try {
            StepBack(*client);
            return Spot::Of(*client) == spot;
        } catch (const std::exception&) {
            // Whatever goes wrong on the way back is found again on the page that the table opens.
            return false;
        }
    }

    /// Taps the last of the path, the rest being done. False, with the client gone, when that failed.
    bool Tap(const std::vector<std::string>& path) {
        if (!client)
            return false;
        try {
            if (!TapNamed(*client, path.back())) {
                client.reset();
                return false;
            }
        } catch (const std::exception& error) {
            return Fail(path, error.what());
        }
        return Check(path);
    }

    bool Check(const std::vector<std::string>& path) {
        try {
            if (const std::string fault = Fault(*client, trial); !fault.empty())
                return Fail(path, fault);
        } catch (const std::exception& error) {
            return Fail(path, error.what());
        }
        return true;
    }

    bool Fail(const std::vector<std::string>& path, const std::string& why) {
        ADD_FAILURE() << Where(path) << ": " << why;
        client.reset();
        return false;
    }

    std::string Where(const std::vector<std::string>& path) const {
        std::string taps;
        for (const std::string& name : path)
            taps += (taps.empty() ? "" : " > ") + name;
        return fmt::format("{}{}{}", DescribeTrial(trial, page), taps.empty() ? "" : ", tapping ", taps);
    }

    const Trial& trial;
    const char* page;
    Memo& memo;
    std::optional<TestClient> client;
};

/// The trials whose pages are tapped through as well: fewer than open the start pages, so that a row stays quick. The
/// sanitizers, which run several times slower, tap through the largest count as held, the one that an overflow needs;
/// and a run of every test in one process, which checks that the tests leave nothing behind for each other, may ask
/// for the start pages alone.
bool TapsThrough(const Trial& trial) {
    if (std::getenv("QUENVARRITH_COUNTS_START_PAGES_ONLY"))
        return false;
    if constexpr (UnderSanitizers)
        return trial.Value == INT_MAX && !trial.Repaired;
    return trial.Value == INT_MAX || trial.Value == -1;
}

class ExtremeCounts : public testing::TestWithParam<Count> {};

TEST_P(ExtremeCounts, EveryPageThatReadsItIsWholeAtItsLimits) {
    const Count& count = GetParam();
    std::vector<int> values = {0, -1, INT_MAX, INT_MIN};
    if (count.ContentSize) {
        const TestDevice device;
        values.push_back(count.ContentSize() + 1);
    }
    for (const bool repaired : {false, true})
        for (const int value : values) {
            const Trial trial{count, value, repaired};
            Memo memo;
            for (const char* page : count.Pages)
                Walk(trial, page, memo).Run(TapsThrough(trial));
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
