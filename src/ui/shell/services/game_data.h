// The client's content and its one progress, and the only road by which that progress changes.
//
// `Progress()` is the same object for the life of the process, but a server reply overwrites its contents at any time:
// a closure keeps ids, not references to what is inside.
#pragma once

#include "battle/content/game_content.h"
#include "battle/progress/game_action.h"
#include "battle/progress/player_progress.h"
#include "engine/core/signal.h"
#include "ui/shell/services/lineup.h"

namespace Quenvarrith {

namespace ServerLink {
struct Reply;
}

namespace GameData {

using Moves = std::vector<int>;
using FighterTest = std::function<bool(const CharacterDefinition&)>;
using FighterPower = std::function<int(const CharacterDefinition&)>;
/// Hears whether an action that the server decides has succeeded. Offline it is called before the operation returns.
using Decided = std::function<void(bool ok)>;

/// Wraps `done` for a caller that holds something back while the action is decided: `waiting` hears true at once and
/// false when the decision comes, or when the completion is dropped without one, so that nothing is held for ever.
Decided Awaiting(std::function<void(bool waiting)> waiting, Decided done);

/// What ember cores would be spent on.
struct CoreTarget {
    CoreUse Use = CoreUse::Energy;
    std::optional<std::string> Campaign; ///< With `Mission`, for the use Mission.
    int Mission = 0;
    std::optional<std::string> Id; ///< The challenge or the event.

