// Each page of the game: its key in the history, how it is built, and how it is shown again.
#include "ui/shell/app/game_app.h"

#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/overlays/update_notes.h"
#include "ui/kit/ui.h"
#include "ui/pages/account/settings_screen.h"
#include "ui/pages/achievements/achievements_screen.h"
#include "ui/pages/arena/arena_screen.h"
#include "ui/pages/blitz/blitz_screen.h"
#include "ui/pages/campaign/campaign_screen.h"
#include "ui/pages/campaign/campaigns_screen.h"
#include "ui/pages/campaign/story_screen.h"
#include "ui/pages/challenges/challenge_screen.h"
#include "ui/pages/challenges/challenge_tiers_screen.h"
#include "ui/pages/daily/daily_screen.h"
#include "ui/pages/events/event_screen.h"
#include "ui/pages/events/events_screen.h"
#include "ui/pages/events/milestone_event_screen.h"
#include "ui/pages/fighter/character_screen.h"
#include "ui/pages/home/home_screen.h"
#include "ui/pages/practice/practice_screen.h"
#include "ui/pages/raids/raid_map_screen.h"
#include "ui/pages/raids/raid_screen.h"
#include "ui/pages/roster/roster_screen.h"
#include "ui/pages/shop/shop_screen.h"
#include "ui/pages/summon/summon_screen.h"
#include "ui/shell/app/page_history.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"

