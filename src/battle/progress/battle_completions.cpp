/*
 * Checks that the battle which an action wants to finish is under way, fights it again and lets
 * PlayerProgress settle it. The enemies come from the content and the progress, and the fight
 * starts from the progress's BattleSeed. A failed check returns a result that is not Ok and
 * settles nothing. Past the checks Ok is true for a loss as well, and the win that is settled is
 * the one that Verdict returned.
 */
#include "battle/progress/battle_completions.h"

#include "battle/combat/battle_replay.h"
#include "battle/modes/blitz.h"

namespace Quenvarrith::Actions {
namespace {

using Enemies = std::vector<CharacterDefinition>;

std::unique_ptr<BattleEngine> ReplayCarrying(PlayerProgress& progress, const Roster& roster, const GameAction& action,
                                             const PlayerProgress::Ids& squad, Enemies enemies,
                                             const CarriedState& carried) {
    // The squad is built from the progress as it stands, so the replay has to come before the
    // completion that changes it. Absent moves are replayed as an empty list.
    return BattleReplay::Run(BattleReplay::Squad(roster, progress, squad), std::move(enemies), progress.BattleSeed,
                             action.Moves.value_or(std::vector<int>{}), carried);
}

bool Judge(const Request& request, const PlayerProgress::Ids& squad, Enemies enemies, ActionResult& result) {
    const auto replay = Replay(request.Progress, request.Content, request.Action, squad, std::move(enemies));
    return Verdict(replay.get(), request.Action, result);
}

} // namespace

std::unique_ptr<BattleEngine> Replay(PlayerProgress& progress, const GameContent& content, const GameAction& action,
                                     const std::vector<std::string>& squad, Enemies enemies) {
    return ReplayCarrying(progress, content.Roster, action, squad, std::move(enemies), {});
}

bool Verdict(const BattleEngine* replay, const GameAction& action, ActionResult& result) {
    // Without a claim the answer is false and undisputed, even if the moves would have won. A
    // claim that the replay does not bear out gives false and sets Disputed.
    const bool won = action.Won && BattleReplay::Won(replay);
    result.Disputed = action.Won && !won;
    return won;
}

ActionResult Complete::MissionBattle(const Request& request) {
    PlayerProgress& progress = request.Progress;
    const GameAction& action = request.Action;
    const Campaign* campaign = request.Campaign();
    const int mission = action.Number;
    // With nothing under way the stored number is 0, which is why the mission has to exist as well as match.
    if (!action.Squad || !campaign || !campaign->Has(mission) || progress.MissionUnderway != mission ||
        progress.CampaignUnderway.value_or("") != campaign->Id)
        return {};

    ActionResult result{.Ok = true};
    const bool won = Judge(request, *action.Squad, campaign->Enemies(mission), result);
    result.Rewards = progress.CompleteMission(*campaign, mission, won, *action.Squad);
    // Cleared after a loss too, so one start allows one completion: once mission 3 is finished the
    // stored number is 0, and a second request for 3 is refused.
    progress.MissionUnderway = 0;
    progress.CampaignUnderway.reset();
    return result;
}

ActionResult Complete::ArenaBattle(const Request& request) {
    // The names bind to the members of Request by position, so reordering its fields means
    // changing this line and its like below.
    const auto& [progress, content, action, now, seed] = request;
    if (!action.Squad || !progress.ArenaFight)
        return {};
    ActionResult result{.Ok = true};
    result.Won = Judge(request, *action.Squad, Arena::Enemies(content.Roster, *progress.ArenaFight), result);
    progress.CompleteArena(result.Won, *action.Squad);
    return result;
}

ActionResult Complete::RaidBattle(const Request& request) {
    const auto& [progress, content, action, now, seed] = request;
    if (!action.Squad || !progress.Run.Fighting || !progress.HasRaidStage(content.Raids))
        return {};

    CarriedState carried = progress.RaidCarried(*action.Squad);
    Enemies enemies = content.Raids.Enemies(progress.Run.Raid, progress.RaidLane(), progress.Run.Stage);
    const auto replay = ReplayCarrying(progress, content.Roster, action, *action.Squad, std::move(enemies), carried);
    // The state at the end of the replay replaces the one that the squad came in with, whatever
    // the verdict. Without a replay the earlier state is handed on unchanged.
    if (replay)
        carried = {BattleReplay::Health(*replay), BattleReplay::Energy(*replay), BattleReplay::Awakening(*replay)};

    ActionResult result{.Ok = true};
    const bool won = Verdict(replay.get(), action, result);
    result.Amount = progress.CompleteRaidStage(content.Raids, won, *action.Squad, carried);
    return result;
}

ActionResult Complete::BlitzBattle(const Request& request) {
    const auto& [progress, content, action, now, seed] = request;
    if (!progress.BlitzSquad || !progress.Rival)
        return {};
    ActionResult result{.Ok = true};
    // The squad is the one kept in the progress. A Squad in the action is not read, which is why
    // the check above does not ask for one.
    const bool won = Judge(request, progress.BlitzSquadIds(), Blitz::Enemies(content.Roster, *progress.Rival), result);
    result.Amount = progress.CompleteBlitz(content.Roster, won);
    return result;
}

ActionResult Complete::ChallengeBattle(const Request& request) {
    const auto& [progress, content, action, now, seed] = request;
    const DailyChallenge* challenge = progress.ChallengeBeingFought(content.Challenges);
    if (!action.Squad || !challenge)
        return {};
    ActionResult result{.Ok = true};
    // The tier comes from the progress, not from the action's Number, so a request cannot name
    // another tier than the one under way.
    const int tier = progress.ChallengeTierUnderway;
    const bool won = Judge(request, *action.Squad, content.Challenges.Enemies(*challenge, tier), result);
    result.Daily = progress.CompleteChallenge(content.Challenges, won, *action.Squad);
    return result;
}

ActionResult Complete::EventBattle(const Request& request) {
    const auto& [progress, content, action, now, seed] = request;
    const GameEvent* event = progress.EventBeingFought(content.Events);
    if (!action.Squad || !event)
        return {};
    ActionResult result{.Ok = true};
    const bool won = Judge(request, *action.Squad, content.Events.Enemies(*event, progress.EventTierUnderway), result);
    result.Event = progress.CompleteEvent(content.Events, content.Roster, won, *action.Squad, now);
    return result;
}

} // namespace Quenvarrith::Actions
