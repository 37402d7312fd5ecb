// The one road by which a player changes their progress. The client and the server apply each action alike.
#pragma once

#include "battle/content/game_content.h"
#include "battle/progress/game_action.h"
#include "battle/progress/player_progress.h"

#include <memory>

namespace Quenvarrith {

class BattleEngine;

namespace Actions {

// The kinds, each with the fields that it reads. A "battle" is Squad, Moves and Won.

// Id is a fighter.
inline constexpr const char* Upgrade = "upgrade"; ///< Number: an UpgradeKind. Index: the ability.
inline constexpr const char* TrainTo = "trainTo"; ///< Number: the level.
inline constexpr const char* Equip = "equip";     ///< Number: a GearPiece.
inline constexpr const char* GearUp = "gearUp";
inline constexpr const char* Unlock = "unlock";
inline constexpr const char* BuyScales = "buyScales";
inline constexpr const char* BuyHollowScales = "buyHollowScales";
inline constexpr const char* Favorite = "favorite"; ///< Number: 0 takes the mark off.

inline constexpr const char* StartMission = "startMission";       ///< Campaign, Number.
inline constexpr const char* CompleteMission = "completeMission"; ///< Campaign, Number, a battle.
inline constexpr const char* AutoMission = "autoMission";         ///< Campaign, Number, Squad. Index: how often.

inline constexpr const char* CompleteArena = "completeArena"; ///< A battle.
inline constexpr const char* SetDefense = "setDefense";       ///< Squad.

inline constexpr const char* StartRaid = "startRaid"; ///< Number: the raid.
inline constexpr const char* RaidLane = "raidLane";   ///< Number: the lane.
inline constexpr const char* StartRaidFight = "startRaidFight";
inline constexpr const char* CompleteRaid = "completeRaid"; ///< A battle.
inline constexpr const char* LeaveRaid = "leaveRaid";
inline constexpr const char* AutoRaid = "autoRaid"; ///< Number: the raid.

inline constexpr const char* FindBlitz = "findBlitz";
inline constexpr const char* StartBlitz = "startBlitz";       ///< Squad. Number: the rival's index.
inline constexpr const char* CompleteBlitz = "completeBlitz"; ///< Moves, Won.
inline constexpr const char* ClaimBlitzMilestones = "claimBlitzMilestones";
inline constexpr const char* BuyBlitz = "buyBlitz"; ///< Id.

inline constexpr const char* StartChallenge = "startChallenge";       ///< Id. Number: the tier.
inline constexpr const char* CompleteChallenge = "completeChallenge"; ///< A battle.
inline constexpr const char* AutoChallenge = "autoChallenge";         ///< Id, Squad. Number: the tier.

inline constexpr const char* StartEvent = "startEvent";                ///< Id. Number: the tier.
inline constexpr const char* CompleteEvent = "completeEvent";          ///< A battle.
inline constexpr const char* AutoEvent = "autoEvent";                  ///< Id, Squad. Number: the tier.
inline constexpr const char* ClaimEventMilestones = "claimMilestones"; ///< Id.

inline constexpr const char* Summon = "summon";
inline constexpr const char* SummonAll = "summonAll";
inline constexpr const char* StockShop = "stockShop";
inline constexpr const char* RefreshShop = "refreshShop"; ///< Number: 1 pays with ember cores.
inline constexpr const char* BuyShop = "buyShop";         ///< Id.
inline constexpr const char* Wear = "equipCosmetic";      ///< Id, or none and Number: the CosmeticKind to take off.
/// Number: a CoreUse. Campaign and Index for a mission; Id for a challenge or an event.
inline constexpr const char* UseCores = "useCores";

inline constexpr const char* ClaimDaily = "claimDaily"; ///< Id.
inline constexpr const char* ClaimLogin = "claimLogin"; ///< Id: a fighter, on the month's last day.
inline constexpr const char* ClaimAll = "claimAll";
inline constexpr const char* ClaimEnergy = "claimEnergy";
inline constexpr const char* ClaimAchievement = "claimAchievement"; ///< Id.

inline constexpr const char* SaveTeam = "saveTeam";     ///< Squad. Number: the index, negative for a new team.
inline constexpr const char* DeleteTeam = "deleteTeam"; ///< Number: the index.
inline constexpr const char* Tutorial = "tutorial";     ///< Id: an introduction seen; or none and Number: the step.
inline constexpr const char* Reset = "reset";

std::vector<std::string_view> Kinds();

/// Ticks the progress to `now` and carries the action out; `seed` decides summons, shop stock and blitz rivals. A
/// broken protocol is a result that is not Ok, and what was changed before it stays.
ActionResult Apply(PlayerProgress& progress, const GameContent& content, const GameAction& action, GameTime now,
                   int seed);

/// The action's moves, fought from the progress's battle seed; null when they cannot be.
std::unique_ptr<BattleEngine> Replay(PlayerProgress& progress, const GameContent& content, const GameAction& action,
                                     const std::vector<std::string>& squad, std::vector<CharacterDefinition> enemies);
/// Whether the action claims a win and the replay agrees. Marks the result as disputed when it does not agree.
bool Verdict(const BattleEngine* replay, const GameAction& action, ActionResult& result);
/// The action's Id, or else the featured event that is on.
std::string EventNamed(const GameContent& content, const GameAction& action, GameTime now);
/// Whether the kind completes a battle, and so moves the battle seed on.
bool Paid(std::string_view kind);

} // namespace Actions
} // namespace Quenvarrith
