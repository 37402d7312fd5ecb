/*
 * Gives elements entrance, counting, glow and shine effects, and makes two alpha ramps as
 * textures. Entrances and shines add a class and take it off again after a delay, so the visible
 * change is left to the style rules. Counting redraws a label from a repeating task, and the glow
 * is painted stroke by stroke.
 */
#include "ui/kit/animations.h"

#include "battle/support/lists.h"
#include "battle/support/numeric.h"
#include "engine/core/time.h"
#include "engine/toolkit/paint_context.h"
#include "ui/kit/elements.h"

namespace Quenvarrith::Ui {
namespace {

/// Long enough for the "before" state to be styled once.
constexpr int SettleMs = 30;

constexpr std::array<std::string_view, 15> Staggered = {
    "btn-big",    "home-mode",  "home-side-button", "home-daily", "challenge-card", "card",
    "mission",    "node",       "hero-ability",     "hero-gear",  "stat",           "chip",
    "story-card", "squad-spot", "squad-pick"};
constexpr int FirstPopMs = 60;
constexpr int PopStepMs = 28;
constexpr int LastPopStep = 14;

constexpr int CountStepMs = 16;
constexpr int FirstShineMs = 900;
constexpr int ShineMs = 150;

struct GlowStroke {
    float Width, Alpha;
};
// The strokes share one outline and run from wide and faint to narrow and stronger, so their
// alphas add up towards the middle of the line.
constexpr std::array<GlowStroke, 4> GlowStrokes = {{{28, 0.06f}, {20, 0.08f}, {12, 0.12f}, {5, 0.2f}}};
// Half of the widest stroke, 28 / 2, so the glow just reaches the edge of the element without
// crossing it.
constexpr float GlowInset = 14;

constexpr int RampWidth = 64;
/// The share of "Fade" that is opaque.
constexpr float FadeCore = 0.35f;

bool IsStaggered(const Element& element) {
    return AnyOf(Staggered, [&](std::string_view name) { return element.HasClass(name); });
}

void PaintGlow(PaintContext& paint) {
    const float right = paint.Width - GlowInset, bottom = paint.Height - GlowInset;
    paint.Join = LineJoin::Round;
    paint.Polygon({{GlowInset, GlowInset}, {right, GlowInset}, {right, bottom}, {GlowInset, bottom}});
    for (const GlowStroke& stroke : GlowStrokes) {
        paint.LineWidth = stroke.Width;
        paint.StrokeColor = paint.Style.TextColor.WithAlpha(stroke.Alpha);
        paint.Stroke();
    }
}

/// A row of white pixels whose alpha is a function of the way across, from 0 to 1.
TexturePtr Ramp(float (*alpha)(float)) {
    Image image(RampWidth, 1);
    // Dividing by the width less one makes the last pixel, 63, reach exactly 1.
    for (int x = 0; x < RampWidth; ++x)
        image.SetPixel(x, 0, Colors::White.WithAlpha(alpha(static_cast<float>(x) / (RampWidth - 1))));
    return Texture::FromImage(std::move(image), {.Mipmaps = false});
}

} // namespace

// A missing element is skipped. The class goes on at once, even when the delay is long, so the
// element waits in its "before" state.
void Enter(ElementRef element, std::string before, int delayMs) {
    if (!element)
        return;
    element->AddClass(before);
    element->After(delayMs + SettleMs, [element, before = std::move(before)] { element->RemoveClass(before); });
}

void EnterScreen(ElementRef page) {
    Enter(page, "enter");
    int order = 0;
    // The delay stops growing at the fifteenth element, so a long page does not keep its last ones
    // waiting: 60 + 14 * 28 = 452 ms, plus the settling time.
    for (const ElementRef& element : page->FindAll(IsStaggered))
        Enter(element, "pop", FirstPopMs + std::min(order++, LastPopStep) * PopStepMs);
}

void CountUp(LabelRef label, int value, std::function<std::string(int)> text, ElementRef fill, float share,
             int durationMs) {
    if (!label)
        return;
    const auto draw = [=](float progress) {
        // Starts fast and slows towards the end: halfway through the time, 0.75 of the value is
        // reached, so 200 shows as 150. A bar with a share of 0.8 is then 60% wide.
        const double eased = 1 - (1 - progress) * (1 - progress);
        label->SetText(text(RoundToInt(eased * value)));
        if (fill)
            fill->Style().Width(Percent(static_cast<float>(eased) * Clamp01(share) * 100));
    };
    // Shows the starting state now, not only at the first tick.
    draw(0);
    Task& task = label->Own<Task>();
    task = label->Every(CountStepMs, [&task, draw, durationMs, start = std::optional<double>()]() mutable {
        // The clock starts at the first tick and not at the call, so a wait before it costs no
        // progress.
        start = start.value_or(Time::Real());
        // The lower bound of 1 keeps a duration of 0 from dividing by zero.
        const float progress = Clamp01(static_cast<float>((Time::Real() - *start) * 1000 / std::max(durationMs, 1)));
        draw(progress);
        if (progress >= 1)
            task.Pause();
    });
}

ElementRef Glowing(ElementRef button) {
    const ElementRef halo = Decoration("glow-halo");
    halo->OnPaint([button](PaintContext& paint) {
        // Asked at each painting, so a button that is disabled later loses its glow when the halo
        // is next painted.
        if (button && button->IsEnabled())
            PaintGlow(paint);
    });
    return El("glow-wrap", {halo, button});
}

void Shine(ElementRef button, int periodMs) {
    const ElementRef shine = button->Add(Decoration("shine"));
    shine->Every(periodMs, FirstShineMs, [shine] {
        if (!shine->IsEnabled())
            return;
        shine->AddClass("shine-on");
        // The class has to come off again, or the next round would have nothing to add.
        shine->After(ShineMs, [shine] { shine->RemoveClass("shine-on"); });
    });
}

ElementRef GlowDot(std::string_view classes) {
    return AddClasses(
        Decoration("glow-dot", {El("glow-dot-halo"), El("glow-dot-glow"), El("glow-dot-core"), El("glow-dot-shine")}),
        classes);
}

TexturePtr Fade() {
    // The ramp is made on the first call and shared afterwards. The term 2 * across - 1 measures
    // the distance from the middle, 0 there and 1 at both ends, which makes the fade symmetrical.
    static const TexturePtr fade =
        Ramp([](float across) { return 1 - SmoothStep(InverseLerp(FadeCore, 1, std::abs(2 * across - 1))); });
    return fade;
}

TexturePtr Edge() {
    static const TexturePtr edge = Ramp(SmoothStep);
    return edge;
}

} // namespace Quenvarrith::Ui
