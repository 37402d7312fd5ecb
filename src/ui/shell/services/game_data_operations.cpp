// Each operation of the player, as the action that the rules and the server know.
#include "ui/shell/services/game_data.h"

#include "battle/progress/actions.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/server_link.h"

namespace Quenvarrith::GameData {
namespace {

/// Shared by the copies of one completion: the first decision ends the wait, and so does the last copy's end.
class Pending {
public:
    // The parameter hides the member and has been moved from by the time the body runs, so the
    // call must go through `this->`.
    explicit Pending(std::function<void(bool)> waiting) : waiting(std::move(waiting)) { this->waiting(true); }
    // A copy would have its own `open` flag and report the end a second time, so completions share
    // one object through a pointer instead.
    Pending(const Pending&) = delete;
    ~Pending() {
        // The pages and signals that would hear it may be gone already.
        if (!ClientState::Ending())
            End();
    }

    // The flag is cleared before the call, so a `waiting` that leads back here, or the destructor
    // after a decision, does not report false twice.
    void End() {
        if (std::exchange(open, false))
            waiting(false);
    }

private:
    std::function<void(bool)> waiting;
    bool open = true;
};

ActionResult Complete(const char* kind, bool won, const FighterIds& squad, const Moves& moves) {
    // Designated initializers must follow the order in which GameAction declares its members, here
    // and in every action below; reordering them does not compile.
    return Do({.Kind = kind, .Won = won, .Squad = squad, .Moves = moves});
}

// Lucky offers the reply to Adopt before this callback runs. Only `Ok` is passed on, so `done`
// hears the same false for a refusal and for no answer.
void Decide(const GameAction& action, Decided done) {
    Lucky(action, [done](const ActionResult& result) { done(result.Ok); });
}

void Summoning(const char* kind, std::function<void(const ActionResult&)> done) {
    // Online, Lucky does not try the action locally first, so this check spares a request that the
    // held progress already rules out. Offline the check is left to the rules, which Do applies.
    // Either way `done` is called, here with a default result before the function returns.
    if (ServerLink::Online() && Progress().SummonStones < Summons::Cost)
        done({});
    else
        Lucky({.Kind = kind}, std::move(done));
}

} // namespace

Decided Awaiting(std::function<void(bool)> waiting, Decided done) {
    // `waiting` hears true here, while the completion is being built and before any request goes
    // out. The shared pointer is needed because std::function copies its target, and Pending
    // cannot be copied.
    const auto pending = std::make_shared<Pending>(std::move(waiting));
    return [pending, done = std::move(done)](bool ok) {
        // The wait ends before `done` runs, so whatever was held back is already released if
        // `done` starts another action. Offline the whole sequence, true, false, then `done`, is
        // over before the operation returns.
        pending->End();
        if (done)
            done(ok);
    };
}

// The result is the verdict of the local rules: online the action has been sent by then, but the
// server has not yet answered. The kind travels as its integer value, so renumbering the enum
// changes what the action says.
bool Upgrade(const CharacterDefinition& fighter, UpgradeKind kind, int abilityIndex) {
    return Do({.Kind = Actions::Upgrade, .Id = fighter.Id, .Number = static_cast<int>(kind), .Index = abilityIndex}).Ok;
}

bool TrainTo(const CharacterDefinition& fighter, int level) {
    return Do({.Kind = Actions::TrainTo, .Id = fighter.Id, .Number = level}).Ok;
}

bool Equip(const CharacterDefinition& fighter, GearPiece piece) {
    return Do({.Kind = Actions::Equip, .Id = fighter.Id, .Number = static_cast<int>(piece)}).Ok;
}

bool GearUp(const CharacterDefinition& fighter) {
    return Do({.Kind = Actions::GearUp, .Id = fighter.Id}).Ok;
}

bool Unlock(const CharacterDefinition& fighter) {
    return Do({.Kind = Actions::Unlock, .Id = fighter.Id}).Ok;
}

bool BuyScales(const CharacterDefinition& fighter) {
    return Do({.Kind = Actions::BuyScales, .Id = fighter.Id}).Ok;
}

bool BuyHollowScales(const CharacterDefinition& fighter) {
    return Do({.Kind = Actions::BuyHollowScales, .Id = fighter.Id}).Ok;
}

bool SetFavorite(const CharacterDefinition& fighter, bool favorite) {
    // The flag travels as a number: 1 marks the fighter and 0 clears the mark.
    return Do({.Kind = Actions::Favorite, .Id = fighter.Id, .Number = favorite}).Ok;
}

// Online `done` normally runs later, when the reply comes, so what it captures must live until
// then.
void Summon(std::function<void(const std::optional<SummonResult>&)> done) {
    Summoning(Actions::Summon, [done](const ActionResult& result) { done(result.Summon); });
}

void SummonAll(std::function<void(const std::optional<std::vector<SummonResult>>&)> done) {
    Summoning(Actions::SummonAll, [done](const ActionResult& result) { done(result.AllSummons); });
}

// The mission number counts within the campaign selected at the moment of the call. Choosing
// another one between start and completion would send the completion with a different campaign's
// id.
bool StartMission(int mission) {
    return Do({.Kind = Actions::StartMission, .Number = mission, .Campaign = Campaign().Id}).Ok;
}

std::optional<Rewards> CompleteMission(int mission, bool won, const FighterIds& squad, const Moves& moves) {
    return Do({.Kind = Actions::CompleteMission,
               .Number = mission,
               .Won = won,
               .Squad = squad,
               .Moves = moves,
               .Campaign = Campaign().Id})
        .Rewards;
}

std::optional<Rewards> AutoWinMission(int mission, int times, const FighterIds& squad) {
    return Do({.Kind = Actions::AutoMission,
               .Number = mission,
               .Index = times,
               .Squad = squad,
               .Campaign = Campaign().Id})
        .Rewards;
}

bool ClaimDaily(std::string_view id) {
    return Do({.Kind = Actions::ClaimDaily, .Id = std::string(id)}).Ok;
}

bool ClaimLogin(const CharacterDefinition* fighter) {
    // Without a fighter the action goes out with no id at all, rather than with an empty one.
    return Do({.Kind = Actions::ClaimLogin, .Id = fighter ? std::optional(fighter->Id) : std::nullopt}).Ok;
}

bool ClaimEnergyGift() {
    return Do({.Kind = Actions::ClaimEnergy}).Ok;
}

std::optional<DailyReward> ClaimAll() {
    return Do({.Kind = Actions::ClaimAll}).Daily;
}

std::optional<DailyReward> ClaimAchievement(std::string_view id) {
    return Do({.Kind = Actions::ClaimAchievement, .Id = std::string(id)}).Daily;
}

bool Wear(const std::optional<std::string>& id, CosmeticKind kind) {
    return Do({.Kind = Actions::Wear, .Id = id, .Number = static_cast<int>(kind)}).Ok;
}

bool AdvanceTutorial(int step) {
    return Do({.Kind = Actions::Tutorial, .Number = step}).Ok;
}

// Shares its kind with AdvanceTutorial; what tells the two apart is that this one sets the id and
// leaves the number out.
bool SeeIntro(std::string_view mode) {
    return Do({.Kind = Actions::Tutorial, .Id = std::string(mode)}).Ok;
}

bool SetDefense(const FighterIds& squad) {
    return Do({.Kind = Actions::SetDefense, .Squad = squad}).Ok;
}

bool CompleteArena(bool won, const FighterIds& squad, const Moves& moves) {
    const ActionResult result = Complete(Actions::CompleteArena, won, squad, moves);
    // `Ok` alone is not enough: a disputed completion has still been applied, and so saved or
    // sent, but not as the win that was claimed.
    return result.Ok && !result.Disputed;
}

void StartRaid(int raid) {
    Do({.Kind = Actions::StartRaid, .Number = raid});
}

bool ChooseRaidLane(int lane) {
    return Do({.Kind = Actions::RaidLane, .Number = lane}).Ok;
}

bool StartRaidFight() {
    return Do({.Kind = Actions::StartRaidFight}).Ok;
}

int CompleteRaidStage(bool won, const FighterIds& squad, const Moves& moves) {
    return Complete(Actions::CompleteRaid, won, squad, moves).Amount;
}

int AutoWinRaid(int raid) {
    const ActionResult result = Do({.Kind = Actions::AutoRaid, .Number = raid});
    // The separate value keeps a refusal apart from an accepted run that gave 0 marks.
    return result.Ok ? result.Amount : -1;
}

void LeaveRaid() {
    Do({.Kind = Actions::LeaveRaid});
}

bool StartChallenge(const DailyChallenge& challenge, int tier) {
    return Do({.Kind = Actions::StartChallenge, .Id = challenge.Id, .Number = tier}).Ok;
}

DailyReward CompleteChallenge(bool won, const FighterIds& squad, const Moves& moves) {
    // A refusal becomes an empty record, so the caller cannot tell it from a reward of nothing;
    // AutoWinChallenge keeps the difference by returning the optional.
    return Complete(Actions::CompleteChallenge, won, squad, moves).Daily.value_or(DailyReward{});
}

std::optional<DailyReward> AutoWinChallenge(const DailyChallenge& challenge, int tier, const FighterIds& squad) {
    return Do({.Kind = Actions::AutoChallenge, .Id = challenge.Id, .Number = tier, .Squad = squad}).Daily;
}

bool StartEvent(std::string_view eventId, int tier) {
    return Do({.Kind = Actions::StartEvent, .Id = std::string(eventId), .Number = tier}).Ok;
}

EventResult CompleteEvent(bool won, const FighterIds& squad, const Moves& moves) {
    return Complete(Actions::CompleteEvent, won, squad, moves).Event.value_or(EventResult{});
}

std::optional<EventResult> AutoWinEvent(std::string_view eventId, int tier, const FighterIds& squad) {
    return Do({.Kind = Actions::AutoEvent, .Id = std::string(eventId), .Number = tier, .Squad = squad}).Event;
}

std::optional<EventResult> ClaimEventMilestones(std::string_view eventId) {
    return Do({.Kind = Actions::ClaimEventMilestones, .Id = std::string(eventId)}).Event;
}

void FindBlitzRival(Decided done) {
    Decide({.Kind = Actions::FindBlitz}, std::move(done));
}

bool StartBlitz(const FighterIds& squad, int pick) {
    return Do({.Kind = Actions::StartBlitz, .Number = pick, .Squad = squad}).Ok;
}

int CompleteBlitz(bool won, const Moves& moves) {
    // No squad is sent with the completion, unlike the other modes, so this does not go through
    // Complete; the squad went out with StartBlitz.
    return Do({.Kind = Actions::CompleteBlitz, .Won = won, .Moves = moves}).Amount;
}

std::optional<DailyReward> ClaimBlitzMilestones() {
    return Do({.Kind = Actions::ClaimBlitzMilestones}).Daily;
}

bool BuyBlitz(std::string_view offerId) {
    return Do({.Kind = Actions::BuyBlitz, .Id = std::string(offerId)}).Ok;
}

// The shop's stock goes through Decide, not Do, so online nothing changes locally until a reply is
// adopted.
void StockShop(Decided done) {
    Decide({.Kind = Actions::StockShop}, std::move(done));
}

void RefreshShop(Decided done) {
    Decide({.Kind = Actions::RefreshShop}, std::move(done));
}

void RefreshShopWithCores(Decided done) {
    // The number 1 is all that sets this apart from RefreshShop, which leaves it at its default.
    Decide({.Kind = Actions::RefreshShop, .Number = 1}, std::move(done));
}

bool BuyShop(std::string_view id) {
    return Do({.Kind = Actions::BuyShop, .Id = std::string(id)}).Ok;
}

bool UseCores(const CoreTarget& target) {
    return Do({.Kind = Actions::UseCores,
               .Id = target.Id,
               .Number = static_cast<int>(target.Use),
               .Index = target.Mission,
               .Campaign = target.Campaign})
        .Ok;
}

int SaveTeam(int index, const FighterIds& squad, bool* added) {
    // Do changes this same progress object in place, so the count must be taken first. With 3
    // teams before and 4 after, `added` becomes true; if the count stays at 3, it is false even
    // when a team's number is returned.
    const std::size_t before = Progress().SavedTeams.size();
    const ActionResult result = Do({.Kind = Actions::SaveTeam, .Number = index, .Squad = squad});
    if (added)
        *added = Progress().SavedTeams.size() > before;
    // Team numbers start at 1, so 0 is free to mean a refusal.
    return result.Ok ? result.Amount : 0;
}

bool DeleteTeam(int index) {
    return Do({.Kind = Actions::DeleteTeam, .Number = index}).Ok;
}

} // namespace Quenvarrith::GameData
