// A player's whole saved state and every rule that changes it. Each section is defined in the file that it names.
//
// A refused request gives false, 0 or nothing. A broken protocol, such as completing a battle that was never started,
// throws InvalidOperation. Queries that look a fighter up are not const, because they append its record.
#pragma once

#include "battle/content/rewards.h"
#include "battle/modes/cores.h"
#include "battle/modes/store.h"
#include "battle/modes/summons.h"
#include "battle/progress/daily_reward.h"
#include "battle/progress/progress_document.h"
#include "battle/progress/upgrade_offer.h"

#include <span>

namespace Quenvarrith {

class Campaign;
class Challenges;
class Events;
class GameContent;
class Raids;
struct Achievement;
struct CarriedState;
struct CharacterDefinition;
struct DailyChallenge;
struct DailyObjective;
struct EventResult;
struct EventRun;
struct GameEvent;
struct Roster;

class PlayerProgress : public ProgressDocument {
public:
    using Ids = std::vector<std::string>;

    static constexpr int CurrentXpTable = 3;
    static constexpr int MaxSavedTeams = 8;
    static constexpr int EnergyCeiling = 999;
    static constexpr int EnergyPerBattle = 2;
    static constexpr int XpPerBattle = 20;
    static constexpr int EnergyPerRefill = 2;
    static constexpr TimeSpan EnergyRefill = TimeSpan::FromHours(1);
    static constexpr int RefreshHours = 6;
    static constexpr int ResetHour = 1;
    static constexpr int TutorialDone = 100;
    static constexpr int TutorialSuppliesStep = 4;
    static constexpr int WinsPerBattlePerDay = 5;
    static constexpr int AutoWinTimes = 5;
    static constexpr const char* CoresSpent = "cores";
    static constexpr std::array<const char*, 7> TutorialIntros = {"upgrade", "arena",  "challenges", "raids",
                                                                  "blitz",   "events", "chat"};

    // The document (progress_document.cpp, repair.cpp).

    static PlayerProgress NewGame(const Roster& roster);
    /// Reads and repairs a document. An empty or unreadable text gives a new game.
    static PlayerProgress Parse(std::string_view text, const GameContent& content);
    /// Like Parse, but gives nothing for an unreadable text, so that the caller need not overwrite a damaged save.
    static std::optional<PlayerProgress> TryParse(std::string_view text, const GameContent& content);
    std::string ToJson() const;
    /// Takes over every stored field. References to fighter records stay valid.
    void CopyFrom(const PlayerProgress& other);
    /// Brings an older, damaged or edited document to a state that every other operation can trust.
    void Sanitize(const GameContent& content);

    // The player's level (experience.cpp).

    int PlayerLevel() const;
    int EnergyCap() const;
    /// Pays the gifts of each level reached. Without a time, the energy clock is left alone.
    void GainXp(int xp, GameTime now = {});
    /// Moves PlayerXp from an older curve to the current one, keeping the level and the share toward the next.
    void KeepLevel(int (*oldToNext)(int level));

    // Time (progress_clock.cpp). The game day turns at ResetHour.

    static std::string Day(GameTime now);
    static std::string Period(GameTime now);
    static std::string Month(GameTime now);
    static int DaysInMonth(GameTime now);
    static TimeSpan UntilRefresh(GameTime now);
    static TimeSpan UntilReset(GameTime now);
    /// These two read the stored clocks: tick first.
    TimeSpan UntilNextEnergy(GameTime now) const;
    TimeSpan UntilNextRaidEnergy(GameTime now) const;
    /// Refills energy, and starts a new day, blitz week or period when its key has changed.
    void Tick(GameTime now);
    void StartBlitzWeek(std::string week);

    // Fighters and their upgrades (upgrades.cpp).

