/*
 * Lays out the bar over the battle: the menu, auto and speed buttons, the count of enemies with
 * the clock, and the turn order. The auto button only flips a flag and its look, through
 * SetAuto(), which the HUD also calls to switch it off for a new fight. The speed button writes to
 * the settings, which the pause card reads when it closes.
 */
#include "view/battle/hud/top_bar.h"

#include "engine/core/time.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/settings.h"

#include <fmt/core.h>

namespace Quenvarrith {
namespace {

/// Taps fall through it, but not through what it holds.
ElementRef Frame(std::string_view classes, ElementList children) {
    const ElementRef frame = Ui::El(classes, children);
    // The frames cover more of the field than their buttons do, and would otherwise take taps
    // meant for what lies beneath.
    frame->SetPickable(false);
    return frame;
}

} // namespace

BattleTopBar::BattleTopBar(std::function<void()> onMenu) : enemiesLeft(Ui::Text("", "battle-count")) {
    const auto toggleAuto = [this] { SetAuto(!autoOn); };
    autoButton = Ui::Btn("battle-corner battle-auto", toggleAuto, {Make<Glyph>(Glyph::Shape::Forward)});
    autoButton->SetName("tut-auto");
    speedButton =
        Ui::Btn(UiText::Speed(Settings::BattleSpeed()), "battle-corner battle-speed", [this] { NextSpeed(); });

    const ElementRef corners =
        Frame("battle-corner-column",
              {
                  Ui::Btn("battle-corner battle-menu", std::move(onMenu), {Make<Glyph>(Glyph::Shape::Menu)}),
                  Frame("battle-corner-labeled", {autoButton, Ui::Text(UiText::AutoLabel, "battle-corner-label")}),
                  speedButton,
              });
    const ElementRef info =
        Ui::Decoration("battle-info", {
                                          Ui::Text(UiText::EnemiesRemaining, "battle-info-label"),
                                          enemiesLeft,
                                          Ui::Text(UiText::TimeLabel, "battle-info-label battle-info-gap"),
                                          Clock.Root(),
                                      });
    bar = Frame("battle-top", {corners, info, Order.Root()});
}

void BattleTopBar::SetAuto(bool on) {
    // Flag and class change together, so the next press starts from what the button shows.
    autoOn = on;
    autoButton->SetClass("battle-auto-on", on);
}

void BattleTopBar::ShowEnemiesLeft(int left, int total) {
    enemiesLeft->SetText(fmt::format("{}/{}", left, total));
}

void BattleTopBar::NextSpeed() {
    // Wraps round to 1 after the maximum: if that were 2, speed 1 would give 1 % 2 + 1 = 2, and
    // speed 2 would give 2 % 2 + 1 = 1.
    const int speed = Settings::BattleSpeed() % Settings::MaxBattleSpeed + 1;
    Settings::SetBattleSpeed(speed);
    speedButton->SetText(UiText::Speed(speed));
    // A press that was under way when the battle was paused must not set it going again.
    if (Time::Scale() > 0)
        Time::SetScale(static_cast<float>(speed));
}

} // namespace Quenvarrith
