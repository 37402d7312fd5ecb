/*
 * Answers questions about a loaded campaign by mission number: where a battle stands, what it is
 * called, what must be cleared before it and where it is drawn. Each number is looked up in
 * `slots`, which leads to a chapter and a place in its stories or side battles. The order of play
 * comes from `tracks` instead, where side battles sit between the stories. Both are filled while
 * loading, `slots` first, because building a track already looks missions up.
 */
#include "battle/content/campaign.h"

#include "battle/content/roster.h"
#include "battle/support/whole_number.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quenvarrith {
namespace {

// The track waves across its map.
constexpr float MapMargin = 0.03f;
constexpr float MapSpan = 0.94f;
constexpr float MapMiddle = 0.5f;
constexpr float WaveHeight = 0.16f;
constexpr double WaveStep = 0.9;

// Zero or a negative number wraps to a huge index, so `at` throws and a comparison with a size
// fails. Callers rely on this instead of testing for numbers below 1.
std::size_t IndexOf(int number) {
    return static_cast<std::size_t>(number) - 1;
}

} // namespace

bool Campaign::Released(GameTime now) const {
    const std::optional<GameTime> day = Roster::ReleaseDay(Release);
    // No Release means open from the start; a Release that gives no day keeps the campaign closed.
    return Release.empty() || (day && now >= *day);
}

const Mission& Campaign::Get(int mission) const {
    // ChapterOf checks the number and throws if it is outside the campaign, so the unchecked
    // lookup in the next line is within range.
    const Chapter& chapter = ChapterOf(mission);
    return (IsSide(mission) ? chapter.Sides : chapter.Missions)[slots[IndexOf(mission)].Index];
}

const Chapter& Campaign::ChapterOf(int mission) const {
    return Chapters[slots.at(IndexOf(mission)).Chapter];
}

// Chapters of 5 and 7 missions start at 1 and 6, and a third at 13. Side battles are not counted,
// as their numbers follow all the stories.
int Campaign::FirstOf(int chapter) const {
    std::size_t first = 1;
    for (int earlier = 1; earlier < chapter; ++earlier)
        first += Chapters.at(IndexOf(earlier)).Missions.size();
    return static_cast<int>(first);
}

int Campaign::Boss(int chapter) const {
    return FirstOf(chapter) + static_cast<int>(Chapters.at(IndexOf(chapter)).Missions.size()) - 1;
}

int Campaign::Find(int chapter, std::string_view name) const {
    // A number is a place among the chapter's stories, anything else a side battle's key. Loading
    // refuses keys that read as numbers, so the two cannot clash.
    if (const std::optional<int> place = ParseWholeNumber(name)) {
        const bool exists = IndexOf(*place) < Chapters.at(IndexOf(chapter)).Missions.size();
        return exists ? FirstOf(chapter) + *place - 1 : 0;
    }
    for (int side = Count() + 1; side <= AllCount(); ++side)
        if (ChapterNumber(side) == chapter && Get(side).Key == name)
            return side;
    return 0;
}

std::vector<int> Campaign::Nodes(int chapter) const {
    std::vector<int> nodes;
    for (int mission = 1; mission <= AllCount(); ++mission)
        if (ChapterNumber(mission) == chapter)
            nodes.push_back(mission);
    return nodes;
}

std::vector<int> Campaign::MissionsFeaturing(std::string_view fighterId) const {
    std::vector<int> missions;
    for (int mission = 1; mission <= Count(); ++mission)
        if (Get(mission).Featured == fighterId)
            missions.push_back(mission);
    return missions;
}

// Fits story missions, whose numbers run unbroken through a chapter. Label uses the key for side
// battles.
int Campaign::NumberInChapter(int mission) const {
    return mission - FirstOf(ChapterNumber(mission)) + 1;
}

std::string Campaign::Label(int mission) const {
    return fmt::format("{}-{}", ChapterNumber(mission),
                       IsSide(mission) ? Get(mission).Key : std::to_string(NumberInChapter(mission)));
}

std::string Campaign::DisplayLabel(int mission) const {
    return fmt::format("{}-{}", ChapterNumber(mission), StepOf(mission));
}

const std::vector<int>& Campaign::Track(int chapter) const {
    return tracks.at(IndexOf(chapter));
}

std::vector<int> Campaign::BuildTrack(int chapter) const {
    // Each story mission, then the side battles that stand at it, by key.
    std::vector<int> track = Nodes(chapter);
    // Battles of one tier are a story and its side battles. Stories have the lower numbers, so `a
    // < b` puts the story first.
    std::stable_sort(track.begin(), track.end(), [this](int a, int b) {
        if (Tier(a) != Tier(b))
            return Tier(a) < Tier(b);
        return IsSide(a) && IsSide(b) ? Get(a).Key < Get(b).Key : a < b;
    });
    return track;
}

int Campaign::StepOf(int mission) const {
    if (!Has(mission))
        return 0;
    const std::vector<int>& track = Track(ChapterNumber(mission));
    return static_cast<int>(std::find(track.begin(), track.end(), mission) - track.begin()) + 1;
}

std::vector<int> Campaign::Requirements(int mission) const {
    const int chapter = ChapterNumber(mission);
    // Step 3 needs the battle at step 2, which is index 1 of the track. The first step of a later
    // chapter needs the last battle of the previous track, which may be a side battle rather than
    // the boss.
    if (const int step = StepOf(mission); step > 1)
        return {Track(chapter)[IndexOf(step - 1)]};
    if (chapter > 1)
        return {Track(chapter - 1).back()};
    return {};
}

int Campaign::FirstAlongTracks(const std::function<bool(int mission)>& done) const {
    for (const std::vector<int>& track : tracks)
        for (const int mission : track)
            if (!done(mission))
                return mission;
    return Boss(ChapterCount());
}

MapPosition Campaign::Position(int mission) const {
    const int index = StepOf(mission) - 1;
    const auto gaps = static_cast<float>(Track(ChapterNumber(mission)).size() - 1);
    // Five battles leave four gaps, so the second stands at 1 * 0.94 / 4 + 0.03 = 0.265. A lone
    // battle has no gaps and goes in the middle, which avoids dividing zero by zero.
    return {gaps == 0 ? MapMiddle : static_cast<float>(index) * MapSpan / gaps + MapMargin,
            static_cast<float>(std::sin(index * WaveStep)) * WaveHeight + MapMiddle};
}

std::string Campaign::MapArt(int chapter) const {
    // Maps may be shorter than the list of chapters; the rest use a path made from their number.
    return IndexOf(chapter) < Maps.size() ? Maps[IndexOf(chapter)] : fmt::format("Art/Maps/chapter-{}", chapter);
}

} // namespace Quenvarrith