    /// Appends a locked record when there is none.
    FighterProgress& For(std::string_view id) { return Fighters.For(id); }
    bool Owns(std::string_view id) { return For(id).Unlocked; }
    /// In roster order.
    std::vector<const CharacterDefinition*> Owned(const Roster& roster);
    bool CanUnlock(const CharacterDefinition& fighter);
    bool Unlock(const CharacterDefinition& fighter);
    UpgradeOffer Offer(const CharacterDefinition& fighter, UpgradeKind kind, int abilityIndex = 0);
    UpgradeOffer PieceOffer(const CharacterDefinition& fighter, GearPiece piece);
    /// The next gear tier, counting the pieces that could be equipped now as worn.
    UpgradeOffer GearUpOffer(const CharacterDefinition& fighter);
    bool HasUpgrade(const CharacterDefinition& fighter);
    bool Upgrade(const CharacterDefinition& fighter, UpgradeKind kind, int abilityIndex = 0);
    bool Equip(const CharacterDefinition& fighter, GearPiece piece);
    bool GearUp(const CharacterDefinition& fighter);
    /// The highest level that the wallet and the player's level allow.
    int TrainLimit(const CharacterDefinition& fighter);
    TrainingCost TrainCost(const CharacterDefinition& fighter, int target);
    bool TrainTo(const CharacterDefinition& fighter, int target);
    bool BuyScales(const CharacterDefinition& fighter);
    bool BuyHollowScales(const CharacterDefinition& fighter);
    bool SetFavorite(const CharacterDefinition* fighter, bool favorite);

    // Paying out and counting (wallet.cpp).

    /// Without a time, a level-up leaves the energy clock alone.
    void Grant(const DailyReward& reward, GameTime now = {});
    /// The reward with its gear role and grade filled in.
    DailyReward WithGear(DailyReward reward) const;
    void AddScrolls(std::span<const int> scrolls);
    /// A fighter of the top rank earns ember cores instead; gives their number.
    int GiveScales(std::string_view id, int scales);
    /// Counts toward the lifetime total too.
    void CountDaily(std::string_view id, int amount);
    void CountTotal(std::string_view id, int amount);
    /// The day's activity counters, made when the day has none or holds null.
    OrderedMap<int>& ActivityOn(std::string_view day);

    // Squads and saved teams (squads.cpp).

    /// Throws InvalidOperation unless these are one to five distinct owned fighters.
    void CheckSquad(const Ids& squad);
    bool SquadAllowed(const Ids& squad);
    /// A negative index asks for a new team. Gives the team's position from 1, or 0 when refused.
    int SaveTeam(int index, const Ids& squad, bool* added = nullptr);
    bool DeleteTeam(int index);
    /// Two teams are the same when they hold the same fighters, in any order.
    static bool SameTeam(const Ids& one, const Ids& other);

    // The tutorial (tutorial_progress.cpp).

    bool AdvanceTutorial(int step, const Roster& roster);
    /// Moving the tutorial on from one step to the other gives the starter supplies.
    static bool BringsStarterSupplies(int from, int to);
    void GiveStarterSupplies(const Roster& roster);
    void FinishTutorial(bool introsToo);
    bool SeeIntro(std::string_view id);

    // Campaigns (modes/campaign_play.cpp).

    int ShopReach() const;
    bool ChallengesOpen() const;
    bool BlitzOpen() const;
    bool RaidsOpen() const;
    bool CampaignOpen(const Campaign& campaign) const;
    bool CanAttempt(const Campaign& campaign, int mission) const;
    bool IsCleared(const Campaign& campaign, int mission) const;
    /// The highest story mission cleared.
    int ClearedIn(const Campaign& campaign) const;
    /// The labels of the cleared side battles. Creates the campaign's record.
    std::vector<std::string>& SidesIn(const Campaign& campaign);
    int BattlesCleared(const Campaign& campaign) const;
    static std::string WinsKey(const Campaign& campaign, int mission);
    int WinsLeftToday(const Campaign& campaign, int mission) const;
    bool StartMission(const Campaign& campaign, int mission, GameTime now);
    Rewards CompleteMission(const Campaign& campaign, int mission, bool won, const Ids& squad);
    int AutoWinsAffordable(const Campaign& campaign, int mission) const;
    std::optional<Rewards> AutoWinMission(const Campaign& campaign, int mission, const Ids& squad, GameTime now);
    /// Wins until one is refused, at most AutoWinTimes, and sums the rewards.
    std::optional<Rewards> AutoWinMission(const Campaign& campaign, int mission, int times, const Ids& squad,
                                          GameTime now);

    // Daily objectives, the energy gift and the login calendar (modes/daily_claims.cpp).

