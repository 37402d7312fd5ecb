// Each mode's battle, from its start action through its completion to the page that follows.
#include "ui/shell/app/game_app.h"

#include "battle/growth/progression.h"
#include "battle/modes/blitz.h"
#include "battle/modes/practice.h"
#include "engine/core/resources.h"
#include "engine/toolkit/element.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/pages/blitz/blitz_screen.h"
#include "ui/shell/services/arena_feed.h"
#include "ui/shell/services/game_data.h"
#include "view/battle/battle_files.h"
#include "view/battle/battle_view.h"

namespace Quenvarrith {
namespace {

constexpr int OpeningPlace = 18;
constexpr int FileCheckMs = 500;

/// Without `upgrades`, as the player has grown them.
std::vector<CharacterDefinition> Grown(const Lineup& team, const GameApp::Upgrades& upgrades = {}) {
    // Works on copies, so the roster's definitions stay as they are.
    std::vector<CharacterDefinition> grown;
    for (const CharacterDefinition* fighter : team)
        grown.push_back(upgrades ? Progression::Apply(*fighter, upgrades(fighter->Id))
                                 : GameData::PlayerFighter(*fighter));
    return grown;
}

std::vector<CharacterDefinition> AtLevel(const FighterIds& ids, int level) {
    return Grown(NamedIn(GameData::AllFighters(), ids), [level](const auto&) { return Arena::ProgressAtLevel(level); });
}

// Tells whether this win opens a tier beyond it. With 2 of 5 tiers cleared, winning tier 3 gives
// true; winning tier 2 again gives false, as does winning tier 5, which has none after it.
// `cleared` must be read before the win is recorded, or it would already equal `tier`.
bool OpensNextTier(bool won, int cleared, int tier, int tierCount) {
    return won && cleared < tier && tier < tierCount;
}

/// Nothing more while the files come, why while the line fails, and that the battle cannot start once one of them will
/// never come.
void TellWhyWaiting(const LabelRef& heading, const LabelRef& reason, const std::vector<std::string>& files) {
    // Files that are gone change both texts, while a stalled line leaves the heading and just
    // reveals the reason.
    const bool gone = Resources::Gone(files);
    heading->SetText(gone ? UiText::BattleUnavailable : UiText::WaitingForFiles);
    reason->SetText(gone ? UiText::FilesGone : UiText::FilesHeldUp);
    reason->SetDisplayed(gone || Resources::Stalled(files));
}

} // namespace

// Opens the battle at once if its files are here, or else a wait that opens it later. Once the app
// is outdated it does neither, and the page stays cleared.
void GameApp::OpenBattle(BattleSetup setup) {
    Show(nullptr);
    setup.RenderScale = renderScale;
    if (outdated)
        return;
    // Listed before the setup is moved away below.
    const std::vector<std::string> files = BattleFiles(setup);
    if (Resources::Here(files)) {
        battle = std::make_unique<BattleView>(root, std::move(setup));
        return;
    }
    // Whatever the start costs has been paid by now, so the way back leaves as a retreat would, and says so.
    const auto held = std::make_shared<BattleSetup>(std::move(setup));
    // Copied out now, because the callback that opens the battle moves the whole setup out of
    // `held`. The shared pointer lets that callback move it, where a setup captured by value would
    // be const inside the lambda.
    const Action exit = held->OnExit;
    root->Add(FilesWaiting(
        files, [this, held] { battle = std::make_unique<BattleView>(root, std::move(*held)); }, exit,
        UiText::RetreatWarning));
}

// Puts off `start`, which is where a mode spends its attempt, until the files of `preview` are
// here, so that leaving the wait costs nothing. The preview serves just to name the files.
// OpenBattle checks again afterwards, since the battle that really starts may need others.
void GameApp::StartWhenHere(const BattleSetup& preview, Action start, Action back) {
    const std::vector<std::string> files = BattleFiles(preview);
    if (Resources::Here(files))
        return start();
    Show(nullptr);
    if (!outdated)
        root->Add(FilesWaiting(files, std::move(start), std::move(back), UiText::NothingSpentYet));
}

// Builds the wait but leaves adding it to the caller. `leaving` is the line that says what the way
// back costs, which differs before and after the start.
ElementRef GameApp::FilesWaiting(const std::vector<std::string>& files, Action go, Action back, const char* leaving) {
    Resources::Hurry(files);
    // Whichever comes first of the files and the way back is the only one to run.
    const auto pending = std::make_shared<bool>(true);
    // The exchange also makes a second tap on the button do nothing.
    const auto retreat = [pending, back = std::move(back)] {
        if (std::exchange(*pending, false))
            back();
    };
    const LabelRef heading = Ui::Plain(UiText::WaitingForFiles, "files-waiting-text");
    const LabelRef reason = Ui::Plain(UiText::FilesHeldUp, "files-waiting-note");
    const ElementRef waiting = Ui::El("files-waiting", {heading, reason, Ui::Plain(leaving, "files-waiting-note"),
                                                        Ui::Btn(UiText::Retreat, "btn", retreat)});
    TellWhyWaiting(heading, reason, files);
    // A stalled line or a file that is gone brings no arrival, so the texts have to be checked on
    // a timer.
    waiting->Every(FileCheckMs, [heading, reason, files] { TellWhyWaiting(heading, reason, files); });
    // The element owns the connection, so arrivals stop reaching it once the wait is gone.
    waiting->Own(Resources::Arrived().Connect([waiting, files, pending, go = std::move(go)](std::string_view) {
        // Several files may come in one frame, and the element goes only at its end.
        if (!waiting || !*pending || !Resources::Here(files))
            return;
        *pending = false;
        // Removed before `go` runs, so the wait does not stay over what that opens. The element
        // lasts until the end of the frame, and with it the stored `go` that is called next.
        waiting->Remove();
        go();
    }));
    return waiting;
}

// Opens a battle whose start already counts, so leaving it must be reported too. After a win,
// OnFinished sets the flag and calls `complete(true)`, and OnExit then goes straight to `next`. If
// the player leaves midway, the flag is still false, so OnExit calls `retreat` first, which by
// default reports a loss.
void GameApp::OpenCommittedBattle(BattleSetup setup, std::function<BattleResult(bool)> complete, Action next,
                                  Action retreat) {
    const auto finished = std::make_shared<bool>(false);
    // The flag is shared because the finish and the exit are separate callbacks that must see the
    // same value.
    setup.OnFinished = [finished, complete](bool won) {
        *finished = true;
        return complete(won);
    };
    // A battle that the rules cannot take on is lost, as a retreat would lose it.
    setup.OnBroken = [onFinished = setup.OnFinished] { return onFinished(false); };
    // Has to be settled before OnExit copies it below.
    if (!retreat)
        retreat = [complete] { complete(false); };
    setup.OnExit = [finished, retreat, next] {
        if (!std::exchange(*finished, true))
            retreat();
        next();
    };
    OpenBattle(std::move(setup));
}

std::vector<int> GameApp::Moves() const {
    // A battle left while it waited for its files has made none.
    return battle ? battle->Moves() : std::vector<int>{};
}

// Does not use OpenCommittedBattle: leaving a mission midway reports nothing and simply returns to
// the campaign.
void GameApp::StartBattle(int mission, const Lineup& team) {
    const Campaign& campaign = GameData::Campaign();
    if (!campaign.Has(mission))
        return ShowCampaign();
    lastMission = mission;
    // Written by `finish` and read by `exit`, which run at different times. It stays false if the
    // player leaves without finishing.
    const auto tellEnding = std::make_shared<bool>(false);
    const auto finish = [this, &campaign, mission, tellEnding, squad = IdsOf(team)](bool won) {
        // Read before the completion, which may mark the mission as cleared and so hide that this
        // was the first clear.
        const bool wasCleared = GameData::Progress().IsCleared(campaign, mission);
        const std::optional<Rewards> rewards = GameData::CompleteMission(mission, won, squad, Moves());
        // The ending is told of a clear that counted; the experience came with the start, and stands either way.
        *tellEnding = rewards && won && !wasCleared && !campaign.Get(mission).After.empty();
        // A refused completion shows empty rewards, though still with the experience that the
        // start gave.
        return BattleResult::Campaign(rewards.value_or(Rewards{}), won, campaign.Featured(mission),
                                      PlayerProgress::XpPerBattle);
    };
    const auto exit = [this, mission, tellEnding] {
        if (*tellEnding)
            ShowStory(mission, true, [this] { ShowCampaign(); });
        else
            ShowCampaign();
    };
    const BattleSetup setup{
        Grown(team), campaign.Enemies(mission), MissionPlace(campaign.Tier(mission)), {}, false, finish, exit};
    // Takes the setup by value, since it may run long after this function has returned.
    const auto start = [this, mission, setup] {
        if (!GameData::StartMission(mission))
            return ShowCampaign();
        OpenBattle(setup);
    };
    StartWhenHere(setup, start, [this] { ShowCampaign(); });
}

void GameApp::StartRaidBattle(const Lineup& team) {
    const PlayerProgress& progress = GameData::Progress();
    // A saved run, or a server's, may stand at a stage that does not exist.
    if (team.empty() || !progress.HasRaidStage(GameData::Raids()))
        return ShowRaidMap(progress.Run.Raid);

    // Raid and stage are copied, since `progress` is a reference to live data and completing the
    // stage may move the run on.
    const int raid = progress.Run.Raid;
    const int stage = progress.Run.Stage;
    const FighterIds squad = IdsOf(team);
    const auto complete = [this, squad, isBoss = GameData::Raids().IsBossStage(raid, stage)](bool won) {
        const int marks = GameData::CompleteRaidStage(won, squad, Moves());
        return BattleResult(UiText::RaidNote(won, won && isBoss)).Add("marks", marks, UiText::PrizeMarks);
    };
    // Once the run no longer stands in this raid there is no map to return to, so the list of
    // raids is shown.
    const auto next = [this, raid] {
        if (GameData::Progress().Run.Raid == raid)
            ShowRaidMap(raid);
        else
            ShowRaids();
    };
    // Leaves out what the squad carries over, which is known for certain only after the start and
    // does not matter to the wait.
    const BattleSetup setup{Grown(team), GameData::Raids().Enemies(raid, progress.RaidLane(), stage),
                            RaidPlace(raid, stage)};
    const auto start = [this, squad, setup, complete, next] {
        // Fetched again because the wait may have lasted a while, and the run to go back to is the
        // current one.
        const PlayerProgress& progress = GameData::Progress();
        if (!GameData::StartRaidFight())
            return ShowRaidMap(progress.Run.Raid);
        // What the squad carries from the raid's last battle, as the start leaves it.
        BattleSetup started = setup;
        started.Starting = progress.RaidCarried(squad);
        OpenCommittedBattle(std::move(started), complete, next);
    };
    StartWhenHere(setup, start, [this] { ShowRaidMap(GameData::Progress().Run.Raid); });
}

void GameApp::StartArenaBattle(const Lineup& team) {
    // A copy, because the callbacks below still need the fight after the completion has changed
    // the progress.
    const std::optional<ArenaFight> fight = GameData::Progress().ArenaFight;
    std::vector<CharacterDefinition> enemies;
    if (fight)
        enemies = Arena::Enemies(GameData::Roster(), *fight);
    // With no fight under way the enemies stay empty, so this covers that case as well.
    if (enemies.empty() || team.empty())
        return ShowArena();

    const FighterIds squad = IdsOf(team);
    // The rank is captured now, so that the note can compare it with the rank fought for after the
    // result has been recorded.
    const auto complete = [this, fight, squad, rankBefore = GameData::Progress().ArenaRank](bool won) {
        // The feed hears of every finish, but of a win only when the server's rules will count it too.
        const bool counted = GameData::CompleteArena(won, squad, Moves());
        ArenaFeed::FinishedLocally(fight, won && counted);
        return BattleResult(UiText::ArenaNote(won && counted, fight->Rank, rankBefore));
    };
    // A retreat that the rules refuse, as from a fight already over, has nothing to tell.
    const auto retreat = [this, fight, squad] {
        if (GameData::CompleteArena(false, squad, Moves()))
            ArenaFeed::FinishedLocally(fight, false);
    };
    // Opens without StartWhenHere, because the fight was already under way when this was called.
    // The retreat is its own, since the default one would run `complete` and tell the feed even of
    // a refused result.
    OpenCommittedBattle(
        {Grown(team), std::move(enemies), ArenaPlace(fight->Rank)}, complete, [this] { ShowArena(); }, retreat);
}

void GameApp::StartChallengeBattle(const DailyChallenge& challenge, int tier, const Lineup& team) {
    if (!challenge.HasTier(tier))
        return ShowChallengeTiers(challenge);
    // Holds the challenge by reference, so the caller's object has to outlive the battle.
    const auto complete = [this, &challenge, tier, squad = IdsOf(team)](bool won) {
        // Asked before CompleteChallenge records the win. With 2 of 5 tiers cleared, winning tier
        // 3 makes 4 the tier to offer next; a loss leaves the choice alone.
        if (OpensNextTier(won, GameData::Progress().ChallengeCleared(challenge.Id), tier, challenge.TierCount()))
            lastTier = tier + 1;
        return BattleResult::Bundle(GameData::CompleteChallenge(won, squad, Moves()), UiText::ChallengeNote(won));
    };
    const auto next = [this, &challenge] { ShowChallengeTiers(challenge); };
    const BattleSetup setup{Grown(team), GameData::Challenges().Enemies(challenge, tier),
                            MissionPlace(challenge.Place)};
    const auto start = [this, &challenge, tier, setup, complete, next] {
        if (!GameData::StartChallenge(challenge, tier))
            return ShowChallengeTiers(challenge);
        OpenCommittedBattle(setup, complete, next);
    };
    StartWhenHere(setup, start, next);
}

void GameApp::StartEventBattle(int tier, const Lineup& team) {
    const GameEvent* event = ShownEventWith(tier);
    if (!event)
        return ShowEvent();

    const BattleSetup setup{Grown(team), GameData::Events().Enemies(*event, tier), MissionPlace(event->Place)};
    const auto start = [this, event, tier, setup, squad = IdsOf(team)] {
        if (!GameData::StartEvent(event->Id, tier))
            return ShowEvent();
        // Captures the run after the start has succeeded, so the result is reckoned by the run
        // that was fought even if another event is shown by the time the battle ends.
        const auto complete = [this, run = GameData::EventRun(event->Id), tier, squad](bool won) {
            // As with challenges, this has to come before the completion raises the cleared tier.
            if (OpensNextTier(won, GameData::Progress().EventCleared(run), tier, run.Event->TierCount()))
                lastEventTier = tier + 1;
            const EventResult paid = GameData::CompleteEvent(won, squad, Moves());
            return BattleResult::Event(paid, GameData::Roster().Find(run.Featured()), UiText::EventNote(won, paid),
                                       true);
        };
        OpenCommittedBattle(setup, complete, [this] { ShowEvent(); });
    };
    StartWhenHere(setup, start, [this] { ShowEvent(); });
}

void GameApp::StartBlitzBattle(const Lineup& team) {
    if (team.empty())
        return ShowBlitz();
    // The rival that the start will bring, as the page shows it, for the files to wait for.
    const std::optional<BlitzRival> rival = BlitzScreen::Preview(team);
    // Without a rival to preview, the enemy team stays empty and the wait covers just the
    // remaining files.
    BattleSetup setup{Grown(team),
                      rival ? Blitz::Enemies(GameData::Roster(), *rival) : std::vector<CharacterDefinition>{},
                      BlitzPlace(GameData::Progress().BlitzStreak)};
    // Mutable, because the start corrects its own copy of the setup and then moves it out.
    const auto start = [this, setup, squad = IdsOf(team)]() mutable {
        if (!GameData::StartBlitz(squad, BlitzScreen::Pick()))
            return ShowBlitz();
        const PlayerProgress& progress = GameData::Progress();
        const auto complete = [this](bool won) {
            // Completed first, so that the note below reads the streak as this battle leaves it.
            const int points = GameData::CompleteBlitz(won, Moves());
            return BattleResult(UiText::BlitzNote(won, GameData::Progress().BlitzStreak))
                .Add("blitz", points, UiText::PrizeBlitz);
        };
        // The preview gives way to the rival and the streak that the start has settled. This
        // relies on a successful start leaving a rival in the progress.
        setup.EnemyTeam = Blitz::Enemies(GameData::Roster(), *progress.Rival);
        setup.Place = BlitzPlace(progress.BlitzStreak);
        OpenCommittedBattle(std::move(setup), complete, [this] { ShowBlitz(); });
    };
    StartWhenHere(setup, start, [this] { ShowBlitz(); });
}

// Nothing is spent or recorded here, so the battle opens directly and leaving it needs no report.
// If `upgrades` is empty, the team fights as the player has grown it.
void GameApp::StartPracticeBattle(const PracticeFight& fight, const Upgrades& upgrades, const Lineup& team) {
    if (team.empty())
        return ShowPractice();
    OpenBattle({
        .PlayerTeam = Grown(team, upgrades),
        .EnemyTeam = fight.Enemies(),
        .Place = PracticePlace(fight),
        .Replayable = true,
        .OnFinished = [](bool won) { return BattleResult(UiText::PracticeNote(won)); },
        .OnExit = [this] { ShowPractice(); },
    });
}

// Both teams are set to fixed levels whatever the player owns. `done` is the exit, so it follows a
// win, a loss or an early way out alike.
void GameApp::StartOpeningBattle(Action done) {
    const auto finish = [](bool won) { return BattleResult(won ? UiText::OpeningWon : UiText::OpeningLost); };
    OpenBattle({
        .PlayerTeam = AtLevel(Tutorial::OpeningSquad, Tutorial::OpeningLevel),
        .EnemyTeam = AtLevel(Tutorial::OpeningFoes, Tutorial::OpeningFoeLevel),
        .Place = MissionPlace(OpeningPlace),
        .OnFinished = finish,
        .OnExit = std::move(done),
    });
}

} // namespace Quenvarrith
