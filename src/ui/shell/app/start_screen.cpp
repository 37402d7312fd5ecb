// The first page: home, unless the launch option "startScreen" leads straight to another page or a battle.
#include "ui/shell/app/game_app.h"

#include "engine/toolkit/element.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/pages/blitz/blitz_screen.h"
#include "ui/shell/services/arena_feed.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"

#include <algorithm>
#include <map>

namespace Quenvarrith {
namespace {

using ArenaState = std::optional<ArenaFeed::State>;

int StartMission() {
    const Campaign& campaign = GameData::Campaign();
    const PlayerProgress& progress = GameData::Progress();
    const std::optional<int> asked = LaunchOptions::Int("mission");
    // The asked mission counts only if the campaign has it and the progress allows an attempt.
    // Otherwise the next story mission is taken, as when none was asked for.
    if (asked && campaign.Has(*asked) && progress.CanAttempt(campaign, *asked))
        return *asked;
    return campaign.NextStory(progress.MissionsCleared);
}

Lineup FirstOwned(const GameData::FighterTest& isFit = {}) {
    Lineup owned = GameData::Owned();
    // Unfit fighters go before the five are taken, not after: with eight owned and the first two
    // unfit, the team is still a full five. Without a test nobody is removed.
    std::erase_if(owned, [&](const CharacterDefinition* fighter) { return isFit && !isFit(*fighter); });
    return FirstFive(owned);
}

bool IsRested(const CharacterDefinition& fighter) {
    return GameData::Progress().BlitzRested(fighter.Id, GameClock::Now());
}

// Draws on all fighters rather than the owned ones, so a test team may name anyone. If none of its
// names is known, the roster's own player team steps in.
Lineup BattleTeam() {
    const Lineup named = NamedIn(GameData::AllFighters(), GameData::TestTeam());
    return FirstFive(named.empty() ? NamedIn(GameData::AllFighters(), GameData::Roster().PlayerTeam) : named);
}

const CharacterDefinition& ChosenFighter() {
    const CharacterDefinition* named = GameData::Roster().Find(LaunchOptions::Value("character", ""));
    // An unknown or missing name gives the first of the roster, which must therefore not be empty.
    return named ? *named : GameData::Roster().Characters.front();
}

const DailyChallenge* ChosenChallenge() {
    const auto open = GameData::Challenges().OpenOn(PlayerProgress::Day(GameClock::Now()));
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound.
    if (open.empty())
        return nullptr;
    // The option counts from 0 and is held within the list: with three open, 7 gives the last and
    // -1 the first.
    return open[std::clamp(LaunchOptions::Int("challenge").value_or(0), 0, static_cast<int>(open.size()) - 1)];
}

void StartWithEvent(GameApp& app) {
    const std::vector<EventRun> runs = GameData::EventsOn();
    if (runs.empty())
        return app.ShowHome();
    // Unlike the challenge option, this one counts from 1: with two events on, 5 becomes 2 and
    // picks runs[1].
    const int number = std::clamp(LaunchOptions::Int("event").value_or(1), 1, static_cast<int>(runs.size()));
    app.ShowEvent(runs[number - 1].EventId());
}

void StartWithRaidBattle(GameApp& app) {
    if (!GameData::Progress().HasRaidStage(GameData::Raids()))
        return app.ShowHome();
    // The team is made of the first owned fighters who can still stand in the raid.
    app.StartRaidBattle(FirstOwned(GameData::StandsInRaid));
}

void StartWithChallengeBattle(GameApp& app) {
    const DailyChallenge* challenge = ChosenChallenge();
    if (!challenge)
        return app.ShowHome();
    // Forgets the tries recorded for this challenge, so that earlier ones do not count against
    // this start.
    if (LaunchOptions::Has("testProgress"))
        GameData::Progress().ChallengeTries.Erase(challenge->Id);
    app.StartChallengeBattle(*challenge, 1, FirstOwned());
}

void StartWithArenaTeam(GameApp& app) {
    // The page is chosen only when the feed answers. Without an answer, or with no opponents in
    // it, home is shown.
    ArenaFeed::Open(false, [&app](const ArenaState& state) {
        if (state && !state->Opponents.empty())
            app.ShowArenaTeamSelect(0, state->Opponents.front());
        else
            app.ShowHome();
    });
}

// Reached when the start option names no known page. A login reward that is waiting brings up the
// daily page, but not while the tutorial runs.
void StartWithUnknownName(GameApp& app) {
    if (GameData::Progress().CanClaimLogin(GameClock::Now()) && !Tutorial::Running())
        app.ShowDaily();
    else
        app.ShowHome();
}

} // namespace

void GameApp::ShowStartScreen() {
    // Loading the progress also sets up the sample chat and store, which the first page may show.
    const PlayerProgress& progress = GameData::Progress();
    // Begun before a page is chosen, since the fallback for unknown names asks whether it is
    // running.
    Tutorial::Begin();
    const auto toCampaign = [this] { ShowCampaign(); };
    // The whole table is built, but only the chosen action runs. It runs before this method
    // returns, so the actions may refer to the locals. Callbacks that wait for an answer outlive
    // the method and therefore hold `this` and their team by value.
    const std::map<std::string_view, Action> starts = {
        {"home", [&] { ShowHome(); }},
        {"roster", [&] { ShowRoster(); }},
        {"character", [&] { ShowCharacter(ChosenFighter()); }},
        {"summon", [&] { ShowSummon(); }},
        {"daily", [&] { ShowDaily(); }},
        {"achievements", [&] { ShowAchievements(); }},
        {"shop", [&] { ShowShop(LaunchOptions::Value("shopTab", "supplies")); }},
        {"settings", [&] { ShowSettings(); }},
        {"practice", [&] { ShowPractice(); }},

        {"campaigns", [&] { ShowCampaigns(); }},
        {"campaign", [&] { StartWithCampaign(); }},
        {"story", [&] { ShowStory(StartMission(), false, toCampaign); }},
        {"ending", [&] { ShowStory(StartMission(), true, toCampaign); }},
        {"team", [&] { ShowTeamSelect(StartMission()); }},
        {"battle", [&] { StartBattle(StartMission(), BattleTeam()); }},

        {"raids", [&] { ShowRaids(); }},
        {"raidMap", [&] { ShowRaidMap(LaunchOptions::Int("raid").value_or(std::max(1, progress.Run.Raid))); }},
        {"raidTeam", [&] { ShowRaidTeamSelect(); }},
        {"raidBattle", [&] { StartWithRaidBattle(*this); }},

        {"arena", [&] { ShowArena(); }},
        {"defense", [&] { ShowDefenseSelect(); }},
        {"arenaTeam", [&] { StartWithArenaTeam(*this); }},
        {"arenaBattle",
         [&] { ArenaFeed::Fight(0, [this, team = FirstOwned()](const auto&) { StartArenaBattle(team); }); }},

        {"blitz", [&] { ShowBlitz(); }},
        {"blitzShop", [&] { Show(BlitzScreen::Build(*this, true)); }},
        {"blitzTeam", [&] { GameData::FindBlitzRival([this](bool) { ShowBlitzTeamSelect(); }); }},
        {"blitzBattle", [&] { GameData::FindBlitzRival([this](bool) { StartBlitzBattle(FirstOwned(IsRested)); }); }},

        {"challenges", [&] { ShowChallenges(); }},
        {"challengeTiers", [&] { StartWithChallengeTiers(); }},
        {"challengeBattle", [&] { StartWithChallengeBattle(*this); }},
        {"events", [&] { ShowEvents(); }},
        {"event", [&] { StartWithEvent(*this); }},
    };
    // Without the option the name is "home", which is in the table; only a name that was given but
    // is not listed reaches the fallback.
    const auto found = starts.find(LaunchOptions::Value("startScreen", "home"));
    if (found != starts.end())
        found->second();
    else
        StartWithUnknownName(*this);
}

void GameApp::StartWithCampaign() {
    GameData::Choose(LaunchOptions::Value("campaign", ""));
    // Sets the focus directly, as ShowCampaign takes it from lastMission.
    lastMission = LaunchOptions::Int("mission").value_or(lastMission);
    ShowCampaign();
}

void GameApp::StartWithChallengeTiers() {
    const DailyChallenge* challenge = ChosenChallenge();
    if (!challenge)
        return ShowHome();
    // Set before the tiers are shown: ShowChallengeTiers would otherwise take this for a change of
    // challenge and reset the asked tier to 0.
    lastChallenge = challenge->Id;
    lastTier = LaunchOptions::Int("tier").value_or(0);
    ShowChallengeTiers(*challenge);
}

} // namespace Quenvarrith