namespace Quenvarrith {
namespace {

// In milliseconds, so the tap comes one and a half seconds after home is shown.
constexpr int EnergyTipMs = 1500;

// The history entry of one fighter's page. The id is part of the key, so two fighters count as two
// pages. The entry looks the fighter up again by id and uses the result unchecked, so the id must
// be in the roster.
PageHistory::Entry CharacterPage(GameApp& app, const CharacterDefinition& fighter) {
    // The roster's own definition, since the one given may be a copy that does not last.
    return {"character:" + fighter.Id, [&app, id = fighter.Id] { app.ShowCharacter(*GameData::Roster().Find(id)); }};
}

void OpenHomeOverlaysForTests(const ElementRef& root) {
    if (LaunchOptions::Has("coreAsk"))
        CoreOffer::Ask({.Use = CoreUse::Energy}, nullptr);
    if (LaunchOptions::Has("energyTip"))
        root->After(EnergyTipMs, [root] {
            // Looked up only when the delay is over: if the page then on the screen has no such
            // item, nothing is clicked.
            if (const ElementRef energy = root->Find("wallet-item"))
                energy->Send(EventType::Click);
        });
}

} // namespace

// Home is the root of the way back: it clears the earlier pages instead of adding itself to them.
// Back then finds no previous page there and shows home again.
void GameApp::ShowHome() {
    history->StartOver({"home", [this] { ShowHome(); }});
    Show(HomeScreen::Build(*this));
    // Show has put the notice of the outdated game in place of home, and no overlay may cover it.
    if (outdated)
        return;
    UpdateNotes::MaybeShow();
    OpenHomeOverlaysForTests(root);
}

// The pattern of most pages: record the visit, then build and show. Going from home to the roster
// to a fighter and then here again finds "roster" among the earlier pages and cuts back to it,
// leaving only home behind.
void GameApp::ShowRoster() {
    Page("roster", [this] { ShowRoster(); });
    Show(RosterScreen::Build(*this));
}

void GameApp::ShowCharacter(const CharacterDefinition& fighter) {
    history->Visit(CharacterPage(*this, fighter));
    Show(CharacterScreen::Build(*this, fighter));
}

// Replacing only the current entry keeps stepping through fighters off the way back: from the
// roster through three fighters, Back still leads to the roster. The false skips the entrance that
// a newly opened page gets.
void GameApp::SwapCharacter(const CharacterDefinition& fighter) {
    history->Replace(CharacterPage(*this, fighter));
    Show(CharacterScreen::Build(*this, fighter), false);
}

void GameApp::ShowCampaigns() {
    Page("campaigns", [this] { ShowCampaigns(); });
    Show(CampaignsScreen::Build(*this));
}

void GameApp::OpenCampaign(const std::string& id) {
    // Compared before Choose changes the current campaign. Mission numbers belong to one campaign,
    // so the focus is dropped when another is opened and kept when the same one is.
    if (GameData::Campaign().Id != id)
        lastMission = 0;
    GameData::Choose(id);
    ShowCampaign();
}

void GameApp::ShowCampaign() {
    Page("campaign", [this] { ShowCampaign(); });
    Show(CampaignScreen::Build(*this, lastMission, false));
}

// Remembers the mission, because the history entry calls ShowCampaign, which takes its focus from
// lastMission. Both share the key "campaign", so moving between them adds no step to the way back.
void GameApp::ShowCampaignAt(int mission) {
    lastMission = mission;
    Page("campaign", [this] { ShowCampaign(); });
    Show(CampaignScreen::Build(*this, mission, true));
}

void GameApp::OpenMission(int mission) {
    lastMission = mission;
    const Campaign& campaign = GameData::Campaign();
    // The story comes first only for a mission that is not yet cleared and has a text to tell
    // before it; otherwise the picker opens at once.
    if (GameData::Progress().IsCleared(campaign, mission) || campaign.Get(mission).Before.empty())
        ShowTeamSelect(mission);
    else
        ShowStory(mission, false, [this, mission] { ShowTeamSelect(mission); });
}

// Records no visit, so the page that was current stays current in the history, and Back never
// leads into a story.
void GameApp::ShowStory(int mission, bool ending, Action onContinue, std::string button) {
    if (button.empty())
        button = ending ? "CONTINUE" : "CHOOSE YOUR SQUAD";
    Show(StoryScreen::Build(mission, ending, button, std::move(onContinue)));
}

void GameApp::ReplayStory(int mission) {
    // The chain is put together from its end: the opening story leads to the ending, and the
    // ending to the campaign page. Only the opening needs the caption "NEXT", as the ending keeps
    // its usual one.
    const auto tellEnding = [this, mission] { ShowStory(mission, true, [this] { ShowCampaign(); }); };
    ShowStory(mission, false, tellEnding, "NEXT");
}

void GameApp::ShowAchievements() {
    Page("achievements", [this] { ShowAchievements(); });
    Show(AchievementsScreen::Build(*this));
}

// The message is left out of the history entry, so an old error does not reappear on coming back
// or on a redraw.
void GameApp::ShowArena(const std::string& message) {
    Page("arena", [this] { ShowArena(); });
    Show(ArenaScreen::Build(*this, message));
}

void GameApp::ShowRaids() {
    Page("raids", [this] { ShowRaids(); });
    Show(RaidScreen::Build(*this));
}

void GameApp::ShowRaidMap(int raid) {
    ShowRaidMapAt(raid, RaidMapScreen::NoLanePicked, RaidMapScreen::NoStagePicked);
}

void GameApp::ShowRaidMapAt(int raid, int lane, int stage) {
    // Raids count from 1. With three raids, 0 and 4 both lead to the list instead of a map.
    if (raid < 1 || raid > GameData::Raids().Count())
        return ShowRaids();
    // Each raid is a page of its own, but the picked lane and stage are not kept: coming back
    // shows the map with neither picked.
    Page("raid:" + std::to_string(raid), [this, raid] { ShowRaidMap(raid); });
    Show(RaidMapScreen::Build(*this, raid, lane, stage));
}

void GameApp::ShowChallenges() {
    Page("challenges", [this] { ShowChallenges(); });
    Show(ChallengeScreen::Build(*this));
}

void GameApp::ShowChallengeTiers(const DailyChallenge& challenge) {
    // The exchange stores the new id and yields the old one in a single step. The remembered tier
    // survives only when the same challenge is shown again.
    if (std::exchange(lastChallenge, challenge.Id) != challenge.Id)
        lastTier = 0;
    // The entry holds no reference to the challenge. It goes through the overload below, which
    // finds the challenge by id and checks that it is still open.
    Page("challenge:" + challenge.Id, [this] { ShowChallengeTiers(); });
    Show(ChallengeTiersScreen::Build(*this, challenge, lastTier));
}

void GameApp::ShowChallengeTiers() {
    const DailyChallenge* challenge = GameData::Challenges().Find(lastChallenge);
    if (challenge && Challenges::IsOpen(challenge, PlayerProgress::Day(GameClock::Now())))
        ShowChallengeTiers(*challenge);
    else
        ShowChallenges();
}

void GameApp::ShowBlitz() {
    Page("blitz", [this] { ShowBlitz(); });
    Show(BlitzScreen::Build(*this, false));
}

void GameApp::ShowPractice() {
    Page("practice", [this] { ShowPractice(); });
    Show(PracticeScreen::Build(*this));
}

void GameApp::ShowEvents() {
    Page("events", [this] { ShowEvents(); });
    Show(EventsScreen::Build(*this));
}

void GameApp::ShowEvent(std::string eventId) {
    // This must come before the move below, which empties eventId.
    if (eventId != shownEvent)
        lastEventTier = 0;
    shownEvent = std::move(eventId);
    ShowEvent();
}

void GameApp::ShowEvent() {
    const EventRun run = GameData::EventRun(shownEvent);
    // The run may be of another event than the one asked for, so its id is taken over before the
    // key is made from it.
    shownEvent = run.EventId();
    Page("event:" + shownEvent, [this] { ShowEvent(); });
    // A milestone event has a screen of its own, which takes no tier.
    Show(run.Milestone ? MilestoneEventScreen::Build(*this, run) : EventScreen::Build(*this, run, lastEventTier));
}

void GameApp::ShowShop(const std::string& tab) {
    // The tab is part of the entry but not of the key: changing tabs replaces the entry, and
    // coming back opens the tab shown last.
    Page("shop", [this, tab] { ShowShop(tab); });
    Show(ShopScreen::Build(*this, tab));
}

void GameApp::ShowDaily() {
    Page("daily", [this] { ShowDaily(); });
    Show(DailyScreen::Build(*this));
}

void GameApp::ShowSummon() {
    Page("summon", [this] { ShowSummon(); });
    Show(SummonScreen::Build(*this));
}

void GameApp::ShowSettings() {
    Page("settings", [this] { ShowSettings(); });
    Show(SettingsScreen::Build(*this));
}

} // namespace Quenvarrith
