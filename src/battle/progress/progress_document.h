// The fields of a player's saved state. Their keys, order and defaults are a contract with the server.
#pragma once

#include "battle/modes/mode_state.h"
#include "battle/modes/shop.h"
#include "battle/progress/fighter_records.h"
#include "battle/support/game_time.h"
#include "battle/support/ordered_map.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

/// How far the player has come in a campaign other than the main one.
struct CampaignProgress {
    int MissionsCleared = 0;
    std::vector<std::string> SidesCleared{};

    bool operator==(const CampaignProgress&) const = default;

    template <class F>
    void Fields(F& f) {
        f("MissionsCleared", MissionsCleared);
        f("SidesCleared", SidesCleared);
    }
};

/// The data of PlayerProgress, which adds the rules. Days, periods and months are the keys that PlayerProgress::Day,
/// Period and Month give.
struct ProgressDocument {
    static constexpr int MaxEnergy = 24; ///< Of a new game; the cap grows with the player's level.
    static constexpr int StartingRaidEnergy = 50;

    // The wallet.
    int Training = 0;
    int Gold = 0;
    int SummonStones = 0;
    int EmberCores = 0;
    int ArenaMedals = 0;
    int RaidMarks = 0;
    int BlitzPoints = 0;
    std::vector<int> Pieces = std::vector<int>(Progression::GearKinds); ///< By GearKind::Index.
    std::array<int, Progression::ScrollKinds> AbilityScrolls{};         ///< By ScrollKind.

    // The player and their fighters.
    int PlayerXp = 0;
    int XpTable = 0; ///< The version of the curve that PlayerXp is counted in.
    int Energy = MaxEnergy;
    GameTime EnergyCounted; ///< Refills are paid up to this time.
    int BattleSeed = 0;     ///< Of the next battle in any mode.
    FighterRecords Fighters;
    std::vector<std::vector<std::string>> SavedTeams;
    int TutorialStep = 0;
    std::vector<std::string> TutorialSeen;

    // Campaigns.
    int MissionsCleared = 0;               ///< Of the main campaign.
    std::vector<std::string> SidesCleared; ///< Of the main campaign, by label.
    OrderedMap<CampaignProgress> Campaigns;
    int CampaignBoost = 1; ///< Set by each action; never stored.
    int MissionUnderway = 0;
    std::optional<std::string> CampaignUnderway;
    OrderedMap<int> MissionWins; ///< Today's, by PlayerProgress::WinsKey.

    // Counters, objectives and the login calendar.
    std::optional<std::string> DailyDay;      ///< Of the last daily reset.
    std::optional<std::string> RefreshPeriod; ///< Of the last six-hour reset.
    OrderedMap<int> DailyCounts;
    std::vector<std::string> DailyClaimed;
    OrderedMap<int> Totals;
    /// By day, the counters that earn points in milestone events. A day read as null stays so until the repair
    /// can tell which days to keep.
    OrderedMap<std::optional<OrderedMap<int>>> Activity;
    OrderedMap<int> AchievementsClaimed; ///< Steps, by chain.
    std::optional<std::string> EnergyGiftPeriod;
    std::optional<std::string> LoginDay;
    std::optional<std::string> LoginMonth;
    int LoginClaims = 0;
    int LoginMonthClaims = 0;

    // The shop, in this period.
    std::vector<ShopOffer> ShopStock;
    int ShopRefreshes = 0;
    OrderedMap<int> ShopBought; ///< Purchases, by supply.

    // The paid store.
    std::vector<std::string> Cosmetics;
    std::optional<std::string> NameColor;
    std::optional<std::string> Title;
    std::optional<std::string> Frame;
    std::vector<std::string> ChestClaims; ///< By Store::ChestKey.

    // The arena.
    int ArenaCleared = 0; ///< Rungs of the former arena.
    std::vector<std::string> ArenaDefense;
    int ArenaAttacks = 0; ///< Today's.
    GameTime ArenaReadyAt;
    std::optional<Quenvarrith::ArenaFight> ArenaFight;
    int ArenaRank = 0; ///< 0 for none.
    int ArenaBestRank = 0;
    int ArenaPaidMedals = 0;
    int ArenaPaidRank = 0;

    // Raids.
    int RaidEnergy = StartingRaidEnergy;
    GameTime RaidEnergyCounted;
    int RaidsCleared = 0;
    RaidRun Run;

    // Challenges and events.
    OrderedMap<int> ChallengeBest;
    OrderedMap<int> ChallengeTries; ///< Today's.
    std::optional<std::string> ChallengeUnderway;
    int ChallengeTierUnderway = 0;
    OrderedMap<EventStanding> EventRuns;
    /// The runs that the document held as null. Never written: they only keep an older run from taking their place
    /// before the repair drops them.
    std::vector<std::string> NullEventRuns;
    std::optional<std::string> EventUnderway; ///< A run's id.
    int EventTierUnderway = 0;

    // Blitz.
    int BlitzStreak = 0;
    int BlitzBest = 0;
    std::vector<BlitzRival> BlitzOffers;
    std::optional<BlitzRival> Rival; ///< Of the fight under way.
    /// Of the fight under way. A null id is kept so, as the server keeps it; the rules see it as an empty one.
    std::optional<std::vector<std::optional<std::string>>> BlitzSquad;
    OrderedMap<GameTime> BlitzRestUntil;
    std::optional<std::string> BlitzWeek;
    int BlitzWeekPoints = 0;
    int BlitzMilestonesClaimed = 0;

    // Found only in older documents; the repair converts and empties them.
    int GearParts = 0;
    int OldScrolls = 0;
    std::optional<std::string> OldEventRun;
    int EventPoints = 0;
    int EventBest = 0;
    int EventTries = 0;

    bool operator==(const ProgressDocument&) const = default;

    /// Defined in progress_document.cpp, the one place that reads and writes a document.
    template <class F>
    void Fields(F& f);
};

} // namespace Quenvarrith
