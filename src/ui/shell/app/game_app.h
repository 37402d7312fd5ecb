// The application: it starts the game, shows one page or battle at a time, and is how pages navigate.
// Pages include this from below, so it names what lies under it without including it.
#pragma once

#include "engine/core/signal.h"
#include "engine/toolkit/element_ref.h"
#include "ui/shell/services/lineup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quenvarrith {

class BattleResult;
class BattleView;
class PageHistory;
class Panel;
class Splash;
class Toast;
struct BattleSetup;
struct Challenge;
struct DailyChallenge;
struct FighterProgress;
struct GameEvent;
struct PracticeFight;
enum class PracticeSquad;

namespace ArenaFeed {
struct Card;
}
namespace ServerLink {
struct Reply;
}

class GameApp {
public:
    using Action = std::function<void()>;

    static constexpr int PhoneHeight = 450;
    static constexpr float PhoneInches = 4.2f;
    static constexpr int PhoneFrameRate = 30;
    static constexpr float PhoneRenderScale = 0.8f;

    // Start-up and connecting (game_app.cpp).

    /// Starts the game. Throws, with a message that names the file, when the theme or the content cannot be loaded.
    GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    ~GameApp();

    static bool IsPhone();
    /// Connects anew, after the device has left or switched its account.
    void Reconnect() { Connect(); }

    /// The page on the screen, or the battle's controls.
    ElementRef CurrentScreen() const;
    bool InBattle() const { return battle != nullptr; }
    /// Null outside a battle.
    BattleView* Battle() const { return battle.get(); }

    // Showing and history (page_showing.cpp).

    /// Replaces whatever is on the screen, a battle included. No page clears the screen for a battle.
    void Show(ElementRef screen, bool enter = true);
    void Back();
    /// Brings the progress up to the present and builds the current page anew.
    void Redraw();

    // The pages (page_routes.cpp).

    void ShowHome();
    void ShowRoster();
    void ShowCharacter(const CharacterDefinition& fighter);
    /// Steps to another fighter's page, in place of this one in the history.
    void SwapCharacter(const CharacterDefinition& fighter);
    void ShowCampaigns();
    void OpenCampaign(const std::string& id);
    void ShowCampaign();
    void ShowCampaignAt(int mission);
    /// The squad picker, after the story when the mission is new.
    void OpenMission(int mission);
    /// An empty caption gives the button its usual one.
    void ShowStory(int mission, bool ending, Action onContinue, std::string button = "");
    void ReplayStory(int mission);
    void ShowAchievements();
    void ShowArena(const std::string& message = "");
    void ShowRaids();
    void ShowRaidMap(int raid);
    void ShowRaidMapAt(int raid, int lane, int stage);
    void ShowChallenges();
    void ShowChallengeTiers(const DailyChallenge& challenge);
    /// The last one shown, or the list when that has closed.
    void ShowChallengeTiers();
    void ShowBlitz();
    void ShowPractice();
    void ShowEvents();
    void ShowEvent(std::string eventId);
    /// The last one shown, or the featured one when that has ended.
    void ShowEvent();
    void ShowShop(const std::string& tab = "supplies");
    void ShowDaily();
    void ShowSummon();
    void ShowSettings();

    // Choosing a squad (squad_pickers.cpp).

    void ShowTeamSelect(int mission);
    void StartRaid(int raid);
    void FightRaidLane(int lane);
    void ShowRaidTeamSelect();
    void ShowArenaTeamSelect(int pick, const ArenaFeed::Card& card);
    void ShowDefenseSelect();
    void ShowChallengeTeamSelect(const DailyChallenge& challenge, int tier);
    void ShowEventTeamSelect(int tier);
    void ShowBlitzTeamSelect();
    void ShowPracticeTeamSelect(const PracticeFight& fight, PracticeSquad squad, int level);

    // Battles (battle_flows.cpp). A start that the rules refuse shows the mode's page.

    using Upgrades = std::function<FighterProgress(const std::string& id)>;

    void StartBattle(int mission, const Lineup& team);
    void StartRaidBattle(const Lineup& team);
    void StartArenaBattle(const Lineup& team);
    void StartChallengeBattle(const DailyChallenge& challenge, int tier, const Lineup& team);
    void StartEventBattle(int tier, const Lineup& team);
    void StartBlitzBattle(const Lineup& team);
    void StartPracticeBattle(const PracticeFight& fight, const Upgrades& upgrades, const Lineup& team);
    /// The tutorial's glimpse of the squad at its height.
    void StartOpeningBattle(Action done);

    // Wins without a battle (auto_wins.cpp).

    void AutoWinMission(int mission, int times);
    void AutoWinChallenge(const DailyChallenge& challenge, int tier);
    void AutoWinEvent(int tier);
    void AutoWinRaid(int raid);
    void ClaimEventMilestones(const std::string& eventId);
    /// Lays a result card over the page. An empty title reads "AUTO WIN".
    void ShowAutoWin(const BattleResult& result, std::string title = "");
    /// The owned fighters of a mode's last squad.
    static FighterIds SavedSquad(std::string_view teamKey);

private:
    void Update();
    void FitToScreen();
    void ShowScene(bool on);
    void Connect();
    void Connected(const std::optional<ServerLink::Reply>& reply, const std::string& error);
    void AskToAccept(const std::optional<ServerLink::Reply>& reply);
    void Open();
    void ShowSplash();
    void DropSplash();
    void ShowOutdated();
    void TellNotSaved();

    void Page(std::string key, Action show);
    void CloseBattle();
    void LightenGraphics();

    // start_screen.cpp
    void ShowStartScreen();
    void StartWithCampaign();
    void StartWithChallengeTiers();

    /// Null when the event that was shown has ended since, or has no such tier.
    const GameEvent* ShownEventWith(int tier) const;
    void PickSquad(Challenge challenge);
    void OpenBattle(BattleSetup setup);
    /// Runs a mode's `start`, which costs what it costs, only once the files of `preview` are here: a battle that
    /// never begins costs nothing, and leaving while it waits goes `back`.
    void StartWhenHere(const BattleSetup& preview, Action start, Action back);
    /// Waits for the files, with a way back that says what leaving costs; `go` runs once they are all here.
    ElementRef FilesWaiting(const std::vector<std::string>& files, Action go, Action back, const char* leaving);
    /// For the modes in which leaving is a loss: `complete`, or on leaving early `retreat` where given, runs exactly
    /// once, however the battle ends.
    void OpenCommittedBattle(BattleSetup setup, std::function<BattleResult(bool won)> complete, Action next,
                             Action retreat = {});
    std::vector<int> Moves() const;

    std::unique_ptr<Panel> panel;
    ElementRef root;
    std::unique_ptr<PageHistory> history;
    Weak<Splash> splash;
    /// Beside the pages rather than on one, so that the page drawn after a change does not take it away.
    Weak<Toast> notice;
    float renderScale = 1;
    std::unique_ptr<BattleView> battle;
    /// A battle is often closed from inside its own callbacks, so it is destroyed only when the frame ends.
    std::vector<std::unique_ptr<BattleView>> closedBattles;
    bool outdated = false;
    bool fakeNotch = false;

    // Where the player last was in the pages that have a focus.
    int lastMission = 0;
    std::string lastChallenge;
    int lastTier = 0;
    std::string shownEvent;
    int lastEventTier = 0;

    std::vector<Subscription> subscriptions;
};

} // namespace Quenvarrith
