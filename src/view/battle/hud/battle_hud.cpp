/*
 * Puts the battle's layers, bar and cards under one root and empties them between fights. The
 * bar's menu button leads to Pause(), which the open result card blocks.
 */
#include "view/battle/hud/battle_hud.h"

#include "ui/kit/ui.h"

namespace Quenvarrith {
namespace {

constexpr int BannerFadesMs = 900;
constexpr int BannerGoneMs = 1400;

} // namespace

BattleHud::BattleHud(std::function<void()> onPlayAgain, const std::function<void()>& onExit)
    : PlateLayer(Ui::Decoration("layer")), PopupLayer(Ui::Decoration("layer")), Top([this] { Pause(); }),
      Bottom(Ui::Decoration("battle-bottom")), TargetLayer(Ui::Decoration("layer")),
      Result(std::move(onPlayAgain), onExit), Paused(onExit), Root(Ui::Decoration("battle-hud")) {
    Root->Add({PlateLayer, PopupLayer, Top.Root(), Bottom, TargetLayer, Result.Root(), Paused.Root()});
}

void BattleHud::Pause() {
    if (!Result.IsOpen())
        Paused.Open();
}

void BattleHud::Reset() {
    // The elements stay under Root and only their contents go, so the next fight fills the same
    // layers.
    for (const ElementRef& layer : {PlateLayer, PopupLayer, Bottom, TargetLayer})
        layer->Clear();
    Top.Clock.Reset();
    Top.Order.Clear();
    Top.SetAuto(false);
    Result.Close();
}

void BattleHud::ShowBanner(std::string text) const {
    const LabelRef banner = PopupLayer->Add(Ui::Text(std::move(text), "battle-banner"));
    Ui::Enter(banner, "banner-from");
    // Both delays count from now, so the banner has 1400 - 900 = 500 ms in its last class before
    // it is removed.
    banner->After(BannerFadesMs, [banner] { banner->AddClass("banner-gone"); });
    banner->After(BannerGoneMs, Ui::Remover(banner));
}

} // namespace Quenvarrith
