/*
 * Builds the blitz page, where a rested squad meets a picked rival, and answers questions about
 * that pick for other pages. Refresh is the centre: it works out who is ready, the last team, the
 * rival and the squad's power, then refills the stage, the foot and both lists from them. The
 * timer, a found rival, a claim, a purchase and a change of rival all lead back to it. The pick
 * lives outside the page object, and Preview keeps it within the current offers.
 */
#include "ui/pages/blitz/blitz_screen.h"

#include "battle/modes/blitz.h"
#include "battle/support/numeric.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/blitz/blitz_crowd.h"
#include "ui/pages/blitz/blitz_lists.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/sound.h"

#include <algorithm>

namespace Quenvarrith::BlitzScreen {
namespace {

// A fighter's rest can end while the page is open, so the page is redrawn twice a minute.
constexpr int RefreshMs = 30000;

// Kept across page builds, so that the rival looked at stays picked after a fight.
int pick = 0;

// Gives the client state a way to put the pick back to the first offer.
const ClientState::Piece picked(ClientState::Scope::Everything, [] { pick = 0; });

// The clock is read once, so that all fighters are judged at the same moment.
Lineup Ready() {
    const GameTime now = GameClock::Now();
    Lineup ready;
    for (const CharacterDefinition* fighter : GameData::Owned())
        if (GameData::Progress().BlitzRested(fighter->Id, now))
            ready.push_back(fighter);
    return ready;
}

void Toggle(ElementRef layer) {
    layer->SetDisplayed(!layer->IsDisplayed());
}

ElementRef Stat(std::string name, std::string value) {
    return Ui::El("blitz-stat",
                  {Ui::Text(std::move(name), "blitz-stat-name"), Ui::Text(std::move(value), "blitz-stat-value")});
}

/// What the bar measures against: the milestone after those reached and not yet claimed.
const BlitzMilestone* NextMilestone(const PlayerProgress& progress) {
    // The larger count wins: 3 reached and 1 claimed gives index 3, the fourth milestone, and so
    // does 1 reached with 3 claimed. Past the last milestone the result is null, which WeekBar
    // draws as a full bar.
    const auto index =
        static_cast<std::size_t>(std::max(progress.BlitzMilestonesReached(), progress.BlitzMilestonesClaimed));
    return index < Blitz::Milestones.size() ? &Blitz::Milestones[index] : nullptr;
}

// Belongs to the root element. The overlay frames are built once, in the constructor, while
// Refresh replaces only what lies inside the stage, the foot and the two lists, so an open overlay
// stays open through a redraw.
class BlitzPage {
public:
    BlitzPage(ElementRef root, GameApp& app, bool openShop) : app(app), root(root) {
        GameData::Tick();
        shopLayer->SetDisplayed(openShop);
        intro->SetDisplayed(LaunchOptions::Has("blitzInfo"));
        Refresh();
        // One search a build: a refused or unanswered one leaves the waiting text until the page is opened again.
        const PlayerProgress& progress = GameData::Progress();
        // The search is asked for only when the mode is open and holds no offers. Its result is
        // ignored here, because Refresh reads the offers from the progress and shows the waiting
        // text if there are still none.
        if (progress.BlitzOpen() && progress.BlitzOffers.empty())
            GameData::FindBlitzRival(root->Guard([this](bool) { Refresh(); }));
        root->Every(RefreshMs, [this] { Refresh(); });
        root->Add({TopBar(), stage, foot, Intro(), ShopLayer()});
    }

private:
    ElementRef TopBar() {
        return Ui::Row("top-bar",
                       {
                           Ui::Back([&app = app] { app.Back(); }),
                           Ui::Text("BLITZ", "t-h1"),
                           Ui::ResetCountdown([&app = app] { app.Redraw(); }),
                           Ui::El("grow"),
                           CoreOffer::Button(
                               {.Use = CoreUse::BlitzRest}, [&app = app] { app.Redraw(); }, "core-button-bar"),
                           Ui::El("wallet", {Ui::WalletItem("blitz", points)}),
                       });
    }

    ElementRef Intro() {
        // The time left is worked out when the page is built; the milestones element placed below
        // it is the one that Refresh refills.
        const TimeSpan weekLeft = Blitz::WeekEnds(GameClock::Now()) - GameClock::Now();
        intro->Add(Ui::El("overlay-panel blitz-info-panel",
                          {
                              Ui::Text(UiText::BlitzIntro(), "t-body"),
                              Ui::Text(UiText::BlitzRest(), "t-muted overlay-note"),
                              Ui::Text(UiText::BlitzMilestonesHeading(weekLeft), "arena-heading blitz-milestones-head"),
                              milestones,
                              Ui::Close([this] { Toggle(intro); }, "blitz-close"),
                          }));
        return intro;
    }