    bool DailyShown(std::string_view id) const;
    int DailyTarget(const DailyObjective& objective) const;
    int DailyProgress(std::string_view id) const;
    DailyReward DailyPays(const DailyObjective& objective) const;
    bool CanClaimDaily(std::string_view id) const;
    bool ClaimDaily(std::string_view id, GameTime now);
    bool CanClaimEnergyGift(GameTime now) const;
    bool ClaimEnergyGift(GameTime now);
    bool CanClaimLogin(GameTime now) const;
    int LoginClaimsIn(GameTime now) const;
    /// Counts this month's claims, not its dates: a missed day is not skipped.
    int LoginCalendarDay(GameTime now) const;
    DailyReward NextLoginReward(GameTime now) const;
    bool LoginNeedsFighter(GameTime now) const;
    /// `fighter` gets the scales of the month's last reward.
    bool ClaimLogin(GameTime now, const CharacterDefinition* fighter = nullptr);
    bool HasDailyToClaim(GameTime now);
    /// Gives the sum of what was paid.
    std::optional<DailyReward> ClaimAll(GameTime now);

    // Achievements (modes/achievements.cpp).

    /// Claims one step.
    std::optional<DailyReward> ClaimAchievement(const Achievement* chain, const GameContent& content);
    bool HasAchievementToClaim(const GameContent& content);

    // The shop (modes/shop_purchases.cpp).

    int SuppliesLeft(const ShopOffer& supply) const;
    bool StockShop(const Roster& roster, int seed);
    bool RefreshShop(const Roster& roster, int seed, bool withCores);
    bool BuyShop(std::string_view id, GameTime now);

    // Cosmetics and the war chest (modes/store.cpp). Only the server grants, revokes and claims.

    bool OwnsCosmetic(std::string_view id) const;
    /// NameColor, Title or Frame.
    std::optional<std::string>& Worn(CosmeticKind kind);
    /// Whether the id may fill a slot of this kind. No id always may.
    bool Wears(const std::optional<std::string>& id, CosmeticKind kind) const;
    bool GrantCosmetic(std::string_view id);
    bool RevokeCosmetic(std::string_view id);
    /// A cosmetic goes to the slot of its own kind; no id empties the slot of `kind`.
    bool EquipCosmetic(const std::optional<std::string>& id, CosmeticKind kind);
    /// The caller checks the month's spending.
    bool ClaimChest(std::string_view month, int milestone);

    // Summons (modes/summons.cpp).

    std::optional<SummonResult> Summon(const Roster& roster, int seed);
    std::optional<std::vector<SummonResult>> SummonAll(const Roster& roster, int seed);

    // Ember cores (modes/cores.cpp).

    bool CoresWouldHelp(CoreUse use, GameTime now, const CoreSubject& subject = {}) const;
    bool CanUseCores(CoreUse use, GameTime now, const CoreSubject& subject = {}) const;
    bool UseCores(CoreUse use, GameTime now, const CoreSubject& subject = {});

    // The arena (modes/arena_play.cpp). Places move on the ladder, which the progress does not hold.

    int ArenaAttacksLeft() const;
    bool CanAttackArena(GameTime now) const;
    bool StartArenaFight(const Quenvarrith::ArenaFight& fight, GameTime now);
    void CompleteArena(bool won, const Ids& squad);
    bool SetDefense(const Roster& roster, const Ids& squad);
    /// The chosen defenders who are still owned, or else the strongest squad.
    Ids DefenseSquad(const Roster& roster);
    /// The five most powerful owned fighters, strongest first.
    Ids StrongestSquad(const Roster& roster);
    void SeeArenaRank(int rank);
    void PayArena(int rank, int medals);

    // Raids (modes/raid_play.cpp).

