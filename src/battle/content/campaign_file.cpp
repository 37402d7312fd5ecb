// Reads and checks a campaign file.
#include "battle/content/campaign.h"

#include "battle/content/data_file.h"
#include "battle/support/whole_number.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

using DataFile::Require;

// Reads IsSide, which NumberMissions sets, so numbering must come first.
void CheckMission(const Mission& mission, const Chapter& chapter, const Roster& roster) {
    Require(!mission.Title.empty(), "A mission in '{}' has no Title.", chapter.Title);
    DataFile::CheckOpponents(roster, mission.Enemies, "Mission", mission.Title);
    // Require's arguments are evaluated even when the check passes, so the message needs a text
    // that exists when nobody is featured.
    const std::string featured = mission.Featured.value_or("");
    if (mission.IsSide)
        Require(!mission.Featured, "Side battle '{}' features '{}', but only story missions feature a fighter.",
                mission.Title, featured);
    else
        DataFile::CheckFeatured(roster, featured, "Mission", mission.Title);
}

void CheckChapter(const Chapter& chapter, Faction onlyTeam, const Roster& roster) {
    Require(!chapter.Title.empty(), "A chapter has no Title.");
    Require(!chapter.Missions.empty(), "Chapter '{}' has no missions.", chapter.Title);
    // A negative count also enters here and is refused by the range check.
    if (chapter.NeedsCount != 0) {
        Require(chapter.NeedsCount > 0 && chapter.NeedsCount <= Campaign::TeamSize &&
                    chapter.NeedsTeam != Faction::None,
                "Chapter '{}' needs {} of team {}; it needs a team and 1 to {}, or neither.", chapter.Title,
                chapter.NeedsCount, NameOf(chapter.NeedsTeam), Campaign::TeamSize);
        // A chapter that needs one team in a campaign open only to another could never be entered,
        // since SquadMeets asks for both.
        Require(onlyTeam == Faction::None || onlyTeam == chapter.NeedsTeam,
                "Chapter '{}' needs team {}, but only {} may fight in its campaign.", chapter.Title,
                NameOf(chapter.NeedsTeam), NameOf(onlyTeam));
    }
    for (const Mission& mission : chapter.Missions)
        CheckMission(mission, chapter, roster);
    for (const Mission& side : chapter.Sides)
        CheckMission(side, chapter, roster);
}

// Needs the numbering, because Get, ChapterOf and Find look battles up by number, but not the
// tracks, which are built after these checks.
void CheckSideBattle(const Campaign& campaign, int number) {
    const Mission& side = campaign.Get(number);
    const Chapter& chapter = campaign.ChapterOf(number);
    const auto sharesKey = [&](const Mission& other) { return other.Key == side.Key; };

    // Campaign::Find reads a number as a story's place, so a side battle with such a key could not
    // be found by it.
    Require(!side.Key.empty() && !ParseWholeNumber(side.Key), "Side battle '{}' needs a letter as its Key.",
            side.Title);
    // The count includes the battle itself, so exactly 1 means that the key is its own.
    Require(std::count_if(chapter.Sides.begin(), chapter.Sides.end(), sharesKey) == 1,
            "Two side battles in '{}' share the Key '{}'.", chapter.Title, side.Key);
    // Tier adds Level to the chapter's first number; a Level past the end would give the battle
    // the tier of a mission in a later chapter.
    Require(side.Level >= 1 && side.Level <= std::ssize(chapter.Missions),
            "Side battle '{}' has a Level that is not a mission of its chapter.", side.Title);
    Require(side.X >= 0 && side.X <= 1 && side.Y >= 0 && side.Y <= 1, "Side battle '{}' is placed off the map.",
            side.Title);
    Require(!side.From.empty(), "Side battle '{}' follows nothing, so it could never open.", side.Title);
    for (const std::string& name : side.From) {
        // A name is either a story's place in the chapter or a side battle's key. In a chapter
        // that starts at 6, "3" finds mission 8, while an unknown name gives 0.
        const int followed = campaign.Find(side.Chapter, name);
        Require(followed != 0 && followed != number,
                "Side battle '{}' follows '{}', which is not another battle of its chapter.", side.Title, name);
    }
    const int next = campaign.Find(side.Chapter, side.To);
    // An empty To is allowed, whatever the lookup gave. Otherwise 0 means not found, and a side
    // battle is refused as well.
    Require(side.To.empty() || (next != 0 && !campaign.IsSide(next)),
            "Side battle '{}' leads to '{}', which is not a story mission of its chapter.", side.Title, side.To);
}

