/*
 * Covers the screen at start and moves a bar by time, not by measured work. To raises the target,
 * and Tick brings the shown value towards it under a cap that grows with the seconds since the
 * splash opened. Finish sets the target to 1 and leaves a callback, which Tick runs once the bar
 * is full. Tick pauses itself at the target, and To wakes it again.
 */
#include "ui/kit/overlays/splash.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/gfx/texture.h"
#include "engine/platform/device.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/launch_options.h"

#include <cmath>
#include <utility>

namespace Quenvarrith {
namespace {

constexpr float NativeSeconds = 1.6f;
// A web page has shown a bar of its own during the download, so this one only finishes it.
constexpr float WebSeconds = 0.6f;
constexpr float WebStart = 0.9f;
constexpr float FastestPerSecond = 1.5f;
constexpr float HeldAt = 0.63f;
constexpr float Full = 0.999f;
constexpr int FadeMs = 400;

bool IsWeb() {
    return Device::Current().Platform == Platform::Web;
}

std::string ChooseLine() {
    const int count = static_cast<int>(std::size(UiText::SplashLines));
    // The launch option can hold any number, so the index is clamped into the list.
    const int index = LaunchOptions::Int("splashLine").value_or(Random::Below(count));
    return std::string(UiText::SplashLines[std::clamp(index, 0, count - 1)]);
}

} // namespace

// `shown` and `target` copy `start`, which works because `start` is declared before them in the
// class.
Splash::Splash()
    : Element("splash"), fill(Ui::El("splash-fill")), percent(Ui::Text("", "splash-percent")),
      start(IsWeb() ? WebStart : 0), seconds(IsWeb() ? WebSeconds : NativeSeconds), opened(Time::Real()), shown(start),
      target(start) {
    Style().Picture(Texture::Load("Art/Splash"));
    const ElementRef logo = Ui::El("splash-logo");
    logo->Style().Picture(Texture::Load("Art/UI/logo"));
    Add({
        Ui::El("splash-middle", {logo}),
        Ui::El("splash-bottom",
               {
                   Ui::Text(ChooseLine(), "splash-line"),
                   Ui::Row("splash-row", {Ui::El("splash-track", {fill}), Ui::El("splash-ring", {percent})}),
               }),
    });
    Draw();
    ticking = Every(0, [this] { Tick(); });
}

void Splash::To(float point) {
    target = std::max(target, point);
    // Tick may have paused at the old target, and without this the bar would stay there.
    ticking.Resume();
}

void Splash::Finish(std::function<void()> then) {
    done = std::move(then);
    To(1);
}

void Splash::FadeOut() {
    for (const ElementRef& part : FindAll([](const Element&) { return true; }))
        part->SetPickable(false);
    AddClass("splash-gone");
    After(FadeMs, [this] { Remove(); });
}

void Splash::Ask(const ElementRef& panel) {
    StopAsking();
    AddClass("splash-asking");
    question = Add(panel);
}

void Splash::StopAsking() {
    RemoveClass("splash-asking");
    // The field is emptied before the panel is removed, so a second call finds nothing to remove.
    if (const ElementRef answered = std::exchange(question, nullptr))
        answered->Remove();
}

void Splash::Tick() {
    // Natively the cap is 0.5 after 0.8 of the 1.6 seconds. On the web it runs from 0.9 and is
    // 0.95 after 0.3 of the 0.6 seconds.
    float cap = Lerp(start, 1.0f, static_cast<float>(Time::Real() - opened) / seconds);
    if (LaunchOptions::Has("holdSplash"))
        cap = std::min(cap, HeldAt);
    shown = std::min(MoveTowards(shown, target, FastestPerSecond * Time::RealDelta()), cap);
    Draw();
    // A bar held back by the cap is still under its target, so it goes on ticking.
    if (shown >= target)
        ticking.Pause();
    // `done` is emptied before it is called, so later ticks cannot run it again. Full lies just
    // under 1 to allow for rounding.
    if (done && shown >= Full)
        std::exchange(done, nullptr)();
}

void Splash::Draw() {
    fill->Style().Width(Percent(shown * 100));
    percent->SetText(std::to_string(std::lrint(shown * 100)) + "%");
}

} // namespace Quenvarrith
