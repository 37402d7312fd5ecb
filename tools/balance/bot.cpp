// The bot's day and its battles.
#include "balance/bot.h"

#include "battle/combat/battle_ai.h"
#include "battle/combat/battle_replay.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Quenvarrith::Balance {
namespace {

// Hours counted from midnight of the day being played. They rise, so the clock moves forward from
// one visit to the next.
constexpr std::array VisitHours = {8, 13, 20};

} // namespace

// The content is kept by reference and must outlive the bot. The seed fixes the sequence of random
// numbers that Do hands to the actions.
Bot::Bot(const GameContent& content, int seed)
    : content(content), progress(PlayerProgress::NewGame(content.Roster)), random(seed) {}

// The first call plays the date of FirstWeek itself, because day is read before it is raised.
void Bot::PlayDay() {
    const GameTime midnight = Events::FirstWeek.AddDays(day++);
    for (int hour : VisitHours) {
        now = midnight.AddHours(hour);
        Visit();
    }
    // By now day counts the day just played, so a goal reached on the first day is noted as day 1.
    NoteMilestones();
}

// Claims come before spending, and the fights follow with the upgraded squad. The last Collect
// claims what the fights and the farming earned.
void Bot::Visit() {
    Do({.Kind = Actions::Tutorial, .Number = PlayerProgress::TutorialDone});
    Collect();
    Upgrade();
    PushCampaigns();
    for (const DailyChallenge* challenge : content.Challenges.OpenOn(PlayerProgress::Day(now)))
        PlayChallenge(*challenge);
    PlayRaids();
    // Each repeat is followed by an upgrade, because what the fighters still lack decides which
    // battle Farm picks next.
    while (Farm())
        Upgrade();
    Collect();
}

// Changes to progress go through here. A random number is drawn even for an action that is
// refused, so adding or dropping a call shifts the draws of the actions after it.
ActionResult Bot::Do(const GameAction& action) {
    return Actions::Apply(progress, content, action, now, random.Next(std::numeric_limits<int>::max()));
}

// Plays the battle out on its own engine, then reports the moves and the result as the completing
// action. Callers have the matching start action accepted first, since the engine takes its seed
// from progress.
bool Bot::Fight(GameAction completion, const Fighters& squad, std::vector<CharacterDefinition> enemies,
                const CarriedState& carried) {
    completion.Squad = IdsOf(squad);
    BattleEngine engine(BattleReplay::Squad(content.Roster, progress, *completion.Squad).value(), std::move(enemies),
                        progress.BattleSeed, carried);
    engine.Start();
    BattleAI::PlayOut(engine, true);
    completion.Moves = engine.Choices();
    // The squad is handed to the engine first and is side 0.
    completion.Won = engine.Winner() == 0;
    const ActionResult result = Do(completion);
    // A refusal or dispute means that the engine here and the rules disagree about the same moves,
    // so the run ends instead of giving figures built on it.
    if (!result.Ok || result.Disputed)
        throw std::logic_error("The rules refused an honest " + completion.Kind.value_or("") + ".");
    return completion.Won;
}

// Strongest first. The stable sort leaves fighters of equal power in the order of Owned, so a run
// can be repeated.
Fighters Bot::Strongest() {
    Fighters owned = progress.Owned(content.Roster);
    std::stable_sort(owned.begin(), owned.end(), [this](const CharacterDefinition* a, const CharacterDefinition* b) {
        return Progression::Power(*a, progress.For(a->Id)) > Progression::Power(*b, progress.For(b->Id));
    });
    return owned;
}

std::vector<Bot::Battle> Bot::Frontiers() {
    std::vector<Battle> frontiers;
    for (const Campaign* campaign : AllCampaigns(content)) {
        const auto cleared = [&](int mission) { return progress.IsCleared(*campaign, mission); };
        // The mission found may already be won when nothing is left to clear, so it is checked
        // again below.
        const int next = campaign->FirstAlongTracks(cleared);
        if (progress.CampaignOpen(*campaign) && !cleared(next))
            frontiers.push_back({campaign, next});
    }
    return frontiers;
}

// Stays with the first open campaign until an attempt fails, then leaves that campaign alone until
// the next call. Each pass wins a battle or adds to stuck, so the loop ends. With A and B open, a
// loss in A leaves B to be played until it fails too.
void Bot::PushCampaigns() {
    std::vector<const Campaign*> stuck;
    while (true) {
        std::vector<Battle> open = Frontiers();
        std::erase_if(open, [&](Battle battle) { return std::count(stuck.begin(), stuck.end(), battle.In) > 0; });
        if (open.empty())
            return;
        // A battle that could not be started counts as stuck as well, or it would be tried
        // forever.
        if (!Attempt(open.front()))
            stuck.push_back(open.front().In);
        Collect();
        Upgrade();
    }
}

