/*
 * Runs one battle on the screen. The stage and the HUD last as long as the view, while each Begin
 * puts a new fight on them. The frame callback fits the camera before it updates the fight, so the
 * fight works with this frame's field of view.
 */
#include "view/battle/battle_view.h"

#include "engine/core/frame_loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/toolkit/panel.h"
#include "ui/kit/test_tap.h"
#include "ui/shell/services/game_data.h"
#include "view/battle/fight.h"

namespace Quenvarrith {

BattleView::BattleView(const ElementRef& root, BattleSetup given)
    : setup(std::move(given)), stage(std::make_unique<BattleStage>(setup.RenderScale)) {
    const std::function<void()> playAgain = [this] { Begin(); };
    hud = std::make_unique<BattleHud>(setup.Replayable ? playAgain : nullptr, setup.OnExit);
    root->Add(hud->Root);
    // The plates are placed within the layers, which must know where they lie by the first frame.
    if (Panel* panel = root->GetPanel())
        panel->Layout();
    Ui::TestTap(hud->Root);
    updating = FrameLoop::On(FrameLoop::Phase::LateUpdate, [this] {
        stage->FitToScreen();
        fight->Update();
    });
    Begin();
}

BattleView::~BattleView() {
    Close();
    // The fight was given references to the stage, so it must go first. Unused resources are
    // unloaded last, once both are gone.
    fight.reset();
    stage.reset();
    Resources::UnloadUnused();
}

void BattleView::Begin() {
    // The old fight is destroyed before the new one is built, so two fights never share the stage
    // and the HUD.
    fight.reset();
    hud->Reset();
    fight = std::make_unique<Fight>(setup, GameData::Progress().BattleSeed, *stage, *hud);
    fight->Start();
}

std::vector<int> BattleView::Moves() const {
    return fight->Engine().Choices();
}

void BattleView::Pause() {
    hud->Pause();
}

void BattleView::Close() {
    // The subscription also marks the view as open, so the destructor may call this again after an
    // earlier Close.
    if (!updating)
        return;
    updating.Reset();
    // The fight is stopped but kept alive, since this call may come from inside one of its
    // callbacks.
    fight->Stop();
    stage->View().SetActive(false);
    if (hud->Root)
        hud->Root->Remove();
    Time::SetScale(1);
}

} // namespace Quenvarrith
