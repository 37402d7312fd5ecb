// The battle screen's texts: statuses, team mechanics, pop-ups and the turn order.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

inline constexpr const char* FightBanner = "FIGHT!";
inline constexpr const char* Paused = "PAUSED";
/// While a battle's models and scenery are still coming.
inline constexpr const char* WaitingForFiles = "LOADING…";
inline constexpr const char* FilesHeldUp = "Waiting for the connection. The battle starts once its files have come.";
/// When one of them will never come, as the server no longer has it.
inline constexpr const char* BattleUnavailable = "BATTLE UNAVAILABLE";
inline constexpr const char* FilesGone = "This battle cannot start, as its files are not available.";
inline constexpr const char* Retreat = "RETREAT";
inline constexpr const char* RetreatWarning = "Leaving now counts as a loss. Nothing is won, and whatever it cost to "
                                              "start (energy, a challenge try, a Blitz streak) is not given back.";
/// While a battle waits for its files, before its start has cost anything.
inline constexpr const char* NothingSpentYet = "Nothing has been spent yet, so leaving now costs nothing.";
inline constexpr const char* KeepFighting = "KEEP FIGHTING";
inline constexpr const char* AutoLabel = "AUTO";
inline constexpr const char* EnemiesRemaining = "ENEMIES REMAINING";
inline constexpr const char* TimeLabel = "TIME";
inline constexpr const char* Victory = "VICTORY";
inline constexpr const char* Defeat = "DEFEAT";
inline constexpr const char* TimeUp = "TIME UP";
inline constexpr const char* VictoryPopup = "VICTORY";
inline constexpr const char* AssistPopup = "ASSIST";
inline constexpr const char* CounterPopup = "COUNTER";
inline constexpr const char* CleansedPopup = "CLEANSED";
inline constexpr const char* HealBlockedPopup = "HEAL BLOCKED";
inline constexpr const char* StunnedPopup = "STUNNED";
inline constexpr const char* AbilityBlocked = "BLOCKED";
inline constexpr const char* RestoredPopup = "RESTORED";
inline constexpr const char* Continue = "CONTINUE";

// Statuses.
std::string Name(StatusType status);
/// In capitals, for pop-ups.
std::string StatusName(StatusType status);
/// What it does and, for `turns` above 0, how long it lasts.
std::string StatusInfo(StatusType status, int turns);

// Team mechanics. A rule is the explanation under its heading.
std::string ChallengedInfo();
std::string VictoryInfo();
std::string DuelRule();
std::string HungerInfo();
std::string HungerRule();
std::string ComboInfo();
std::string ComboRule();
std::string GritInfo();
std::string GritRule();

// Pop-ups and the turn order.
std::string EnergyOf(int energy, int cost);
std::string EnergyPopup(int amount);
std::string ShieldPopup(int amount);
std::string ThornsPopup(int amount);
std::string BuffRemovedPopup(StatusType status);
std::string TurnMeterPopup(int percent);
std::string HungerPopup(int amount);
std::string GritPopup(int amount);
std::string ComboPopup(int total);
std::string TurnOrderTitle(std::string_view name, bool ally);
std::string TurnOrderInfo(int turnsAway, bool special, bool ultimate, bool stunned);

} // namespace Quenvarrith::UiText
