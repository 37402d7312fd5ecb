// How each mode describes its fight to the squad picker.
#include "ui/shell/app/game_app.h"

#include "battle/modes/blitz.h"
#include "battle/modes/practice.h"
#include "engine/toolkit/element.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/elements.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/pages/blitz/blitz_screen.h"
#include "ui/pages/squad/challenge.h"
#include "ui/pages/squad/team_select_screen.h"
#include "ui/shell/services/arena_feed.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/sound.h"
#include "view/battle/battle_setup.h"

namespace Quenvarrith {
namespace {

// Turns the faction None into an empty optional, which the picker's OnlyTeam takes as no
// restriction.
std::optional<Faction> UnlessNone(Faction team) {
    return team == Faction::None ? std::nullopt : std::optional(team);
}

/// Those whom the battle shows, since it leaves out whom the roster lacks.
std::vector<CharacterDefinition> Known(std::vector<CharacterDefinition> fighters) {
    // An empty Id marks a fighter whom the roster lacks. Only the arena's preview is filtered this
    // way; its picker gets the enemies as the feed gives them.
    std::erase_if(fighters, [](const CharacterDefinition& fighter) { return fighter.Id.empty(); });
    return fighters;
}

} // namespace

// The common end of all the pickers. It makes no history entry, which is why each mode hands over
// a Back action of its own.
void GameApp::PickSquad(Challenge challenge) {
    Show(TeamSelectScreen::Build(std::move(challenge)));
}

void GameApp::ShowTeamSelect(int mission) {
    const Campaign& campaign = GameData::Campaign();
    // A number outside the campaign leads to the campaign page, before anything is looked up for
    // that mission.
    if (!campaign.Has(mission))
        return ShowCampaign();
    const Chapter& chapter = campaign.ChapterOf(mission);
    // Back and Start run long after this method has returned, so they hold the mission number and
    // no reference to the locals above.
    PickSquad({
        .Label = "Mission " + UiText::MissionNumber(campaign, mission),
        .EnemyPower = campaign.EnemyPower(mission),
        .OnlyTeam = UnlessNone(campaign.OnlyTeam),
        .NeedsTeam = chapter.NeedsTeam,
        .NeedsCount = chapter.NeedsCount,
        .Place = MissionPlace(campaign.Strength(mission)),
        .TeamKey = LastSquads::Campaign,
        .Enemies = campaign.Enemies(mission),
        .Back = [this] { ShowCampaign(); },
        .Start = [this, mission](const Lineup& team) { StartBattle(mission, team); },
    });
}

void GameApp::StartRaid(int raid) {
    GameData::StartRaid(raid);
    ShowRaidMap(raid);
}

void GameApp::FightRaidLane(int lane) {
    const RaidRun& run = GameData::Progress().Run;
    // The lane matters only at stage 0. There the run's own lane passes at once, and another must
    // be accepted by ChooseRaidLane; if it is refused, nothing happens and the map stays. At stage
    // 2, for instance, the picker opens whatever lane was given, and ChooseRaidLane is not called.
    if (run.Stage != 0 || lane == run.Lane || GameData::ChooseRaidLane(lane))
        ShowRaidTeamSelect();
}

void GameApp::ShowRaidTeamSelect() {
    const Raids& raids = GameData::Raids();
    const PlayerProgress& progress = GameData::Progress();
    if (!progress.HasRaidStage(raids))
        return ShowRaids();
    // Copied out of the run, so that Back still leads to this raid's map if the run changes while
    // the picker is open.
    const int raid = progress.Run.Raid;
    const int lane = progress.RaidLane();
    const int stage = progress.Run.Stage;
    // The faction that this fight demands. None sets the required count to 0; with any other it is
    // LaneTeamCount.
    const Faction team = raids.TeamFor(raid, lane, stage);
    // Health is looked up whenever the picker asks, not fixed here, so it follows the progress.
    PickSquad({
        .Label = raids.Get(raid).Name + ": " + raids.Get(raid).Fight(lane, stage).Name,
        .EnemyPower = raids.EnemyPower(raid, lane, stage),
        .NeedsTeam = team,
        .NeedsCount = team == Faction::None ? 0 : Raids::LaneTeamCount,
        .Health = [](const CharacterDefinition& fighter) { return GameData::Progress().RaidHealth(fighter.Id); },
        .Place = RaidPlace(raid, stage),
        .TeamKey = LastSquads::Raid,
        .Enemies = raids.Enemies(raid, lane, stage),
        .Back = [this, raid] { ShowRaidMap(raid); },
        .Start = [this](const Lineup& squad) { StartRaidBattle(squad); },
    });
}

void GameApp::ShowArenaTeamSelect(int pick, const ArenaFeed::Card& card) {
    // Holds the card by value, as it may run after the caller's card is gone. The flag starts
    // false and is shared, since copies of this action must agree on whether the fight was already
    // asked for.
    const auto askForFight = [this, pick, card, asked = std::make_shared<bool>()](const Lineup& team) {
        // The first press finds false and goes on; a second finds true and does nothing. The flag
        // is not set back, but each newly opened picker has its own.
        if (std::exchange(*asked, true))
            return;
        // Taken now, because waiting for the files may put another page in the picker's place
        // before `fight` runs.
        const ElementRef picker = CurrentScreen();
        const auto fight = [this, pick, team, picker] {
            // The answer belongs to the page that stands while it is asked: the picker, or a loading line in its place
            // once the battle's files have come. A player who has left it by then is not pulled into the fight.
            const ElementRef asking =
                picker && picker->IsAttached()
                    ? picker
                    : root->Add(Ui::El("files-waiting", {Ui::Plain(UiText::WaitingForFiles, "files-waiting-text")}));
            ArenaFeed::Fight(pick, asking->Guard([this, team](const std::optional<ArenaFeed::State>& state) {
                // An answer alone is not enough: it must be Ok and the progress must hold the
                // arena fight. Everything else, no answer included, ends on the arena page with an
                // error text.
                if (state && state->Ok && GameData::Progress().ArenaFight)
                    StartArenaBattle(team);
                else
                    ShowArena(UiText::ArenaError(state ? state->Error : ""));
            }));
        };
        // The fight spends an attack, so it is asked for only once everything the battle shows is here.
        BattleSetup preview{.EnemyTeam = Known(ArenaFeed::Enemies(card)), .Place = ArenaPlace(card.Rank)};
        for (const CharacterDefinition* fighter : team)
            preview.PlayerTeam.push_back(*fighter);
        // Leaving during the wait goes back to the arena, and as `fight` has not run by then, no
        // attack is spent.
        StartWhenHere(preview, fight, [this] { ShowArena(); });
    };
    PickSquad({
        .Label = card.Name,
        .EnemyPower = card.Power,
        .Place = ArenaPlace(card.Rank),
        .TeamKey = LastSquads::Arena,
        .Enemies = ArenaFeed::Enemies(card),
        .EnemiesNotUpgraded = true,
        .Back = [this] { ShowArena(); },
        .Start = askForFight,
    });
}

void GameApp::ShowDefenseSelect() {
    PlayerProgress& progress = GameData::Progress();
    // Stored under the key that the picker below is given, so that it opens with the defense now
    // in force rather than an older choice. Fighters who are not owned drop out.
    LastSquads::SaveTeam(LastSquads::Defense, NamedIn(GameData::Owned(), progress.DefenseSquad(GameData::Roster())));
    const auto save = [this](const Lineup& team) {
        // The sound confirms a defense that was accepted; the arena page follows either way.
        if (GameData::SetDefense(IdsOf(team)))
            Sound::Play("saved");
        ShowArena();
    };
    // The picker serves here to save a squad, not to fight: there is no enemy, and Start stores
    // the team. A rank below 1 is raised to 1 to find the place.
    PickSquad({
        .Label = UiText::DefenseLabel,
        .Place = ArenaPlace(std::max(1, progress.ArenaRank)),
        .TeamKey = LastSquads::Defense,
        .ReadyLabel = UiText::SaveDefense,
        .NoEnemy = true,
        .Back = [this] { ShowArena(); },
        .Start = save,
    });
}

void GameApp::ShowChallengeTeamSelect(const DailyChallenge& challenge, int tier) {
    // A tier that the challenge lacks leads back to its tiers, and what was remembered stays
    // untouched.
    if (!challenge.HasTier(tier))
        return ShowChallengeTiers(challenge);
    // Both are set together: had lastChallenge stayed on another id, ShowChallengeTiers would see
    // a change and reset lastTier to 0 on the way back.
    lastChallenge = challenge.Id;
    lastTier = tier;
    // Back and Start refer to the caller's challenge without copying it, so it must outlive the
    // picker. Pass one that the game data keeps, not a local.
    PickSquad({
        .Label = UiText::ChallengeTier(challenge, tier),
        .EnemyPower = GameData::Challenges().EnemyPower(challenge, tier),
        .Place = MissionPlace(challenge.Place),
        .TeamKey = LastSquads::Challenge,
        .Enemies = GameData::Challenges().Enemies(challenge, tier),
        .Back = [this, &challenge] { ShowChallengeTiers(challenge); },
        .Start = [this, &challenge, tier](const Lineup& team) { StartChallengeBattle(challenge, tier, team); },
    });
}

void GameApp::ShowEventTeamSelect(int tier) {
    const GameEvent* event = ShownEventWith(tier);
    if (!event)
        return ShowEvent();
    // Remembered only once the tier is known to exist, so that the event page comes back to it.
    lastEventTier = tier;
    // A showcase asks for no theme but for the event's own team, unless the tier admits any squad.
    // Every other kind asks for the theme and leaves the team open.
    const bool isShowcase = event->Kind == EventKind::Showcase;
    PickSquad({
        .Label = UiText::EventTier(*event, tier),
        .EnemyPower = GameData::Events().EnemyPower(*event, tier),
        .Needs = isShowcase ? std::nullopt : std::optional(event->Theme),
        .OnlyTeam = isShowcase && !event->Tier(tier).AnySquad ? std::optional(event->Team) : std::nullopt,
        .Place = MissionPlace(event->Place),
        .TeamKey = LastSquads::Event,
        .Enemies = GameData::Events().Enemies(*event, tier),
        .Back = [this] { ShowEvent(); },
        .Start = [this, tier](const Lineup& team) { StartEventBattle(tier, team); },
    });
}

const GameEvent* GameApp::ShownEventWith(int tier) const {
    const GameEvent* event = GameData::EventRun(shownEvent).Event;
    // The run found may belong to another event once the shown one is over. If "a" was shown and
    // the run is of "b", the result is null even if "b" has the tier. With no event shown yet,
    // whichever is found counts.
    const bool hasEnded = event && !shownEvent.empty() && event->Id != shownEvent;
    return event && !hasEnded && event->HasTier(tier) ? event : nullptr;
}

void GameApp::ShowBlitzTeamSelect() {
    // The last squad decides both the rival previewed and the power shown, so the two belong
    // together.
    const Lineup last = BlitzScreen::LastTeam();
    const std::optional<BlitzRival> rival = BlitzScreen::Preview(last);
    if (!rival)
        return ShowBlitz();
    // The remaining rest is worked out against the clock at each call, so it shrinks while the
    // picker stays open.
    PickSquad({
        .Label = "Blitz",
        .EnemyPower = BlitzScreen::RivalPower(last),
        .Rest =
            [](const CharacterDefinition& fighter) {
                return GameData::Progress().BlitzRestLeft(fighter.Id, GameClock::Now());
            },
        .Place = BlitzPlace(GameData::Progress().BlitzStreak),
        .TeamKey = LastSquads::Blitz,
        .Enemies = Blitz::Enemies(GameData::Roster(), *rival),
        .Back = [this] { ShowBlitz(); },
        .Start = [this](const Lineup& team) { StartBlitzBattle(team); },
    });
}

void GameApp::ShowPracticeTeamSelect(const PracticeFight& fight, PracticeSquad squad, int level) {
    // An empty function means that the player's own upgrades count. Only when there is one may the
    // picker offer fighters who are not owned.
    const Upgrades upgrades = Practice::SquadUpgrades(fight, squad, level);
    // Start keeps copies of the fight and of the same upgrades that the picker shows, so the
    // battle uses what was seen when choosing.
    PickSquad({
        .Label = UiText::PracticeLabel(fight),
        .EnemyPower = Practice::Power(fight, GameData::Roster()),
        .Place = PracticePlace(fight),
        .TeamKey = LastSquads::Practice,
        .Enemies = fight.Enemies(),
        .AnyFighter = upgrades != nullptr,
        .Upgrades = upgrades,
        .Back = [this] { ShowPractice(); },
        .Start = [this, fight, upgrades](const Lineup& team) { StartPracticeBattle(fight, upgrades, team); },
    });
}

} // namespace Quenvarrith
