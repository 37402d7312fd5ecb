// The player's currencies: their tips, what Ember Cores buy, and the wording of rewards and prizes.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

// Counters, by the name of their icon.
std::string WalletName(std::string_view icon);
std::string WalletInfo(std::string_view icon);
/// `next` is the time until the next refill.
std::string EnergyInfo(int energy, int cap, TimeSpan next);
std::string RaidEnergyInfo(int energy, TimeSpan next);

// Ember Cores.
inline constexpr const char* CoresName = "EMBER CORES";
inline constexpr const char* CoresShort = "Not enough. Earn more from daily objectives.";
inline constexpr const char* ShopCoresButton = "NEW STOCK";
inline constexpr const char* ShopCoresTitle = "NEW STOCK AND SUPPLIES";
inline constexpr const char* ShopCoresGives = "New stock now, and every supply can be bought again.";
std::string CoreTitle(CoreUse use);
std::string CoreButton(CoreUse use);
std::string CoreGives(CoreUse use, const PlayerProgress& progress);
std::string CoreSpend(int cost);
std::string CoresHeld(int cores);

// Rewards.
/// "250 gold, 1 Ember Core"
std::string Reward(const DailyReward& reward);
std::string GearBundle(const DailyReward& reward);
std::string Claimed(const DailyReward& reward);
/// The name of an icon.
std::string RewardIcon(const DailyReward& reward);

// The captions of prizes.
inline constexpr const char* PrizeGold = "GOLD";
inline constexpr const char* PrizeTraining = "TRAINING";
inline constexpr const char* PrizeStones = "SUMMON STONES";
inline constexpr const char* PrizeMedals = "ARENA MEDALS";
inline constexpr const char* PrizeMarks = "RAID MARKS";
inline constexpr const char* PrizeBlitz = "BLITZ POINTS";
inline constexpr const char* PrizeScalesEach = "SCALES FOR EACH FIGHTER";
inline constexpr const char* PrizeXp = "PLAYER XP";
inline constexpr const char* TrainingWord = "TRAINING";
inline constexpr const char* GoldWord = "GOLD";
std::string PrizeName(const GearKind& kind);
std::string PrizeScrolls(ScrollKind kind);
std::string PrizeScales(std::string_view name);
std::string XpAmount(int xp);
std::string PerFighter(int scales);
std::string Featured(std::string_view name, int scales);

} // namespace Quenvarrith::UiText
