/*
 * Builds the page where summon stones are spent, either on one summon or on as many at once as the
 * stones held allow. The page's root element owns the object behind it, and that object derives
 * the balance, the second button's price and both buttons' state from the saved progress each time
 * it refreshes. A single summon puts up an overlay first and hands it the answer when it comes. A
 * summon-all marks itself as waiting, which keeps both buttons off, and opens a window of results
 * after a successful answer.
 */
#include "ui/pages/summon/summon_screen.h"

#include "engine/core/time.h"
#include "ui/kit/overlays/summon_open.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/summon/summon_all_window.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/sound.h"

#include <cmath>

namespace Quenvarrith::SummonScreen {
namespace {

constexpr int FloatStepMs = 16;

ElementRef InfoPanel() {
    const ElementRef panel = Ui::El("panel summon-info", {Ui::Text("VELKOR SUMMON", "t-eyebrow"),
                                                          Ui::Text(UiText::SummonIntro, "t-body summon-line")});
    for (std::string& odds : UiText::SummonOdds())
        panel->Add(Ui::Text(std::move(odds), "t-body summon-odds"));
    panel->Add(Ui::Text(UiText::WhereToEarnStones(), "t-muted summon-line"));
    return panel;
}

ElementRef Stage() {
    const ElementRef ring = Ui::El("summon-ring");
    const ElementRef crystal = Ui::Icon("stones", "summon-crystal");
    const ElementRef stage = Ui::Decoration("summon-stage", {ring, crystal});
    stage->Every(FloatStepMs, [ring, crystal] {
        // The sine runs from -1 to 1, so the crystal moves 8 either way, the ring scales between
        // 0.96 and 1.04, and its opacity goes from 0.5 to 1. Reading the clock instead of counting
        // steps keeps the pace even when a tick comes late.
        const auto swing = static_cast<float>(std::sin(1.6 * Time::Real()));
        crystal->Style().Translate(0, 8 * swing);
        ring->Style().Scale(1 + 0.04f * swing, 1 + 0.04f * swing).Opacity(0.75f + 0.25f * swing);
    });
    return stage;
}

class SummonPage {
public:
    SummonPage(ElementRef root, GameApp& app) : root(root) {
        Ui::Shine(summon);
        late->SetDisplayed(false);
        Refresh();
        root->Add({
            Ui::El("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text("SUMMON", "t-h1"),
                               Ui::El("wallet", {Ui::WalletItem("stones", stones)})}),
            Ui::Row("grow summon-body",
                    {InfoPanel(), Ui::El("grow summon-main", {Stage(), Ui::Glowing(summon), summonAll, late})}),
        });
    }

private:
    void Refresh() {
        const int held = GameData::Progress().SummonStones;
        // Integer division drops the remainder: stones just short of two summons allow one. Zero
        // turns both buttons off.
        const int affordable = std::min(Summons::MostAtOnce, held / Summons::Cost);
        stones->SetText(UiText::Number(held));
        summonAll->SetText(UiText::SummonAllCost(affordable));
        summon->SetEnabled(affordable > 0 && !waiting);
        summonAll->SetEnabled(affordable > 0 && !waiting);
    }

    void SummonOnce() {
        summon->SetEnabled(false);
        SummonOpen::Arrived arrived;
        // Build has to run before the callback below is made, because the callback copies
        // `arrived`.
        const ElementRef reveal = root->Add(SummonOpen::Build([this] { Refresh(); }, arrived));
        GameData::Summon(root->Guard([this, reveal, arrived](const std::optional<SummonResult>& result) {
            if (reveal && reveal->IsAttached())
                arrived(result);
            else // The player gave up waiting.
                Refresh();
        }));
    }

    void SummonAll() {
        // Set before Refresh, which reads it to turn both buttons off.
        waiting = true;
        Refresh();
        const Task patience = root->After(ServerLink::PatienceMs, [this] { late->SetDisplayed(waiting); });
        GameData::SummonAll(root->Guard([this, patience](const std::optional<std::vector<SummonResult>>& results) {
            waiting = false;
            // A timer left running could show the late note too early during a following
            // summon-all.
            patience.Cancel();
            late->SetDisplayed(false);
            // Runs before the checks below, so that a failed or empty answer also gives the
            // buttons back.
            Refresh();
            if (!results || results->empty() || !root->IsAttached())
                return;
            Sound::Play("summon");
            // Not the fall in the wallet, which the same reply may have changed for other reasons.
            Ui::Enter(root->Add(SummonAllWindow(*results, Summons::Cost * static_cast<int>(results->size()))), "fade");
        }));
    }

    ElementRef root;
    LabelRef stones = Ui::Text("", "wallet-value");
    ButtonRef summon =
        Ui::Named(Ui::Btn(UiText::SummonCost(), "btn btn-primary btn-big", [this] { SummonOnce(); }), "tut-summon-go");
    ButtonRef summonAll = Ui::Btn(UiText::SummonAllCost(0), "btn btn-big summon-all", [this] { SummonAll(); });
    /// Said when a summon-all has waited long for its answer.
    LabelRef late = Ui::Text(UiText::SummonAllLate, "t-muted summon-late");
    /// For the answer to a summon-all.
    bool waiting = false;
};

} // namespace

ElementRef Build(GameApp& app) {
    const ElementRef root = Ui::El("screen summon-screen");
    root->Own<SummonPage>(root, app);
    return root;
}

} // namespace Quenvarrith::SummonScreen