// False means lost or not fought at all, but only a fought and lost battle is counted in losses.
bool Bot::Attempt(Battle battle) {
    const Campaign& campaign = *battle.In;
    const Fighters squad = SquadRule::Of(campaign, battle.Mission).Pick(Strongest());
    std::vector<CharacterDefinition> enemies = campaign.Enemies(battle.Mission);
    GameAction action{.Kind = Actions::StartMission, .Number = battle.Mission, .Campaign = campaign.Id};
    // A squad smaller than the enemy team is not sent: three fighters against five return here
    // before any action is made.
    if (squad.size() < enemies.size() || !Do(action).Ok)
        return false;
    action.Kind = Actions::CompleteMission;
    if (Fight(action, squad, std::move(enemies)))
        return true;
    ++losses[campaign.Name + " " + campaign.Label(battle.Mission)];
    return false;
}

/// Climbs until it loses, and spends the remaining tries on its best tier.
void Bot::PlayChallenge(const DailyChallenge& challenge) {
    // One squad serves all tiers, since nothing is upgraded during the climb. With three tiers
    // cleared it starts at the fourth, and a refused start ends the climb without a fight.
    const Fighters squad = SquadRule{}.Pick(Strongest());
    for (int tier = progress.ChallengeCleared(challenge.Id) + 1; tier <= challenge.TierCount(); ++tier)
        if (!Do({.Kind = Actions::StartChallenge, .Id = challenge.Id, .Number = tier}).Ok ||
            !Fight({.Kind = Actions::CompleteChallenge}, squad, content.Challenges.Enemies(challenge, tier)))
            break;
    // The cleared tier is read again here, after the climb may have raised it.
    const GameAction repeat{.Kind = Actions::AutoChallenge,
                            .Id = challenge.Id,
                            .Number = progress.ChallengeCleared(challenge.Id),
                            .Squad = IdsOf(squad)};
    while (Do(repeat).Ok) {
    }
}

/// Runs the next raid once the squad has reached its level, and until then repeats the last one for its marks.
void Bot::PlayRaids() {
    // The level is that of the most powerful fighter, who need not have the highest level. The
    // count is tested first, so that Get is not asked for a raid past the last.
    const int next = progress.RaidsCleared + 1;
    const int level = progress.For(Strongest().front()->Id).Level;
    if (next > content.Raids.Count() || level < content.Raids.Get(next).Level) {
        Do({.Kind = Actions::AutoRaid, .Number = progress.RaidsCleared});
        return;
    }
    if (progress.Run.Raid == 0)
        Do({.Kind = Actions::StartRaid, .Number = next});
    // Each stage needs its own start. A loss leaves the raid, and the loop ends when no raid is
    // running or a start is refused.
    while (progress.Run.Raid != 0 && Do({.Kind = Actions::StartRaidFight}).Ok)
        if (!FightRaidStage())
            Do({.Kind = Actions::LeaveRaid});
}

// Fighters with no health left in this raid are dropped before the pick, and the others enter with
// the state carried from earlier stages.
bool Bot::FightRaidStage() {
    Fighters fit = Strongest();
    std::erase_if(fit, [this](const CharacterDefinition* fighter) { return progress.RaidHealth(fighter->Id) <= 0; });
    const Fighters squad = SquadRule{}.Pick(fit);
    return Fight({.Kind = Actions::CompleteRaid}, squad, content.Raids.Enemies(progress.Run.Raid, progress.Run.Stage),
                 progress.RaidCarried(IdsOf(squad)));
}

// The names serve as keys in NoteMilestones and must differ: two goals sharing a name would give
// one milestone, and Finished would never be true.
std::vector<std::pair<std::string, bool>> Bot::Goals() {
    std::vector<std::pair<std::string, bool>> goals;
    // A chapter counts as done once the last mission of its track is cleared.
    for (int chapter = 1; chapter <= content.Campaign.ChapterCount(); ++chapter)
        goals.emplace_back(fmt::format("Chapter {}", chapter),
                           progress.IsCleared(content.Campaign, content.Campaign.Track(chapter).back()));
    for (const Campaign& campaign : content.OtherCampaigns)
        goals.emplace_back(campaign.Name, progress.BattlesCleared(campaign) == campaign.AllCount());
    for (int raid = 1; raid <= content.Raids.Count(); ++raid)
        goals.emplace_back(content.Raids.Get(raid).Name, progress.RaidsCleared >= raid);
    for (const DailyChallenge& challenge : content.Challenges.List)
        goals.emplace_back(challenge.Name, progress.ChallengeCleared(challenge.Id) == challenge.TierCount());
    goals.emplace_back("Every fighter", progress.Owned(content.Roster).size() == content.Roster.Characters.size());
    return goals;
}

// Notes a goal the first time it is seen reached, and keeps that day afterwards.
void Bot::NoteMilestones() {
    for (const auto& goal : Goals()) {
        const auto same = [&](const Milestone& milestone) { return milestone.Name == goal.first; };
        if (goal.second && std::none_of(milestones.begin(), milestones.end(), same))
            milestones.push_back({goal.first, day});
    }
}

// Relies on NoteMilestones, so the answer changes only at the end of a day.
bool Bot::Finished() {
    return milestones.size() == Goals().size();
}

} // namespace Quenvarrith::Balance
