/*
 * Shows the login calendar and the daily objectives on one scrolling page. The root element owns a
 * DailyPage, which lays out the fixed parts once and has Refresh fill in what changes. Claims go
 * to GameData, and their result goes to ShowIf, which plays the sound and refreshes only after a
 * success. A login reward that needs a fighter goes through PickFighter first.
 */
#include "ui/pages/daily/daily_screen.h"

#include "battle/modes/dailies.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/daily/daily_tiles.h"
#include "ui/pages/daily/fighter_pick.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith::DailyScreen {
namespace {

constexpr float ScrollGap = 6;

class DailyPage {
public:
    DailyPage(ElementRef root, GameApp& app) : root(root) {
        list->Add({
            Ui::Row("login-head", {heading, Ui::El("grow"), monthCount}),
            Ui::Text(UiText::LoginMonthNote, "t-muted login-note-month"),
            calendar,
            Ui::Text(UiText::DailyObjectives, "t-eyebrow daily-heading"),
            objectives,
            Ui::Text(UiText::DailyReset(), "t-muted daily-note"),
        });
        root->Add({
            Ui::Row("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text("DAILY", "t-h1"),
                                Ui::ResetCountdown([&app] { app.Redraw(); }), wallet}),
            list,
        });
        // ScrollToWaiting looks for tiles that exist only after this first fill.
        Refresh();
        ScrollToWaiting();
        if (LaunchOptions::Has("loginPick") && GameData::Progress().LoginNeedsFighter(GameClock::Now()))
            AskForFighter([this] { Refresh(); });
    }

private:
    void Refresh() {
        GameData::Tick();
        // Read once, so that calendar and objectives agree on the day even if midnight passes in
        // between.
        const GameTime now = GameClock::Now();
        FillCalendar(now);
        FillObjectives(now);
        Ui::FillWallet(wallet);
    }

    void FillCalendar(GameTime now) {
        const int days = PlayerProgress::DaysInMonth(now);
        heading->SetText(UiText::LoginMonthTitle(now));
        monthCount->SetText(UiText::LoginMonthCount(GameData::Progress().LoginClaimsIn(now), days));
        calendar->Clear();
        // Every tile gets the same action, because a login claim names no day.
        for (int day = 1; day <= days; ++day)
            calendar->Add(DayTile(day, now, [this] { ClaimLogin(); }));
    }

    void FillObjectives(GameTime now) {
        // Refill drops the old tiles and puts the gift first; the objectives are added behind it.
        objectives->Refill({GiftTile(
            now, [this] { ShowIf(GameData::ClaimEnergyGift()); }, [this] { Refresh(); })});
        for (const DailyObjective& objective : Dailies::Objectives) {
            if (!GameData::Progress().DailyShown(objective.Id))
                continue;
            const auto claim = [this, id = objective.Id] { ShowIf(GameData::ClaimDaily(id)); };
            // The name lets the dailyShow option find this tile.
            objectives->Add(Ui::Named(ObjectiveTile(objective, claim), objective.Id));
        }
    }

    void ScrollToWaiting() {
        const std::optional<std::string> asked = LaunchOptions::Value("dailyShow");
        // The first tile found wins: the one asked for, then today's login, then an objective that
        // is ready. If none is found, the page is not scrolled.
        for (const ElementRef& tile : {asked ? objectives->FindNamed(*asked) : nullptr, calendar->Find("login-today"),
                                       objectives->Find("daily-ready")}) {
            if (tile) {
                tile->OnFirstGeometry([this, tile] { Ui::ScrollToTop(list, tile, ScrollGap); });
                return;
            }
        }
    }

    void ClaimLogin() {
        // The claim itself is made by the function that AskForFighter hands over, so the follow-up
        // passes true instead of claiming again.
        if (GameData::Progress().LoginNeedsFighter(GameClock::Now()))
            AskForFighter([this] { ShowIf(true); });
        else
            ShowIf(GameData::ClaimLogin());
    }

    void AskForFighter(Ui::Action claimed) {
        const auto claim = [](const CharacterDefinition& fighter) { return GameData::ClaimLogin(&fighter); };
        root->Add(PickFighter(GameData::Progress().NextLoginReward(GameClock::Now()), claim, std::move(claimed)));
    }

    // A refused claim changes nothing on the page.
    void ShowIf(bool claimed) {
        if (!claimed)
            return;
        Sound::Play("claim");
        Refresh();
    }

    ElementRef root;
    // The constructor's body places these elements, so they are made here, before it runs.
    ElementRef wallet = Ui::Wallet();
    ScrollViewRef list = Ui::List("grow daily-page");
    LabelRef heading = Ui::Text("", "t-eyebrow");
    LabelRef monthCount = Ui::Text("", "t-muted login-count");
    ElementRef calendar = Ui::El("login-grid");
    ElementRef objectives = Ui::El("daily-list");
};

} // namespace

ElementRef Build(GameApp& app) {
    const ElementRef root = Ui::El("screen");
    root->Own<DailyPage>(root, app);
    return root;
}

} // namespace Quenvarrith::DailyScreen