    ElementRef ShopLayer() {
        shopLayer->Add(Ui::El("overlay-panel blitz-shop-panel",
                              {
                                  Ui::Row("overlay-head", {Ui::Text(UiText::BlitzShop, "t-h2"), Ui::El("grow"),
                                                           Ui::Close([this] { Toggle(shopLayer); })}),
                                  Ui::List("grow", {shop}),
                              }));
        return shopLayer;
    }

    // The order matters. The rival depends on the team, and FillStage and FillFoot read the team,
    // the rival and the power from the fields. Preview also brings the pick into range before
    // OtherRival prints it.
    void Refresh() {
        PlayerProgress& progress = GameData::Progress();
        points->SetText(UiText::Number(progress.BlitzPoints));
        ready = Ready();
        team = LastTeam();
        rival = Preview(team);
        power = Blitz::SquadPower(GameData::Roster(), progress, IdsOf(team));
        root->Style().Picture(Texture::Load("Art/Arenas/" + BlitzPlace(progress.BlitzStreak)));
        FillStage(progress);
        FillFoot(progress);
        FillMilestones(milestones, progress);
        FillShop(shop, progress, [this](const std::string& id) { Buy(id); });
    }

    // Without a rival the second crowd is empty, and the middle text tells whether one is still
    // being looked for or the mode is locked.
    void FillStage(PlayerProgress& progress) {
        std::vector<std::string> enemies;
        if (rival)
            for (const CharacterDefinition& enemy : Blitz::Enemies(GameData::Roster(), *rival))
                enemies.push_back(enemy.Id);
        stage->Refill({
            Crowd(IdsOf(team), false),
            Crowd(enemies, true),
            rival                  ? Ui::Text("VS", "blitz-vs")
            : progress.BlitzOpen() ? Ui::Text(UiText::FindingRival, "blitz-waiting")
                                   : Ui::Text(UiText::BlitzLocked(), "blitz-waiting"),
            Head(progress),
            Ui::Btn("btn blitz-shop-button", [this] { Toggle(shopLayer); },
                    {Ui::Icon("blitz", "icon blitz-shop-icon"), Ui::Text(UiText::BlitzShop, "blitz-shop-text")}),
            OtherRival(progress),
        });
    }

    ElementRef Head(PlayerProgress& progress) {
        const int strongest = Blitz::StrongestSquadPower(GameData::Roster(), progress);
        // The points are those of the win to come, so the streak goes in one higher: at a streak
        // of 4 the fifth win is priced. The chosen squad's power is passed along with that of the
        // strongest squad, so changing the team can change the figure.
        const int nextWin = Blitz::PointsFor(SaturatingAdd(progress.BlitzStreak, 1), power, strongest);
        const std::string readyCount = std::to_string(ready.size()) + "/" + std::to_string(GameData::Owned().size());
        return Ui::El("blitz-head",
                      {
                          Ui::Row("blitz-board",
                                  {
                                      Stat(UiText::BlitzStreakLabel, std::to_string(progress.BlitzStreak)),
                                      Stat(UiText::BlitzReadyLabel, readyCount),
                                      Ui::Btn("i", "challenge-info blitz-info", [this] { Toggle(intro); }),
                                  }),
                          Ui::Text(UiText::BlitzNextWin(nextWin), "blitz-win"),
                          Ui::Text(UiText::BlitzNextWinLabel, "blitz-win-name"),
                      });
    }

    // Steps through the offers in a circle. With 3 offers and pick 2 the label says 3 of 3, and a
    // press leads to (2 + 1) % 3 = 0, the first one. With a single offer there is nothing to
    // switch to and no button.
    ElementRef OtherRival(const PlayerProgress& progress) {
        const int offers = static_cast<int>(progress.BlitzOffers.size());
        if (offers <= 1)
            return nullptr;
        return Ui::Btn(UiText::OtherRival(pick + 1, offers), "btn blitz-other", [this, offers] {
            pick = (pick + 1) % offers;
            Refresh();
        });
    }

    void FillFoot(const PlayerProgress& progress) {
        // Reads the team when pressed, not when the button is made. The squad is saved first, so
        // that LastTeam can offer it again on the next visit.
        const Ui::Action fight = [this] {
            LastSquads::SaveTeam(LastSquads::Blitz, team);
            app.StartBlitzBattle(team);
        };
        // A fight needs both a rival and a team. The caption changes to resting only when there is
        // a rival but nobody is ready; without a rival the button keeps its usual caption and is
        // disabled. Changing the team asks for somebody ready, even if the last team is empty.
        const ButtonRef battle = Ui::EnabledIf(rival && !team.empty(),
                                               Ui::Btn(ready.empty() && rival ? UiText::Resting : UiText::BlitzBattle,
                                                       "btn btn-primary blitz-battle", fight));
        const ButtonRef change =
            Ui::EnabledIf(rival && !ready.empty(),
                          Ui::Btn(UiText::ChangeTeam, "btn blitz-change", [&app = app] { app.ShowBlitzTeamSelect(); }));
        foot->Refill({
            Ui::El("blitz-side", {Ui::Text(UiText::YourSquad, "blitz-side-name"),
                                  Ui::Text(UiText::Number(power), "blitz-power"), change}),
            Ui::El("grow blitz-middle", {WeekBar(progress), battle}),
            Ui::El("blitz-side blitz-side-rival",
                   {
                       Ui::Text(UiText::RivalSquad, "blitz-side-name"),
                       Ui::Text(rival ? UiText::Number(Blitz::Power(GameData::Roster(), *rival)) : "-",
                                "blitz-power blitz-power-rival"),
                       Ui::Text(rival ? UiText::BlitzRivalLevel(rival->Level) : "", "blitz-rival-line"),
                   }),
        });
    }

