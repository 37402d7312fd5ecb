// The web site's lists of files against what the game reads: the first download holds what a new player's start,
// splash, welcome panel and hub read, and the opening battle's files come right after it.
#include "support/client/frames.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "support/common/download_list.h"
#include "support/engine/found_resources.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/tutorial/guide_taps.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Quenvarrith::Testing {
namespace {

using Paths = std::set<std::string>;

constexpr std::string_view OpeningBattle =
    "The opening battle of a new player: the tutorial's squad and foes, and their pictures.";
constexpr double LongestBattleSeconds = 600;

/// The names under which the packer may send a file: a PNG without transparency goes as a JPEG.
std::vector<std::string> SentAs(const std::string& path) {
    if (!path.ends_with(".png"))
        return {path};
    return {path, path.substr(0, path.size() - 4) + ".jpg"};
}

/// The first download: the files that it holds whole, and the pictures that it holds small until the whole ones come.
struct FirstDownload {
    DownloadList Whole = DownloadList::Read("first_files.txt");
    DownloadList Small = DownloadList::Read("stand_in_files.txt");

    bool Holds(const std::string& path) const {
        const std::vector<std::string> names = SentAs(path);
        return std::all_of(names.begin(), names.end(),
                           [&](const std::string& name) { return Whole.Matches(name) || Small.Matches(name); });
    }
};

/// A pattern of a whole folder or a whole kind of file sends what any page may need, on purpose.
bool NamesAWholeKind(std::string_view pattern) {
    return pattern.ends_with("/*") || pattern.starts_with("*.");
}

bool MatchesAny(std::string_view pattern, const Paths& paths) {
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
        const std::vector<std::string> names = SentAs(path);
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& name) { return MatchesPattern(pattern, name); });
    });
}

Paths Common(const std::vector<Paths>& sets) {
    Paths common = sets.front();
    std::erase_if(common, [&](const std::string& path) {
        return std::any_of(sets.begin(), sets.end(), [&](const Paths& set) { return !set.contains(path); });
    });
    return common;
}

struct Start {
    /// Weeks after the device's usual day: each shows another event on the hub.
    int Week = 0;
    bool Phone = false;
};

/// Whatever a new player's start reads, over the splash and the welcome panel, until the guide speaks on the hub.
Paths ReadUpToTheHub(const Start& start) {
    TestServer server;
    FoundResources found;
    TestClient client(server.Options(),
                      {.Phone = start.Phone, .BeforeStart = [&] {
                           TestDevice::SetClock(TestDevice::StartTime() + TimeSpan::FromDays(7 * start.Week));
                       }});
    client.Tap(".welcome-tick");
    client.Tap("PLAY AS GUEST");
    client.WaitFor("#tut-campaign");
    if (!RunUntil([&] { return GuideTalking(client); }, 5))
        throw std::runtime_error("The guide never spoke on the hub.");
    client.Settle();
    return found.Paths;
}

/// Taps whatever the guide points at until the battle's card shows.
void FightToTheCard(TestClient& client) {
    client.WaitFor(".battle-hud");
    for (double waited = 0; !client.Find(".result-card"); waited += 0.1) {
        if (waited > LongestBattleSeconds)
            throw std::runtime_error("The opening battle never ended.");
        if (GuideRing(client))
            TapPointed(client);
        else
            RunFrame(0.1);
    }
}

TEST(DownloadLists, TheFirstDownloadHoldsWhatANewPlayerReadsUpToTheHubAndNothingElseByName) {
    const FirstDownload first;
    std::vector<Paths> weeks;
    for (int week : {0, 1, 2})
        weeks.push_back(ReadUpToTheHub({.Week = week}));
    // The week's event shows on the hub, and the first download cannot hold every event's fighter and scenery: those
    // are asked for at once when the hub shows them.
    Paths weekly;
    const Paths always = Common(weeks);
    for (const Paths& week : weeks)
        std::set_difference(week.begin(), week.end(), always.begin(), always.end(),
                            std::inserter(weekly, weekly.end()));
    ASSERT_FALSE(weekly.empty()) << "The weeks show one event, and tell nothing of what changes with it.";
    Paths everyWeek;
    for (const Paths& week : weeks)
        everyWeek.insert(week.begin(), week.end());

    Paths read = always;
    for (const std::string& path : ReadUpToTheHub({.Phone = true}))
        if (!weekly.contains(path))
            read.insert(path);
    for (const std::string& path : read)
        EXPECT_TRUE(first.Holds(path)) << path << " is read before the hub shows, but comes later.";
    for (const DownloadList::Line& line : first.Whole.Lines)
        EXPECT_TRUE(NamesAWholeKind(line.Pattern) || MatchesAny(line.Pattern, read))
            << line.Pattern << " is in the first download, but nothing up to the hub reads it every week.";
    for (const DownloadList::Line& line : first.Small.Lines)
        EXPECT_TRUE(line.Section.starts_with("The events' places") || MatchesAny(line.Pattern, everyWeek))
            << line.Pattern << " is in the first download small, but nothing up to the hub reads it.";
}

TEST(DownloadLists, TheFirstDownloadHoldsEveryEventsPlaceSmall) {
    // The events tile shows the place of whichever event is on, so each must be there before its week comes.
    const FirstDownload first;
    const Events& events = GameData::Events();
    std::vector<const EventHeading*> headings;
    for (const GameEvent& event : events.List)
        headings.push_back(&event);
    for (const MilestoneEvent& event : events.MilestoneList)
        headings.push_back(&event);
    ASSERT_FALSE(headings.empty());
    for (const EventHeading* heading : headings)
        EXPECT_TRUE(first.Small.Matches("Art/Arenas/" + MissionPlace(heading->Place) + ".jpg"))
            << heading->Id << " takes place at " << heading->Place << ", which the first download lacks.";
}

TEST(DownloadLists, TheOpeningBattleComesFirstAfterTheFirstDownload) {
    const FirstDownload first;
    const DownloadList later = DownloadList::Read("later_files.txt");
    ASSERT_EQ(later.SectionStart(OpeningBattle), 0u) << "The opening battle's files are to come first.";
    const auto inBattle = [&](const DownloadList::Line& line) { return line.Section == OpeningBattle; };
    const auto battleEnd = static_cast<std::size_t>(std::find_if_not(later.Lines.begin(), later.Lines.end(), inBattle) -
                                                    later.Lines.begin());
    // As on the web page, where there is no server.
    TestClient client;
    client.WaitFor("#tut-campaign");
    FoundResources found;
    HearOut(client);
    FightToTheCard(client);

    const auto early = [&](const std::string& name) {
        const std::optional<std::size_t> rank = later.Rank(name);
        return first.Whole.Matches(name) || (rank && *rank < battleEnd);
    };
    for (const std::string& path : found.Paths) {
        const std::vector<std::string> names = SentAs(path);
        EXPECT_TRUE(std::all_of(names.begin(), names.end(), early))
            << path << " is read by the opening battle, but comes after other files.";
    }
    for (std::size_t line = 0; line < battleEnd; ++line)
        EXPECT_TRUE(MatchesAny(later.Lines[line].Pattern, found.Paths))
            << later.Lines[line].Pattern << " is fetched for the opening battle, which does not read it.";
}

} // namespace
} // namespace Quenvarrith::Testing