    bool CanRaid(const Raids& raids, int raid) const;
    /// Whether the run stands at a stage that exists, in a raid that is unlocked.
    bool HasRaidStage(const Raids& raids) const;
    /// Discards a run under way.
    void StartRaid(const Raids& raids, int raid);
    bool LeaveRaid();
    bool ChooseRaidLane(const Raids& raids, int lane);
    int RaidLane() const;
    float RaidHealth(std::string_view id) const;
    /// Empty for a fighter who starts fresh.
    std::vector<int> RaidEnergyOf(std::string_view id) const;
    float RaidAwakening(std::string_view id) const;
    /// The three above for each fighter, as a battle takes them.
    CarriedState RaidCarried(const Ids& squad) const;
    bool StartRaidFight(const Raids& raids, GameTime now);
    /// `after` is in squad order. Gives the marks won.
    int CompleteRaidStage(const Raids& raids, bool won, const Ids& squad, const CarriedState& after);
    static int RaidAutoWinCost(const Raids& raids, int raid);
    /// Gives the marks won, or -1 when refused.
    int AutoWinRaid(const Raids& raids, int raid, GameTime now);

    // Blitz (modes/blitz_play.cpp).

    TimeSpan BlitzRestLeft(std::string_view id, GameTime now) const;
    bool BlitzRested(std::string_view id, GameTime now) const;
    /// Abandons a fight under way, and with it the streak.
    bool FindBlitzRival(const Roster& roster, int seed, GameTime now);
    void StartBlitz(const Roster& roster, const Ids& squad, int pick, GameTime now);
    /// The squad of the fight under way, empty when there is none.
    Ids BlitzSquadIds() const;
    /// Gives the points won.
    int CompleteBlitz(const Roster& roster, bool won);
    /// Of this week's points, whether claimed or not.
    int BlitzMilestonesReached() const;
    int BlitzMilestonesWaiting() const;
    std::optional<DailyReward> ClaimBlitzMilestones(GameTime now);
    bool BuyBlitz(std::string_view id);

    // Daily challenges (modes/challenge_play.cpp). A null challenge is refused.

    /// The highest tier won.
    int ChallengeCleared(std::string_view id) const;
    int ChallengeTriesLeft(std::string_view id) const;
    bool CanReachTier(const DailyChallenge* challenge, int tier) const;
    bool StartChallenge(const DailyChallenge* challenge, int tier, GameTime now);
    /// Null unless a battle is under way at a tier that can be reached.
    const DailyChallenge* ChallengeBeingFought(const Challenges& challenges) const;
    DailyReward CompleteChallenge(const Challenges& challenges, bool won, const Ids& squad);
    static DailyReward ChallengeReward(const DailyChallenge& challenge, int tier);
    std::optional<DailyReward> AutoWinChallenge(const Challenges& challenges, const DailyChallenge* challenge, int tier,
                                                const Ids& squad, GameTime now);

    // Events (modes/event_play.cpp).

    bool EventsOpen() const;
    /// Null for a run not entered. Like the result of Join, valid until EventRuns changes.
    const EventStanding* Standing(const EventRun& run) const;
    EventStanding& Join(const EventRun& run);
    int EventPointsIn(const EventRun& run) const;
    /// The highest tier won.
    int EventCleared(const EventRun& run) const;
    int EventTriesLeft(const EventRun& run) const;
    bool CanReachEventTier(const EventRun& run, int tier) const;
    bool StartEvent(const Events& events, std::string_view eventId, int tier, GameTime now);
    /// Drops the standings of runs that are over, except that of the battle under way.
    void Forget(const Events& events, GameTime now);
    /// Null unless a battle is under way at a tier that exists.
    const GameEvent* EventBeingFought(const Events& events) const;
    EventResult CompleteEvent(const Events& events, const Roster& roster, bool won, const Ids& squad, GameTime now);
    std::optional<EventResult> AutoWinEvent(const Events& events, const Roster& roster, std::string_view eventId,
                                            int tier, const Ids& squad, GameTime now);
    /// Only milestone events are claimed by hand.
    int EventMilestonesWaiting(const EventRun& run) const;
    std::optional<EventResult> ClaimEventMilestones(const Events& events, std::string_view eventId, GameTime now);

private:
    /// Every step of Sanitize that needs only the roster.
    void Repair(const Roster& roster);
    /// Takes the gold and counts it toward the day's objectives.
    void SpendGold(int amount);
    void SpendCores(int amount);
    /// May pass the cap, but not EnergyCeiling.
    void GainEnergy(int amount);
    /// Energy at the cap earns no refills, so its clock starts over.
    void RestartEnergyClockIfFull(GameTime now);
};

} // namespace Quenvarrith