    ElementRef WeekBar(const PlayerProgress& progress) {
        const BlitzMilestone* next = NextMilestone(progress);
        // The share of the way from zero to the next milestone: 150 points towards 600 fill a
        // quarter. It is capped at 1, and with no milestone left the bar is full and its goal is
        // passed as 0.
        const float share =
            next ? std::min(1.0f, static_cast<float>(progress.BlitzWeekPoints) / static_cast<float>(next->Points)) : 1;
        // The claim button exists only while at least one milestone waits.
        const ElementRef claim =
            progress.BlitzMilestonesWaiting() >= 1
                ? Ui::Btn(UiText::Claim, "btn btn-primary btn-small blitz-claim", [this] { Claim(); })
                : nullptr;
        return Ui::Row("blitz-bar",
                       {
                           Ui::Text(UiText::BlitzWeekLabel, "blitz-bar-name"),
                           Ui::El("grow blitz-bar-track",
                                  {Ui::Fill(share, "blitz-bar-fill"),
                                   Ui::Text(UiText::BlitzWeekBar(progress.BlitzWeekPoints, next ? next->Points : 0),
                                            "blitz-bar-value")}),
                           claim,
                       });
    }

    void Claim() {
        if (!GameData::ClaimBlitzMilestones())
            return;
        Sound::Play("claim");
        Refresh();
    }

    // A refused purchase changes nothing and makes no sound. The id belongs to the pressed button,
    // which Refresh replaces, so it is used before that call and not after.
    void Buy(const std::string& offerId) {
        if (!GameData::BuyBlitz(offerId))
            return;
        Sound::Play("buy");
        Refresh();
        shopLayer->SetDisplayed(true);
    }

    GameApp& app;
    ElementRef root;
    LabelRef points = Ui::Text("", "wallet-value");
    ElementRef stage = Ui::El("grow blitz-stage");
    ElementRef foot = Ui::Row("blitz-foot");
    ElementRef shop = Ui::El("daily-list");
    ElementRef milestones = Ui::El("blitz-milestones");
    ElementRef shopLayer = Ui::El("overlay");
    ElementRef intro = Ui::El("overlay");
    // What the last Refresh worked out. The buttons and the fill methods read these fields, so
    // they must be set before anything is drawn.
    Lineup ready;
    Lineup team;
    std::optional<BlitzRival> rival;
    int power = 0;
};

} // namespace

int Pick() {
    return pick;
}

// With everybody resting, the answer is an empty team and the saved squad is not looked up.
Lineup LastTeam() {
    const Lineup ready = Ready();
    return ready.empty() ? Lineup() : LastSquads::LoadTeam(LastSquads::Blitz, ready);
}

// Also corrects the shared pick: if it is 5 and only 3 offers remain, it becomes 2. An empty team
// is passed as one fighter with a power of at least 1, so that a rival can be shown while
// everybody rests. The streak is raised by one because the rival belongs to the next win.
std::optional<BlitzRival> Preview(const Lineup& team) {
    PlayerProgress& progress = GameData::Progress();
    const int offers = static_cast<int>(progress.BlitzOffers.size());
    if (offers == 0)
        return std::nullopt;
    pick = std::clamp(pick, 0, offers - 1);
    const int squadPower = Blitz::SquadPower(GameData::Roster(), progress, IdsOf(team));
    return Blitz::Against(GameData::Roster(), progress.BlitzOffers[pick], std::max(1, static_cast<int>(team.size())),
                          std::max(1, squadPower), SaturatingAdd(progress.BlitzStreak, 1));
}

// Goes through Preview, so it can move the pick too. Without offers the power is 0.
int RivalPower(const Lineup& team) {
    const std::optional<BlitzRival> rival = Preview(team);
    return rival ? Blitz::Power(GameData::Roster(), *rival) : 0;
}

ElementRef Build(GameApp& app, bool openShop) {
    const ElementRef root = Ui::El("screen blitz");
    root->Own<BlitzPage>(root, app, openShop);
    return root;
}

} // namespace Quenvarrith::BlitzScreen
