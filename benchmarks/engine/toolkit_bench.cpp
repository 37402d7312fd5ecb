// A page of 1,500 elements under a sheet of 1,500 rules.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/gfx/canvas.h"
#include "engine/toolkit/label.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/scroll_view.h"
#include "support/engine/test_window.h"

namespace Quenvarrith {
namespace {

constexpr int Cards = 250; // Of six elements each.
constexpr int Kinds = 250; // Of six rules each. Every card is of its own kind, so that few styles are shared.
constexpr double FrameSeconds = 1.0 / 60;

StyleSheet LargeSheet() {
    std::string text = R"(
        :root { --edge: #40d1ff; } .scroll-content { flex-direction: row; flex-wrap: wrap; gap: 8px; padding: 8px; }
        .card { width: 150px; height: 130px; padding: 6px; gap: 4px; border: 2px solid var(--edge); border-radius: 8px;
                background: linear-gradient(#22346e, #111a3a); box-shadow: 0 2px 6px #0008; }
        .face { flex: 1; border-radius: 50%; } .bar { height: 8px; background-color: #0008; })";
    for (int kind = 0; kind < Kinds; ++kind)
        text += fmt::format(R"(
            .kind-{0} {{ margin-top: {1}px; }} .kind-{0}:hover {{ scale: 1.05; }} .compact .kind-{0} {{ width: 90px; }}
            .kind-{0} .name {{ font-size: 1{1}px; }} .face-{0} {{ background-color: #4{1}8; }}
            .kind-{0} > .bar .fill-{0} {{ height: 100%; background-color: var(--edge); }})",
                            kind, kind % 5);
    return StyleSheet::Parse(text);
}

ElementRef LargePage() {
    const ScrollViewRef list = Make<ScrollView>();
    for (int card = 0; card < Cards; ++card) {
        const std::string kind = std::to_string(card % Kinds);
        const ElementRef fill = Make("fill-" + kind);
        fill->Style().Width(Percent(static_cast<float>(card % 100)));
        list->Add(Make("card kind-" + kind, {Make("face face-" + kind), Make<Label>("Fighter " + kind, "name"),
                                             Make<Label>("Power 12,345", "power"), Make("bar", {fill})}));
    }
    return list;
}

/// Each time on a new panel, which has no styles worked out yet.
void BuildStyleAndLayOut(benchmark::State& state) {
    const StyleSheet sheet = LargeSheet();
    std::optional<Panel> panel;
    for (auto _ : state) {
        state.PauseTiming();
        panel.emplace(sheet);
        state.ResumeTiming();
        panel->Root()->Add(LargePage());
        FrameLoop::Step(FrameSeconds);
    }
    state.counters["elements"] = LiveElementCount();
}
BENCHMARK(BuildStyleAndLayOut)->Unit(benchmark::kMillisecond);

/// Everything up to the canvas's `End`, which is the driver's part. With the argument 1 the label also changes its
/// size in every frame, so that the page is laid out again.
void FrameWithOneChangedLabel(benchmark::State& state) {
    Testing::OpenTestWindow();
    Panel panel(LargeSheet());
    const LabelRef label = panel.Root()->Add(LargePage())->Find("power")->As<Label>();
    Canvas canvas;
    const bool resizes = state.range(0) != 0;
    if (resizes)
        label->Style().Set("align-self", "start");
    int power = 0;
    const auto frame = [&] {
        ++power;
        label->SetText((power % 2 ? "Power " : "Might ") + std::to_string(power));
        FrameLoop::Step(FrameSeconds);
        canvas.Begin(1280, 720, 1);
        panel.Draw(canvas);
    };
    const auto finish = [&] {
        canvas.End();
        Gpu::Screenshot(1, 1); // Waits for the driver, whose work would otherwise run into the timed part.
    };
    frame(); // The first one builds the page, the shaders and the glyphs.
    finish();
    for (auto _ : state) {
        frame();
        state.PauseTiming();
        const long before = Gpu::DrawCalls();
        finish();
        state.counters["draw calls"] = static_cast<double>(Gpu::DrawCalls() - before);
        state.ResumeTiming();
    }
}
BENCHMARK(FrameWithOneChangedLabel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
} // namespace Quenvarrith
