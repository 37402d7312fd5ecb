/*
 * Words the campaign map, its battles and the daily challenges, and picks the art and icon names
 * that go with a challenge. The functions hold no state: they format their arguments together with
 * limits read from Challenges and PlayerProgress, so those figures follow the rules code. What a
 * challenge shows is chosen from its Pays value in three separate switches, for art, icon and
 * earnings, which have to agree when a material is added. Notes about a result come back empty
 * after a win.
 */
#include "ui/kit/texts/campaign_texts.h"

#include "battle/content/campaign.h"
#include "battle/content/challenges.h"
#include "battle/progress/player_progress.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/material_texts.h"
#include "ui/kit/texts/team_texts.h"
#include "ui/kit/texts/wording.h"

#include <fmt/format.h>

namespace Quenvarrith::UiText {
namespace {

// Brawler has no case of its own and gets "wraps" from the default, as would a role added later
// without a case.
std::string PieceIcon(Role role) {
    switch (role) {
    case Role::Tank: return "bracers";
    case Role::Healer: return "pendant";
    case Role::Speedster: return "boots";
    case Role::Controller: return "emblem";
    default: return "wraps";
    }
}

} // namespace

std::string MissionNumber(const Campaign& campaign, int mission) {
    return campaign.DisplayLabel(mission);
}

std::string ChapterTab(int chapter) {
    return fmt::format("CHAPTER {}", chapter);
}

std::string BattlesCleared(int cleared, int total) {
    return fmt::format("{} of {} battles cleared", cleared, total);
}

// Whole-number division rounds down, so 29 of 30 gives 2900 / 30 = 96 and the text doesn't reach
// 100% before the last battle is cleared. A total of 0 is caught first, as dividing by it would be
// undefined.
std::string Completed(int cleared, int total) {
    return fmt::format("{}% COMPLETED", total == 0 ? 0 : cleared * 100 / total);
}

// Side battles are sorted out first, so the boss check applies just to the rest. That check finds
// the mission's chapter, then compares the mission with the boss of that chapter.
std::string NodeKind(const Campaign& campaign, int mission) {
    if (campaign.IsSide(mission))
        return "BATTLE";
    return mission == campaign.Boss(campaign.ChapterNumber(mission)) ? BossNode : "STORY";
}

std::string EnemyStrength(const FighterProgress& enemy) {
    return fmt::format("Level {}  /  Gear {}  /  Rank {}", enemy.Level, enemy.GearTier, enemy.Rank);
}

std::string MissionNote(bool won) {
    return won ? "" : "Upgrade your fighters in the Roster, then try again.";
}

// An empty name falls back to the game's own title, so a campaign without one still has a heading.
// CampaignSubtitle does the same with a default line.
std::string CampaignName(const Campaign& campaign) {
    return campaign.Name.empty() ? "Quenvarrith" : campaign.Name;
}

std::string CampaignSubtitle(const Campaign& campaign) {
    return campaign.Subtitle.empty() ? "Kaze's story. Earn every fighter's scales" : campaign.Subtitle;
}

std::string CampaignChapter(int chapter, int chapters, std::string_view title) {
    return fmt::format("CHAPTER {} OF {}: {}", chapter, chapters, Strings::Upper(title));
}

std::string CampaignWon(int won, int all) {
    return fmt::format("{} OF {} BATTLES WON", won, all);
}

std::string CampaignNeedsTeam(Faction team) {
    return fmt::format("UNLOCK A {} FIGHTER TO PLAY", TeamShort(team));
}

std::string AutoWinTimes(int times) {
    return fmt::format("AUTO WIN ×{}", times);
}

std::string AutoWinTimesTitle(int times) {
    return AutoWinTimes(times);
}

std::string WinsToday(int left) {
    return fmt::format("{}/{} WINS LEFT", left, PlayerProgress::WinsPerBattlePerDay);
}

// The first kind is named in full and the second by its piece alone, so anything else that sets
// the second kind apart doesn't show.
std::string GearPaid(const std::array<GearKind, 2>& kinds) {
    return fmt::format("{} and {}", Name(kinds[0]), NameOf(kinds[1].Piece));
}

// The hour is the same PlayerProgress::ResetHour that ArenaError quotes, so both texts move
// together if it changes.
std::string ChallengeIntro() {
    return fmt::format(
        "Each challenge pays one material. Win a tier to open the next, harder one. You get {} tries at each challenge "
        "a day, win or lose. Tries come back, and the gear and bonus challenges change, at {}.",
        Challenges::TriesPerDay, At(PlayerProgress::ResetHour));
}

std::string ChallengesLocked() {
    return fmt::format("Clear mission {} of the campaign to open challenges.", Challenges::UnlockAfterMissions);
}

// Training and scrolls have fixed pictures. Other materials use the challenge's Place, padded to
// two digits to match the file names: 7 gives "Art/Arenas/mission-07" and 12 gives
// "Art/Arenas/mission-12".
std::string ChallengeArt(const DailyChallenge& challenge) {
    switch (challenge.Pays) {
    case ChallengeMaterial::Training: return "Art/Arenas/rung-01";
    case ChallengeMaterial::Scrolls: return "Art/Arenas/rung-05";
    default: return fmt::format("Art/Arenas/mission-{:02}", challenge.Place);
    }
}

std::string ChallengeIcon(const DailyChallenge& challenge) {
    switch (challenge.Pays) {
    case ChallengeMaterial::Training: return "training";
    case ChallengeMaterial::Scrolls: return "scrolls";
    case ChallengeMaterial::Gold: return "gold";
    case ChallengeMaterial::Stones: return "stones";
    case ChallengeMaterial::Scales: return "scales";
    // Role is optional, so value_or keeps a gear challenge without one from reading an empty
    // optional; it then shows the Brawler's "wraps".
    case ChallengeMaterial::Pieces: return PieceIcon(challenge.Role.value_or(Role::Brawler));
    default: return PieceIcon(Role::Brawler); // As a gear challenge without a role shows.
    }
}

std::string ChallengeEarns(const DailyChallenge& challenge) {
    switch (challenge.Pays) {
    case ChallengeMaterial::Training: return "Earn training";
    case ChallengeMaterial::Scrolls: return "Earn technique scrolls";
    case ChallengeMaterial::Pieces: return fmt::format("Earn {} gear", NameOrNumber(challenge.Role));
    case ChallengeMaterial::Gold: return "Earn gold";
    case ChallengeMaterial::Stones: return "Earn summon stones";
    // Scales have no case and are worded here. A new material without a case would also read as
    // scales, yet ChallengeIcon would show it as gear, so add it to both.
    default: return "Earn velkor scales";
    }
}

// The days are joined before the capitals are applied, so they may come in any case: "Mon" and
// "Thu" give "OPEN: MON, THU".
std::string ChallengeOpenDays(const std::vector<std::string_view>& days) {
    return Strings::Upper(fmt::format("OPEN: {}", fmt::join(days, ", ")));
}

std::string ChallengeTier(const DailyChallenge& challenge, int tier) {
    return fmt::format("{}: tier {}", challenge.Name, tier);
}

std::string ChallengeLevel(int level) {
    return fmt::format("Level {}", level);
}

std::string ChallengeTierLine(int tier, int level) {
    return fmt::format("TIER {}  /  LEVEL {}", tier, level);
}

std::string TierName(int tier) {
    return fmt::format("TIER {}", tier);
}

std::string WinTierFirst(int tier) {
    return fmt::format("WIN TIER {} FIRST", tier);
}

std::string TriesLeft(int left) {
    return fmt::format("{}/{} TRIES", left, Challenges::TriesPerDay);
}

// The line break keeps the short verdict apart from the advice. EventNote shows this text for a
// lost event battle too, so the wording has to fit both.
std::string ChallengeNote(bool won) {
    return won ? "" : "Nothing for a loss.\nThe try is used. Upgrade your fighters or try a lower tier.";
}

} // namespace Quenvarrith::UiText