void CheckHeader(const Campaign& campaign, const Roster& roster) {
    // This order keeps Strength between 1 and TierOf, and so enemy levels between 1 and MaxLevel.
    // The main campaign is exempt.
    const bool tiersRise =
        1 <= campaign.TierFrom && campaign.TierFrom <= campaign.TierTo && campaign.TierTo <= campaign.TierOf;
    Require(campaign.IsMain() || (!campaign.Name.empty() && tiersRise && roster.Find(campaign.Cover)),
            "Campaign '{}' needs a Name, a Cover fighter, and tiers with 1 <= TierFrom <= TierTo <= TierOf.",
            campaign.Id);
    // Released treats an unreadable day as not yet come, so a misspelt date would keep the
    // campaign shut for good.
    Require(campaign.Release.empty() || Roster::ReleaseDay(campaign.Release),
            "Campaign '{}' has Release '{}'; it needs a day written yyyy-MM-dd.", campaign.Id, campaign.Release);
}

// A fighter must be in the starting team, have a Release, or be featured by a story mission.
// Adding one to the roster with none of these makes the main campaign fail to load.
void CheckEveryFighterUnlocks(const Campaign& main, const Roster& roster) {
    for (const CharacterDefinition& fighter : roster.Characters) {
        const bool isStarter = std::count(roster.PlayerTeam.begin(), roster.PlayerTeam.end(), fighter.Id) > 0;
        Require(isStarter || !fighter.Release.empty() || !main.MissionsFeaturing(fighter.Id).empty(),
                "No mission features '{}', so they could never be unlocked.", fighter.Id);
    }
}

} // namespace

// The order of the steps matters. Numbering comes first, as the checks read Chapter, IsSide and
// the slots. Tracks come last, as sorting them uses the Level and Key of side battles, which must
// be valid by then. A failed check throws, so no half-checked campaign is returned.
Campaign Campaign::Parse(std::string_view json, const Roster& roster) {
    Campaign campaign = DataFile::Read<Campaign>(json, "Campaign data");
    campaign.roster = &roster;
    campaign.NumberMissions();

    for (const Chapter& chapter : campaign.Chapters)
        CheckChapter(chapter, campaign.OnlyTeam, roster);
    // The loop above does not run when there are no chapters, so an empty campaign is caught here.
    Require(campaign.Count() > 0, "The campaign has no missions.");
    for (int side = campaign.Count() + 1; side <= campaign.AllCount(); ++side)
        CheckSideBattle(campaign, side);
    CheckHeader(campaign, roster);
    if (campaign.IsMain())
        CheckEveryFighterUnlocks(campaign, roster);

    // Tracks are added in chapter order, because Track finds them by chapter number.
    for (int chapter = 1; chapter <= campaign.ChapterCount(); ++chapter)
        campaign.tracks.push_back(campaign.BuildTrack(chapter));
    return campaign;
}

// Numbers all stories through every chapter, then all side battles. Two chapters with 5 and 7
// stories and 2 and 1 side battles get stories 1 to 12 and side battles 13 to 15, the last being
// the second chapter's.
void Campaign::NumberMissions() {
    const auto number = [this](bool sides) {
        for (std::size_t chapter = 0; chapter < Chapters.size(); ++chapter) {
            std::vector<Mission>& missions = sides ? Chapters[chapter].Sides : Chapters[chapter].Missions;
            for (std::size_t index = 0; index < missions.size(); ++index) {
                missions[index].Chapter = static_cast<int>(chapter) + 1;
                missions[index].IsSide = sides;
                // The slot for number n lands at index n - 1. It holds indices rather than
                // pointers, so it stays right when the campaign is copied or moved.
                slots.push_back({chapter, index});
            }
        }
    };
    number(false);
    // Must stand between the two passes: only now does AllCount equal the number of stories, and
    // IsSide compares with this count.
    storyCount = AllCount();
    number(true);
}

} // namespace Quenvarrith