    int Cost() const { return Cores::Cost(Use); }
    bool Affordable() const;
    /// Whether spending would help just now.
    bool Needed() const;
};

// Content (game_data.cpp).

/// Loaded on first use. Throws FormatError, naming the file, when one is missing or faulty.
const GameContent& Content();
void SetBoosts(std::vector<ServerBoost> boosts);

const Quenvarrith::Roster& Roster();
const Quenvarrith::Arena& Arena();
const Quenvarrith::Raids& Raids();
const Quenvarrith::Challenges& Challenges();
const Quenvarrith::Events& Events();
const Quenvarrith::Campaign& MainCampaign();
const std::vector<Quenvarrith::Campaign>& OtherCampaigns();
/// The main campaign, then the others that are released.
std::vector<const Quenvarrith::Campaign*> AllCampaigns();

/// Selects the campaign to which missions refer; an unknown id selects the main one.
void Choose(std::string_view campaignId);
const Quenvarrith::Campaign& Campaign();

Quenvarrith::EventRun CurrentEvent();
std::vector<Quenvarrith::EventRun> EventsOn();
/// The event's open run, or else the current featured one.
Quenvarrith::EventRun EventRun(std::string_view eventId);

// The progress (game_data.cpp).

PlayerProgress& Progress();
/// Brings energy, the day and the period up to the game time.
void Tick();

/// Applies an action, and if it succeeds, sends it to the server or saves the progress on the device.
ActionResult Do(const GameAction& action);
/// Applies each action as `Do` does, but offline saves the progress once for them all. Gives how many succeeded.
int DoAll(const std::vector<GameAction>& actions);
/// For an action whose outcome is chance: online only the server applies it. A refusal or no answer is not `Ok`.
void Lucky(const GameAction& action, std::function<void(const ActionResult&)> done);
int FreshSeed();

/// What the request that brought a progress did on the server.
enum class Answered { Read, Change };

/// Takes the time, the boosts and the progress from a reply that carries one. The progress stays as it is while actions
/// are still queued, and against a reply to a request that went out before a change whose progress it holds. A read
/// outdates nothing, since the server may have answered it before a change that went out earlier.
void Adopt(const ServerLink::Reply& reply);
/// `sentAfter` is `ServerLink::RequestsSent` as the request went out.
void Adopt(const std::string& progressText, std::int64_t serverTicks, std::int64_t sentAfter, Answered answered);

/// Starts a new game, and forgets the last squads and all that the client keeps of the old game.
void ResetProgress();
/// Offline, the progress could not be written to the device. Raised once; after a save that succeeds, once again.
Signal<>& ProgressNotSaved();

/// Not an action: online the server starts arena fights, and this gives false.
bool StartLocalArenaFight(const ArenaFight& fight);

// The player's operations (game_data_operations.cpp). A refused one gives false, 0, nothing or an empty record.

bool Upgrade(const CharacterDefinition& fighter, UpgradeKind kind, int abilityIndex = 0);
bool TrainTo(const CharacterDefinition& fighter, int level);
bool Equip(const CharacterDefinition& fighter, GearPiece piece);
bool GearUp(const CharacterDefinition& fighter);
bool Unlock(const CharacterDefinition& fighter);
bool BuyScales(const CharacterDefinition& fighter);
bool BuyHollowScales(const CharacterDefinition& fighter);
bool SetFavorite(const CharacterDefinition& fighter, bool favorite);

void Summon(std::function<void(const std::optional<SummonResult>&)> done);
void SummonAll(std::function<void(const std::optional<std::vector<SummonResult>>&)> done);

bool StartMission(int mission);
std::optional<Rewards> CompleteMission(int mission, bool won, const FighterIds& squad, const Moves& moves);
std::optional<Rewards> AutoWinMission(int mission, int times, const FighterIds& squad);

bool ClaimDaily(std::string_view id);
bool ClaimLogin(const CharacterDefinition* fighter = nullptr);
bool ClaimEnergyGift();
std::optional<DailyReward> ClaimAll();
std::optional<DailyReward> ClaimAchievement(std::string_view id);

/// No id takes off the cosmetic of that kind.
bool Wear(const std::optional<std::string>& id, CosmeticKind kind);
bool AdvanceTutorial(int step);
bool SeeIntro(std::string_view mode);

bool SetDefense(const FighterIds& squad);
/// Whether the rules took the completion as it was told: a win that their replay does not bear out counts as a loss.
bool CompleteArena(bool won, const FighterIds& squad, const Moves& moves);

void StartRaid(int raid);
bool ChooseRaidLane(int lane);
bool StartRaidFight();
/// Both give raid marks; a refused auto win gives -1.
int CompleteRaidStage(bool won, const FighterIds& squad, const Moves& moves);
int AutoWinRaid(int raid);
void LeaveRaid();

bool StartChallenge(const DailyChallenge& challenge, int tier);
DailyReward CompleteChallenge(bool won, const FighterIds& squad, const Moves& moves);
std::optional<DailyReward> AutoWinChallenge(const DailyChallenge& challenge, int tier, const FighterIds& squad);

bool StartEvent(std::string_view eventId, int tier);
EventResult CompleteEvent(bool won, const FighterIds& squad, const Moves& moves);
std::optional<EventResult> AutoWinEvent(std::string_view eventId, int tier, const FighterIds& squad);
std::optional<EventResult> ClaimEventMilestones(std::string_view eventId);

void FindBlitzRival(Decided done);
bool StartBlitz(const FighterIds& squad, int pick);
/// Gives the points earned.
int CompleteBlitz(bool won, const Moves& moves);
std::optional<DailyReward> ClaimBlitzMilestones();
bool BuyBlitz(std::string_view offerId);

void StockShop(Decided done);
void RefreshShop(Decided done);
void RefreshShopWithCores(Decided done);
bool BuyShop(std::string_view id);
bool UseCores(const CoreTarget& target);

/// A negative index asks for a new team. Gives the team's number from 1, which may be that of an equal team, or 0.
int SaveTeam(int index, const FighterIds& squad, bool* added = nullptr);
bool DeleteTeam(int index);

// Questions that several pages ask (game_data_queries.cpp).

/// The fighter as the player has grown it.
CharacterDefinition PlayerFighter(const CharacterDefinition& fighter);
int Power(const CharacterDefinition& fighter);
int SquadPower(const Lineup& squad);

/// These three keep the roster's order.
Lineup AllFighters();
Lineup Owned();
Lineup Released();
/// The launch option "testTeam", which counts only beside "testProgress".
FighterIds TestTeam();

bool HasDailyToClaim();
bool HasAchievementToClaim();
int AchievementProgress(const Achievement& chain);
/// Some event has tries left for a squad that may enter, or milestones to claim.
bool EventsWaiting();
bool CanEnter(const Quenvarrith::EventRun& run);

/// The power of the best squad of `allowed` fighters with `mustCount` that pass `must`; 0 when there is no such squad.
/// An empty test is no rule.
int StrongestPower(const FighterTest& allowed = {}, const FighterTest& must = {}, int mustCount = 0);
int StrongestPower(const GameEvent& event, int tier);
int StrongestRaidPower(Faction team, bool underWay);
/// Has health left for the raid run under way.
bool StandsInRaid(const CharacterDefinition& fighter);

/// The squad that an auto win sends: the saved one, changed as far as the battle's rules demand.
Lineup AutoWinSquad(const Quenvarrith::Campaign& campaign, int mission, const Lineup& owned, const Lineup& saved,
                    const FighterPower& power = Power);
Lineup AutoWinSquad(const GameEvent& event, int tier, const Lineup& owned, const Lineup& saved,
                    const FighterPower& power = Power);

} // namespace GameData
} // namespace Quenvarrith
