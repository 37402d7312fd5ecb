/*
 * Looks up a player's action by its kind in one table, runs the matching rule of PlayerProgress
 * and turns what the rule gives into an ActionResult. Apply is the way in: it ticks the progress,
 * finds the row, hands it a Request and, once a battle has been completed, moves the battle seed
 * on. Many handlers first resolve ids and numbers into fighters, campaigns or enumeration members,
 * and skip the rule when one of these means nothing. Kinds and Paid read the same table, so a new
 * row reaches them as well.
 */
#include "battle/progress/actions.h"

#include "battle/combat/battle_replay.h"
#include "battle/modes/achievements.h"
#include "battle/progress/battle_completions.h"
#include "battle/support/errors.h"
#include "battle/support/lists.h"

namespace Quenvarrith::Actions {
namespace {

using In = const Request&;

// What the operations give, as results.

ActionResult Outcome(bool ok) {
    return {.Ok = ok};
}

// Ok follows from whether there is a payout, and the payout lands in the one field that `field`
// points to. A rule that gives nullopt thus reads as a refusal, with that field still absent.
template <class Payout>
ActionResult Outcome(std::optional<Payout> ActionResult::*field, std::optional<Payout> payout) {
    ActionResult result{.Ok = payout.has_value()};
    result.*field = std::move(payout);
    return result;
}

/// Nothing for a number past the enumeration's last member.
template <class Enum>
std::optional<Enum> AsMember(int number, Enum last) {
    // The cast below is reached only for 0 to `last`: with a last member of 2, both -1 and 3 give
    // nothing. This counts on members numbered from 0 without gaps, and on callers naming the true
    // last one.
    if (number < 0 || number > static_cast<int>(last))
        return std::nullopt;
    return static_cast<Enum>(number);
}

// The rule is a template argument, so each one yields a plain function that fits Handler::Run. An
// unknown or unreleased fighter is null here, and the rule is then not called.
template <bool (PlayerProgress::*Operation)(const CharacterDefinition&)>
ActionResult OnFighter(In in) {
    const CharacterDefinition* fighter = in.Fighter();
    return Outcome(fighter && (in.Progress.*Operation)(*fighter));
}

ActionResult OnUpgrade(In in) {
    const CharacterDefinition* fighter = in.Fighter();
    const auto kind = AsMember(in.Action.Number, UpgradeKind::Ability);
    return Outcome(fighter && kind && in.Progress.Upgrade(*fighter, *kind, in.Action.Index));
}

ActionResult OnTrainTo(In in) {
    const CharacterDefinition* fighter = in.Fighter();
    return Outcome(fighter && in.Progress.TrainTo(*fighter, in.Action.Number));
}

ActionResult OnEquip(In in) {
    const CharacterDefinition* fighter = in.Fighter();
    const auto piece = AsMember(in.Action.Number, GearPiece::Emblem);
    return Outcome(fighter && piece && in.Progress.Equip(*fighter, *piece));
}

ActionResult OnStartMission(In in) {
    const Campaign* campaign = in.Campaign();
    if (!campaign || !in.Progress.StartMission(*campaign, in.Action.Number, in.Now))
        return {};
    // Noted only once StartMission has accepted, because Complete::MissionBattle checks the action
    // against both values. The campaign's own Id is stored, since the action may leave its
    // campaign out.
    in.Progress.MissionUnderway = in.Action.Number;
    in.Progress.CampaignUnderway = campaign->Id;
    return Outcome(true);
}

ActionResult OnAutoMission(In in) {
    const Campaign* campaign = in.Campaign();
    if (!campaign)
        return {};
    return Outcome(&ActionResult::Rewards,
                   in.Progress.AutoWinMission(*campaign, in.Action.Number, in.Action.Index, in.Squad(), in.Now));
}

// Ok is fixed here, so a refusal can only show as an InvalidOperation, which Apply turns into a
// result that is not Ok. OnStartBlitz works the same way.
ActionResult OnStartRaid(In in) {
    in.Progress.StartRaid(in.Content.Raids, in.Action.Number);
    return Outcome(true);
}

ActionResult OnAutoRaid(In in) {
    const int marks = in.Progress.AutoWinRaid(in.Content.Raids, in.Action.Number, in.Now);
    // Zero marks still count as carried out: 0 gives Ok, while -1 does not, though Amount then
    // holds the -1 all the same.
    return {.Ok = marks >= 0, .Amount = marks};
}

ActionResult OnStartBlitz(In in) {
    in.Progress.StartBlitz(in.Content.Roster, in.Squad(), in.Action.Number, in.Now);
    return Outcome(true);
}

ActionResult OnStartChallenge(In in) {
    return Outcome(in.Progress.StartChallenge(in.Content.Challenges.Find(in.Id()), in.Action.Number, in.Now));
}

ActionResult OnAutoChallenge(In in) {
    const Challenges& challenges = in.Content.Challenges;
    return Outcome(&ActionResult::Daily, in.Progress.AutoWinChallenge(challenges, challenges.Find(in.Id()),
                                                                      in.Action.Number, in.Squad(), in.Now));
}

ActionResult OnStartEvent(In in) {
    const std::string event = EventNamed(in.Content, in.Action, in.Now);
    return Outcome(in.Progress.StartEvent(in.Content.Events, event, in.Action.Number, in.Now));
}

ActionResult OnAutoEvent(In in) {
    const std::string event = EventNamed(in.Content, in.Action, in.Now);
    return Outcome(&ActionResult::Event, in.Progress.AutoWinEvent(in.Content.Events, in.Content.Roster, event,
                                                                  in.Action.Number, in.Squad(), in.Now));
}

// The Id goes on as it is, without the fallback to the current event that OnStartEvent and
// OnAutoEvent get from EventNamed.
ActionResult OnClaimEventMilestones(In in) {
    return Outcome(&ActionResult::Event, in.Progress.ClaimEventMilestones(in.Content.Events, in.Id(), in.Now));
}

ActionResult OnWear(In in) {
    // A number out of range moves to the nearest kind instead of being refused as AsMember would
    // do: -4 becomes 0. The Id is passed on as an optional, so an absent one stays distinct from
    // an empty one.
    const int kind = std::clamp(in.Action.Number, 0, static_cast<int>(CosmeticKind::Frame));
    return Outcome(in.Progress.EquipCosmetic(in.Action.Id, static_cast<CosmeticKind>(kind)));
}

ActionResult OnUseCores(In in) {
    const auto use = AsMember(in.Action.Number, CoreUse::RaidEnergy);
    const auto run = use == CoreUse::Event ? in.Content.Events.RunOf(in.Id(), in.Now) : std::nullopt;
    // The subject's Run points into the local `run`, which therefore has to outlive the UseCores
    // call. It is null for every use but CoreUse::Event, as no run is looked up for the others.
    const CoreSubject subject{.Campaign = in.Campaign(),
                              .Mission = in.Action.Index,
                              .Challenge = in.Content.Challenges.Find(in.Id()),
                              .Run = run ? &*run : nullptr};
    return Outcome(use && in.Progress.UseCores(*use, in.Now, subject));
}

ActionResult OnClaimAchievement(In in) {
    return Outcome(&ActionResult::Daily, in.Progress.ClaimAchievement(Achievements::Find(in.Id()), in.Content));
}

ActionResult OnSaveTeam(In in) {
    const int position = in.Progress.SaveTeam(in.Action.Number, in.Squad());
    // Here 0 is a refusal, unlike the marks in OnAutoRaid: an accepted team has a position of 1 or
    // more.
    return {.Ok = position > 0, .Amount = position};
}

ActionResult OnTutorial(In in) {
    // The presence of an Id decides, not its content: an empty one still goes to SeeIntro.
    return Outcome(in.Action.Id ? in.Progress.SeeIntro(in.Id())
                                : in.Progress.AdvanceTutorial(in.Action.Number, in.Content.Roster));
}

ActionResult OnReset(In in) {
    in.Progress = PlayerProgress::NewGame(in.Content.Roster);
    // Apply ticked the progress that has just been overwritten, so the new game needs a tick of
    // its own.
    in.Progress.Tick(in.Now);
    return Outcome(true);
}

struct Handler {
    std::string_view Id;
    ActionResult (*Run)(In);
    bool CompletesBattle = false;
};

// A row that completes a battle needs the `true`: without it Apply leaves the battle seed where it
// was and Paid answers false. The lambdas must capture nothing, or they would not convert to the
// function pointer in Handler.
constexpr Handler HandlerList[] = {
    {Upgrade, OnUpgrade},
    {TrainTo, OnTrainTo},
    {Equip, OnEquip},
    {GearUp, OnFighter<&PlayerProgress::GearUp>},
    {Unlock, OnFighter<&PlayerProgress::Unlock>},
    {BuyScales, OnFighter<&PlayerProgress::BuyScales>},
    {BuyHollowScales, OnFighter<&PlayerProgress::BuyHollowScales>},
    {Favorite, [](In in) { return Outcome(in.Progress.SetFavorite(in.Fighter(), in.Action.Number != 0)); }},

    {StartMission, OnStartMission},
    {CompleteMission, Complete::MissionBattle, true},
    {AutoMission, OnAutoMission},

    {CompleteArena, Complete::ArenaBattle, true},
    {SetDefense, [](In in) { return Outcome(in.Progress.SetDefense(in.Content.Roster, in.Squad())); }},

    {StartRaid, OnStartRaid},
    {RaidLane, [](In in) { return Outcome(in.Progress.ChooseRaidLane(in.Content.Raids, in.Action.Number)); }},
    {StartRaidFight, [](In in) { return Outcome(in.Progress.StartRaidFight(in.Content.Raids, in.Now)); }},
    {CompleteRaid, Complete::RaidBattle, true},
    {LeaveRaid, [](In in) { return Outcome(in.Progress.LeaveRaid()); }},
    {AutoRaid, OnAutoRaid},

    {FindBlitz, [](In in) { return Outcome(in.Progress.FindBlitzRival(in.Content.Roster, in.Seed, in.Now)); }},
    {StartBlitz, OnStartBlitz},
    {CompleteBlitz, Complete::BlitzBattle, true},
    {ClaimBlitzMilestones,
     [](In in) { return Outcome(&ActionResult::Daily, in.Progress.ClaimBlitzMilestones(in.Now)); }},
    {BuyBlitz, [](In in) { return Outcome(in.Progress.BuyBlitz(in.Id())); }},

    {StartChallenge, OnStartChallenge},
    {CompleteChallenge, Complete::ChallengeBattle, true},
    {AutoChallenge, OnAutoChallenge},

    {StartEvent, OnStartEvent},
    {CompleteEvent, Complete::EventBattle, true},
    {AutoEvent, OnAutoEvent},
    {ClaimEventMilestones, OnClaimEventMilestones},

    {Summon, [](In in) { return Outcome(&ActionResult::Summon, in.Progress.Summon(in.Content.Roster, in.Seed)); }},
    {SummonAll,
     [](In in) { return Outcome(&ActionResult::AllSummons, in.Progress.SummonAll(in.Content.Roster, in.Seed)); }},
    {StockShop, [](In in) { return Outcome(in.Progress.StockShop(in.Content.Roster, in.Seed)); }},
    {RefreshShop,
     [](In in) { return Outcome(in.Progress.RefreshShop(in.Content.Roster, in.Seed, in.Action.Number == 1)); }},
    {BuyShop, [](In in) { return Outcome(in.Progress.BuyShop(in.Id(), in.Now)); }},
    {Wear, OnWear},
    {UseCores, OnUseCores},

    {ClaimDaily, [](In in) { return Outcome(in.Progress.ClaimDaily(in.Id(), in.Now)); }},
    {ClaimLogin, [](In in) { return Outcome(in.Progress.ClaimLogin(in.Now, in.Fighter())); }},
    {ClaimAll, [](In in) { return Outcome(&ActionResult::Daily, in.Progress.ClaimAll(in.Now)); }},
    {ClaimEnergy, [](In in) { return Outcome(in.Progress.ClaimEnergyGift(in.Now)); }},
    {ClaimAchievement, OnClaimAchievement},

    {SaveTeam, OnSaveTeam},
    {DeleteTeam, [](In in) { return Outcome(in.Progress.DeleteTeam(in.Action.Number)); }},
    {Tutorial, OnTutorial},
    {Reset, OnReset},
};
constexpr std::span<const Handler> Handlers = HandlerList;

} // namespace

std::vector<std::string_view> Kinds() {
    std::vector<std::string_view> kinds;
    for (const Handler& handler : Handlers)
        kinds.push_back(handler.Id);
    return kinds;
}

ActionResult Apply(PlayerProgress& progress, const GameContent& content, const GameAction& action, GameTime now,
                   int seed) {
    // This comes before the lookup, so even an unknown kind leaves the progress ticked and its
    // campaign boost renewed.
    progress.Tick(now);
    progress.CampaignBoost = content.CampaignMultiplier(now);
    const Handler* handler = FindById(Handlers, action.Kind.value_or(""));
    if (!handler)
        return {};
    try {
        ActionResult result = handler->Run({progress, content, action, now, seed});
        // The replay inside the handler reads BattleSeed, so the seed may change only afterwards.
        // Ok means completed, not won: a lost or disputed battle moves the seed on too, while a
        // refused one leaves it.
        if (result.Ok && handler->CompletesBattle)
            progress.BattleSeed = BattleReplay::NextSeed(progress.BattleSeed);
        return result;
    } catch (const InvalidOperation&) {
        return {};
    }
}

std::string EventNamed(const GameContent& content, const GameAction& action, GameTime now) {
    return action.Id && !action.Id->empty() ? *action.Id : content.Events.Current(now).EventId();
}

bool Paid(std::string_view kind) {
    const Handler* handler = FindById(Handlers, kind);
    return handler && handler->CompletesBattle;
}

} // namespace Quenvarrith::Actions
