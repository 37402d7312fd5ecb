#include "battle/progress/player_progress.h"

#include "battle/content/game_content.h"
#include "battle/support/json.h"

#include <tuple>

namespace Quenvarrith {

// In the order in which the server writes them. The repair drops the null entries of the DropNulls fields before
// anything reads them, so they go as they are read, while they can still be told from empty ones. Activity keeps its
// nulls, and EventRuns notes them, for the repair steps that look at them.
template <class F>
void ProgressDocument::Fields(F& f) {
    f("Training", Training);
    f("Pieces", Pieces);
    f.ReadOnly("GearParts", GearParts);
    f("AbilityScrolls", AbilityScrolls);
    f.ReadOnly("Scrolls", OldScrolls);
    f("SummonStones", SummonStones);
    f("Gold", Gold);
    f("ShopStock", ShopStock);
    f("ShopRefreshes", ShopRefreshes);
    f("ShopBought", ShopBought);
    f("MissionsCleared", MissionsCleared);
    f("SidesCleared", SidesCleared);
    f("Totals", Totals);
    f("AchievementsClaimed", AchievementsClaimed);
    f.DropNulls("Campaigns", Campaigns);
    f("PlayerXp", PlayerXp);
    f("XpTable", XpTable);
    f("Energy", Energy);
    f("EnergyCounted", EnergyCounted);
    f("DailyDay", DailyDay);
    f("RefreshPeriod", RefreshPeriod);
    f("DailyCounts", DailyCounts);
    f.DropNulls("DailyClaimed", DailyClaimed);
    f("LoginDay", LoginDay);
    f("EnergyGiftPeriod", EnergyGiftPeriod);
    f("LoginClaims", LoginClaims);
    f("LoginMonth", LoginMonth);
    f("LoginMonthClaims", LoginMonthClaims);
    f("TutorialStep", TutorialStep);
    f.DropNulls("TutorialSeen", TutorialSeen);
    f("Cosmetics", Cosmetics);
    f("NameColor", NameColor);
    f("Title", Title);
    f("Frame", Frame);
    f.DropNulls("ChestClaims", ChestClaims);
    f("BattleSeed", BattleSeed);
    f("MissionUnderway", MissionUnderway);
    f("CampaignUnderway", CampaignUnderway);
    f("MissionWins", MissionWins);
    f("RaidEnergy", RaidEnergy);
    f("RaidEnergyCounted", RaidEnergyCounted);
    f("ArenaMedals", ArenaMedals);
    f("EmberCores", EmberCores);
    f("ArenaCleared", ArenaCleared);
    f("ArenaDefense", ArenaDefense);
    f("ArenaAttacks", ArenaAttacks);
    f("ArenaReadyAt", ArenaReadyAt);
    f("ArenaFight", ArenaFight);
    f("ArenaRank", ArenaRank);
    f("ArenaBestRank", ArenaBestRank);
    f("ArenaPaidMedals", ArenaPaidMedals);
    f("ArenaPaidRank", ArenaPaidRank);
    f("RaidMarks", RaidMarks);
    f("RaidsCleared", RaidsCleared);
    f("Run", Run);
    f("ChallengeBest", ChallengeBest);
    f("ChallengeTries", ChallengeTries);
    f("ChallengeUnderway", ChallengeUnderway);
    f("ChallengeTierUnderway", ChallengeTierUnderway);
    f.DropNulls("EventRuns", EventRuns, NullEventRuns);
    f("Activity", Activity);
    f("EventRun", OldEventRun);
    f("EventPoints", EventPoints);
    f("EventBest", EventBest);
    f("EventTries", EventTries);
    f("EventUnderway", EventUnderway);
    f("EventTierUnderway", EventTierUnderway);
    f("BlitzPoints", BlitzPoints);
    f("BlitzStreak", BlitzStreak);
    f("BlitzBest", BlitzBest);
    f("Rival", Rival);
    f("BlitzOffers", BlitzOffers);
    f("BlitzRestUntil", BlitzRestUntil);
    f("BlitzWeek", BlitzWeek);
    f("BlitzWeekPoints", BlitzWeekPoints);
    f("BlitzMilestonesClaimed", BlitzMilestonesClaimed);
    f("BlitzSquad", BlitzSquad);
    f("SavedTeams", SavedTeams);
    f("Fighters", Fighters);
}

namespace {

/// Missions were once called trials. Like the server, this replaces the quoted word wherever it stands. The text is
/// built anew, since replacing within it would move the rest of it for every word.
std::string WithCurrentKeys(std::string_view document) {
    constexpr std::string_view OldKey = "\"TrialsCleared\"";
    constexpr std::string_view NewKey = "\"MissionsCleared\"";
    std::string text;
    std::size_t copied = 0;
    for (std::size_t at = document.find(OldKey); at != std::string::npos; at = document.find(OldKey, copied)) {
        text.append(document.substr(copied, at - copied)).append(NewKey);
        copied = at + OldKey.size();
    }
    return text.append(document.substr(copied));
}

} // namespace

PlayerProgress PlayerProgress::NewGame(const Roster& roster) {
    // A new game's counts are all within any content.
    PlayerProgress progress;
    progress.Repair(roster);
    return progress;
}

PlayerProgress PlayerProgress::Parse(std::string_view text, const GameContent& content) {
    std::optional<PlayerProgress> progress = TryParse(text, content);
    return progress ? std::move(*progress) : NewGame(content.Roster);
}

std::optional<PlayerProgress> PlayerProgress::TryParse(std::string_view text, const GameContent& content) {
    std::optional<PlayerProgress> progress;
    try {
        progress = Json::Parse<PlayerProgress>(WithCurrentKeys(text), JsonRules::Thorough);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    if (!progress)
        return NewGame(content.Roster);
    progress->Sanitize(content);
    return progress;
}

std::string PlayerProgress::ToJson() const {
    return Json::ToText(*this);
}

void PlayerProgress::CopyFrom(const PlayerProgress& other) {
    const auto neverStored = std::make_tuple(GearParts, OldScrolls, CampaignBoost);
    *this = other;
    std::tie(GearParts, OldScrolls, CampaignBoost) = neverStored;
}

} // namespace Quenvarrith
