// A campaign file: chapters of story missions and side battles, and what the game asks about them.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/content/rewards.h"
#include "battle/growth/fighter_progress.h"
#include "battle/support/game_time.h"
#include "battle/support/numeric.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Quenvarrith {

struct Roster;

struct Mission {
    std::string Title;
    std::string Before; ///< Story text before the battle.
    std::string After;  ///< Story text after the first win.
    std::vector<std::string> Enemies;
    std::string EnemyPrefix;
    std::optional<std::string> Featured; ///< Story missions only.

    // Side battles only. From, X, Y and To are checked, but the chapter's track decides order and place.
    std::string Key;
    std::vector<std::string> From;
    int Level = 0; ///< The story mission of the chapter, from 1, at which the battle stands.
    float X = 0;
    float Y = 0;
    std::string To;

    // Filled in by loading.
    int Chapter = 0;
    bool IsSide = false;

    template <class F>
    void Fields(F& f) {
        f("Title", Title);
        f("Before", Before);
        f("After", After);
        f("Enemies", Enemies);
        f("EnemyPrefix", EnemyPrefix);
        f("Featured", Featured);
        f("Key", Key);
        f.Nullable("From", From);
        f("Level", Level);
        f("X", X);
        f("Y", Y);
        f("To", To);
    }
};

struct Chapter {
    std::string Title;
    std::string Intro;
    std::vector<Mission> Missions;
    std::vector<Mission> Sides;
    Faction NeedsTeam = Faction::None;
    int NeedsCount = 0; ///< Fighters of NeedsTeam that a squad must hold.

    template <class F>
    void Fields(F& f) {
        f("Title", Title);
        f("Intro", Intro);
        f("Missions", Missions);
        f("Sides", Sides);
        f("NeedsTeam", NeedsTeam);
        f("NeedsCount", NeedsCount);
    }
};

/// Fractions of a chapter map's width and height.
struct MapPosition {
    float X = 0;
    float Y = 0;
};

/// Chapters and missions count from 1: the story missions up to Count(), then the side battles up to AllCount(). A
/// number outside the campaign throws std::out_of_range.
class Campaign {
public:
    static constexpr int TeamSize = MaxSquadSize;
    static constexpr std::array<std::string_view, 7> OtherFiles = {
        "CampaignChampions", "CampaignHollow",    "CampaignChampionsOnly", "CampaignHollowOnly",
        "CampaignAnvil",     "CampaignWayfarers", "CampaignCurators"};

    std::string Id; ///< Empty for the main campaign.
    std::string Name;
    std::string Subtitle;
    std::string Cover; ///< A fighter's id.
    std::vector<std::string> Maps;
    int TierFrom = 0; ///< Strength of the first story mission, on a scale up to TierOf.
    int TierTo = 0;
    int TierOf = 0;     ///< 0 when a mission's strength is its tier.
    int OpensAfter = 0; ///< Missions of the main campaign.
    std::string Release;
    Faction OnlyTeam = Faction::None;
    std::vector<Chapter> Chapters;

    /// The roster must outlive the campaign. Throws FormatError.
    static Campaign Parse(std::string_view json, const Roster& roster);

    bool IsMain() const { return Id.empty(); }
    bool Released(GameTime now) const;

    // Numbering and names.
    int Count() const { return storyCount; }
    int AllCount() const { return static_cast<int>(slots.size()); }
    int ChapterCount() const { return static_cast<int>(Chapters.size()); }
    bool Has(int mission) const { return mission >= 1 && mission <= AllCount(); }
    const Mission& Get(int mission) const;
    bool IsSide(int mission) const { return mission > Count(); }
    /// The story mission after so many cleared, or the last; a count outside the campaign names one inside it.
    int NextStory(int cleared) const { return NextWithin(cleared, Count()); }
    int FirstOf(int chapter) const;
    int Boss(int chapter) const;
    /// The battle of a chapter with this number in the chapter or this key; 0 when there is none.
    int Find(int chapter, std::string_view name) const;
    std::vector<int> Nodes(int chapter) const;
    std::vector<int> MissionsFeaturing(std::string_view fighterId) const;
    int ChapterNumber(int mission) const { return Get(mission).Chapter; }
    const Chapter& ChapterOf(int mission) const;
    int NumberInChapter(int mission) const;
    /// "2-3" or "2-b": the name under which a battle is stored.
    std::string Label(int mission) const;
    /// The chapter and the step along its track: the name that players see.
    std::string DisplayLabel(int mission) const;

    // The track: the order in which a chapter's battles open and stand on its map.
    const std::vector<int>& Track(int chapter) const;
    /// From 1; 0 for a number outside the campaign.
    int StepOf(int mission) const;
    /// The battle, if any, that must be cleared first.
    std::vector<int> Requirements(int mission) const;
    /// The first battle that is not done, or the last boss.
    int FirstAlongTracks(const std::function<bool(int mission)>& done) const;
    MapPosition Position(int mission) const;
    std::string MapArt(int chapter) const;

    // Enemies and rewards.
    /// The number of the story mission at which a battle stands.
    int Tier(int mission) const;
    int StrengthScale() const { return TierOf > 0 ? TierOf : Count(); }
    int Strength(int mission) const;
    FighterProgress EnemyProgress(int mission) const;
    std::vector<CharacterDefinition> Enemies(int mission) const;
    std::vector<CharacterDefinition> Enemies(int mission, const std::vector<std::string>& ids) const;
    int EnemyPower(int mission) const;
    /// Null for a side battle.
    const CharacterDefinition* Featured(int mission) const;
    GearGrade GradePaid(int mission) const;
    ScrollKind ScrollPaid(int mission) const;
    std::array<GearKind, 2> PiecesPaid(int mission) const;
    static int GoldFor(int tier);
    Rewards RewardsFor(int mission, bool won) const;

    // Squad rules.
    bool Allows(const CharacterDefinition* fighter) const;
    bool SquadMeets(int mission, const std::vector<std::string>& squad) const;

    template <class F>
    void Fields(F& f) {
        f("Id", Id);
        f("Name", Name);
        f("Subtitle", Subtitle);
        f("Cover", Cover);
        f.Nullable("Maps", Maps);
        f("TierFrom", TierFrom);
        f("TierTo", TierTo);
        f("TierOf", TierOf);
        f("OpensAfter", OpensAfter);
        f("Release", Release);
        f("OnlyTeam", OnlyTeam);
        f("Chapters", Chapters);
    }

private:
    /// Where a mission stands in Chapters.
    struct Slot {
        std::size_t Chapter = 0;
        std::size_t Index = 0;
    };

    void NumberMissions();
    std::vector<int> BuildTrack(int chapter) const;
    int EnemyLevel(int mission) const;

    const Roster* roster = nullptr;
    int storyCount = 0;
    std::vector<Slot> slots;
    std::vector<std::vector<int>> tracks;
};

} // namespace Quenvarrith
