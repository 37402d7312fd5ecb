/*
 * Makes players at fixed stages of progress, and a random player who sends both sensible and
 * absurd actions. Play repeats Choose and Apply: Choose draws a kind and its arguments, and for a
 * kind that Actions::Paid accepts, AimAtBattle lets the AI fight the battle under way. All draws
 * come from one seeded generator, so adding or moving a draw changes everything that follows in a
 * run.
 */
#include "support/battle/test_player.h"

#include "battle/combat/battle_ai.h"
#include "battle/combat/battle_replay.h"
#include "battle/growth/player_levels.h"
#include "battle/modes/achievements.h"
#include "battle/modes/blitz.h"
#include "battle/support/draw_distinct.h"

#include <climits>

namespace Quenvarrith::Testing {
namespace {

/// Empty when no such battle is under way.
std::vector<CharacterDefinition> EnemiesUnderway(const PlayerProgress& progress, const GameContent& content,
                                                 const GameAction& action) {
    // Any of these three may be null, so each branch below tests its own before using it.
    const Campaign* campaign = content.CampaignFor(action.Campaign.value_or(""));
    const DailyChallenge* challenge = progress.ChallengeBeingFought(content.Challenges);
    const GameEvent* event = progress.EventBeingFought(content.Events);
    if (action.Kind == Actions::CompleteMission && campaign && campaign->Has(action.Number))
        return campaign->Enemies(action.Number);
    if (action.Kind == Actions::CompleteArena && progress.ArenaFight)
        return Arena::Enemies(content.Roster, *progress.ArenaFight);
    if (action.Kind == Actions::CompleteRaid && progress.HasRaidStage(content.Raids))
        return content.Raids.Enemies(progress.Run.Raid, progress.RaidLane(), progress.Run.Stage);
    if (action.Kind == Actions::CompleteBlitz && progress.Rival)
        return Blitz::Enemies(content.Roster, *progress.Rival);
    if (action.Kind == Actions::CompleteChallenge && challenge)
        return content.Challenges.Enemies(*challenge, progress.ChallengeTierUnderway);
    if (action.Kind == Actions::CompleteEvent && event)
        return content.Events.Enemies(*event, progress.EventTierUnderway);
    return {};
}

// Matches anywhere in the name, so one word covers a whole group of action kinds.
bool Mentions(std::string_view kind, std::string_view word) {
    return kind.find(word) != std::string_view::npos;
}

} // namespace

PlayerProgress NewPlayer(const GameContent& content) {
    PlayerProgress progress = PlayerProgress::NewGame(content.Roster);
    progress.Tick(MondayReset);
    return progress;
}

PlayerProgress VeteranPlayer(const GameContent& content) {
    PlayerProgress progress = NewPlayer(content);
    progress.FinishTutorial(false);
    // Progress stores experience, not a level, so level 60 is set through the experience it takes.
    progress.PlayerXp = Progression::PlayerXpFor(60);
    progress.Energy = 60;
    progress.MissionsCleared = content.Campaign.Count();
    // Raises only the fighters the new player already has records for.
    for (FighterProgress& record : progress.Fighters)
        record.Level = 50;
    progress.Training = progress.Gold = 100'000;
    progress.SummonStones = progress.EmberCores = progress.ArenaMedals = progress.RaidMarks = 100;
    progress.BlitzPoints = 100;
    progress.Pieces.assign(Progression::GearKinds, 100);
    progress.AbilityScrolls.fill(100);
    return progress;
}

// Plays the battle that the completion reports, with the AI choosing, and fills in the moves and
// the result. The action comes back unchanged if its squad cannot be built or no matching battle
// is under way.
GameAction Fought(PlayerProgress& progress, const GameContent& content, GameAction completion) {
    // A blitz takes its squad from the progress; every other kind takes it from the action.
    const auto ids = completion.Kind == Actions::CompleteBlitz ? progress.BlitzSquadIds()
                                                               : completion.Squad.value_or(PlayerProgress::Ids{});
    const auto squad = BattleReplay::Squad(content.Roster, progress, ids);
    const std::vector<CharacterDefinition> enemies = EnemiesUnderway(progress, content, completion);
    if (!squad || enemies.empty())
        return completion;

    // Only raids carry state over from one battle to the next.
    const CarriedState carried = completion.Kind == Actions::CompleteRaid ? progress.RaidCarried(ids) : CarriedState{};
    // The seed comes from the progress, so the recorded moves belong to the very battle that is
    // under way there.
    BattleEngine engine(*squad, enemies, progress.BattleSeed, carried);
    engine.Start();
    BattleAI::PlayOut(engine, true);
    completion.Moves = engine.Choices();
    completion.Won = BattleReplay::Won(&engine);
    return completion;
}

RandomPlayer::RandomPlayer(const GameContent& content, int seed) : content(content), random(seed) {
    // Choose draws from this list, so it can never pick a reset and wipe the progress in the
    // middle of a run.
    std::erase(kinds, Actions::Reset);
}

GameAction RandomPlayer::Choose(PlayerProgress& progress) {
    const std::string_view kind = Pick(kinds);
    GameAction action{.Kind = std::string(kind), .Number = PickNumber(), .Index = PickNumber()};
    // One action in eight has no id, and one in twenty of the others gets an id meant for some
    // other kind.
    if (!OneIn(8))
        action.Id = PickId(OneIn(20) ? Pick(kinds) : kind);
    if (!OneIn(20))
        action.Squad = PickSquad(progress);
    if (OneIn(4))
        action.Campaign = OneIn(10) ? "nowhere" : Pick(content.OtherCampaigns).Id;
    // Comes last because it may overwrite the number and campaign drawn above, and because the
    // fight needs the squad.
    if (Actions::Paid(kind))
        AimAtBattle(progress, action);
    return action;
}

ActionResult RandomPlayer::Apply(PlayerProgress& progress, const GameAction& action) {
    // Time usually moves on by 0 to 5 minutes. About once in 5000 actions it jumps back 30 hours,
    // as if the clock had been set back.
    now = OneIn(5000) ? now.AddHours(-30) : now.AddMinutes(random.Next(6));
    return Actions::Apply(progress, content, action, now, random.Next());
}

void RandomPlayer::Play(PlayerProgress& progress, int actions) {
    for (int i = 0; i < actions; ++i)
        Apply(progress, Choose(progress));
}

int RandomPlayer::PickNumber() {
    constexpr std::array Absurd = {INT_MIN, -1, 61, 100, INT_MAX};
    if (OneIn(10))
        return Pick(Absurd);
    // Half of the ordinary numbers lie in 0 to 3 and half in 0 to 15, so low ones come up more
    // often.
    const int limit = OneIn(2) ? 4 : 16;
    return random.Next(limit);
}

std::string RandomPlayer::PickId(std::string_view kind) {
    // UseCores is split between two checks: half of the time it gets a challenge here, otherwise
    // it falls through to the events below.
    if (Mentions(kind, "Challenge") || (kind == Actions::UseCores && OneIn(2)))
        return Pick(content.Challenges.List).Id;
    if (Mentions(kind, "Event") || kind == Actions::ClaimEventMilestones || kind == Actions::UseCores)
        return Pick(content.Events.On(now)).EventId();
    // Stock numbers run from 0 up to and including StockSize, one more than there are places.
    if (kind == Actions::BuyShop)
        return OneIn(4) ? Pick(Shop::Supplies(1)).Id : "stock-" + std::to_string(random.Next(Shop::StockSize + 1));
    if (kind == Actions::BuyBlitz)
        return Pick(Blitz::Shop).Id;
    if (kind == Actions::Wear)
        return Pick(Store::Cosmetics).Id;
    if (kind == Actions::ClaimDaily)
        return Pick(Dailies::Objectives).Id;
    if (kind == Actions::ClaimAchievement)
        return Pick(Achievements::All).Id;
    if (kind == Actions::Tutorial)
        return Pick(PlayerProgress::TutorialIntros);
    return Pick(content.Roster.Characters).Id;
}

std::vector<std::string> RandomPlayer::PickSquad(PlayerProgress& progress) {
    const std::vector<const CharacterDefinition*> owned = progress.Owned(content.Roster);
    const int size = 1 + random.Next(MaxSquadSize);
    std::vector<std::string> squad;
    for (const CharacterDefinition* fighter : DrawDistinct(random, owned, size))
        squad.push_back(fighter->Id);
    // One squad in ten gets an extra id, either an unknown one or any fighter of the roster. That
    // can make it too large, repeat a fighter or name one the player does not own.
    if (OneIn(10))
        squad.push_back(OneIn(4) ? "nobody" : Pick(content.Roster.Characters).Id);
    return squad;
}

void RandomPlayer::AimAtBattle(PlayerProgress& progress, GameAction& action) {
    if (action.Kind == Actions::CompleteArena) { // No action starts one: the ladder's owner does.
        const int seat = 1 + random.Next(content.Arena.Size);
        progress.StartArenaFight(content.Arena.ComputerFight(seat, seat), now);
    }
    // Has to happen before the fight, which finds its enemies by this number and campaign. One
    // time in ten the random values stay.
    if (!OneIn(10)) {
        action.Number = progress.MissionUnderway;
        action.Campaign = progress.CampaignUnderway;
    }
    action = Fought(progress, content, action);
    // Replaces the honest result with a claimed win and two arbitrary moves, to try reports that
    // no battle backs up.
    if (OneIn(10)) {
        action.Won = true;
        action.Moves = {PickNumber(), random.Next(2048)};
    }
}

} // namespace Quenvarrith::Testing
