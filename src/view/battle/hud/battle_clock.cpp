/*
 * Counts a battle's time down and rewrites the label only when the whole second changes.
 */
#include "view/battle/hud/battle_clock.h"

#include "battle/support/numeric.h"
#include "engine/core/time.h"
#include "ui/kit/elements.h"
#include "ui/shell/services/launch_options.h"

#include <fmt/core.h>

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr int LowSeconds = 30;
constexpr int SecondsPerMinute = 60;

} // namespace

BattleClock::BattleClock() : label(Ui::Text("", "battle-clock")) {}

ElementRef BattleClock::Root() const {
    return label;
}

void BattleClock::Reset() {
    timeLeft = static_cast<float>(LaunchOptions::Int("battleTime").value_or(TimeLimit));
    Show();
}

void BattleClock::Tick() {
    if (Time::Scale() == 0)
        return;
    // Real time leaves the battle speed out, and the cap limits what one long frame can cost.
    timeLeft -= std::min(Time::RealDelta(), Time::MaxDelta);
    Show();
}

void BattleClock::Show() {
    // Rounding up shows 00:00 only when time is out: 0.2 seconds left reads 00:01, and 90.5 reads
    // 01:31.
    const int seconds = std::max(0, Truncate(std::ceil(timeLeft)));
    if (seconds == shownSeconds)
        return;
    shownSeconds = seconds;
    label->SetText(fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
    label->SetClass("battle-clock-low", seconds <= LowSeconds);
}

} // namespace Quenvarrith
