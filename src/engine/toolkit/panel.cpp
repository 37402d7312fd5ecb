#include "engine/toolkit/panel.h"

#include "engine/core/frame_loop.h"
#include "engine/gfx/gpu.h"
#include "engine/platform/screen.h"
#include "engine/toolkit/detail/element_state.h"
#include "engine/toolkit/detail/orphans.h"
#include "engine/toolkit/detail/panel_state.h"
#include "engine/toolkit/detail/scheduler.h"
#include "engine/toolkit/detail/style_pass.h"
#include "engine/toolkit/detail/tree_drawing.h"

namespace Quenvarrith {
namespace {

/// Geometry handlers that keep changing the layout go on in the next frame.
constexpr int MaxLayoutRounds = 8;

ElementState* PickIn(ElementState& element, Vec2 parentPoint) {
    if (!element.DisplayedInTree)
        return nullptr;
    const Vec2 point = element.ToParent().Inverse().Apply(parentPoint);
    const bool inside = Rect{0, 0, element.Bounds.Width, element.Bounds.Height}.Contains(point);
    if (!inside && element.ClipsChildren())
        return nullptr;
    for (auto child = element.Children.rbegin(); child != element.Children.rend(); ++child)
        if (ElementState* hit = PickIn((*child)->Internals(), point))
            return hit;
    return inside && element.Pickable && element.Style->Visible && element.Style->PointerEvents ? &element : nullptr;
}

void SettleLayout(Panel& panel) {
    PanelState& state = panel.Internals();
    panel.Layout();
    for (int round = 0; round < MaxLayoutRounds && !state.Moved.empty(); ++round) {
        for (const ElementRef& element : std::exchange(state.Moved, {}))
            if (element && element->IsAttached())
                element->Send(EventType::Geometry);
        panel.Layout();
    }
}

void Update(Panel& panel) {
    PanelState& state = panel.Internals();
    for (const ElementRef& element : std::exchange(state.Animating, {}))
        if (element)
            element->Internals().Request(&ElementState::NeedsValues);
    // Styled before the timers run, so that a class which a timer removes has been seen and can be moved from.
    UpdateStyles(state);
    Scheduler::RunDue(panel);
    SettleLayout(panel);
    if (state.NeedsDrawing) {
        state.Input.RefreshHover();
        SettleLayout(panel);
        FrameLoop::RequestDraw();
    }
    FrameLoop::WakeIn(panel.IsAnimating() || !state.Moved.empty() ? 0 : Scheduler::SecondsUntilDue(panel));
}

void DrawToWindow(Panel& panel) {
    PanelState& state = panel.Internals();
    const Screen::Metrics& screen = Screen::Current();
    Gpu::BindWindow(screen.Width, screen.Height);
    if (state.ClearColor)
        Gpu::Clear(*state.ClearColor);
    if (!state.WindowCanvas)
        state.WindowCanvas = std::make_shared<Canvas>();
    state.WindowCanvas->Begin(screen.Width, screen.Height, panel.PixelsPerUnit());
    panel.Draw(*state.WindowCanvas);
    state.WindowCanvas->End();
}

} // namespace

Panel::Panel(StyleSheet sheet, float referenceHeight)
    : state(std::make_unique<PanelState>(*this, std::move(sheet), referenceHeight)) {
    state->Root->SetPickable(false);
    state->Root->Internals().Request(&ElementState::NeedsMatch);
    SetHost(state->Root->Internals(), this);

    auto& subscriptions = state->Subscriptions;
    subscriptions.push_back(Input::Received().Connect([this](const InputEvent& event) {
        Layout(); // An earlier event of this frame may have changed the tree.
        std::visit([this](const auto& input) { state->Input.Handle(input); }, event);
    }));
    subscriptions.push_back(FrameLoop::On(FrameLoop::Phase::Interface, [this] { Update(*this); }));
    subscriptions.push_back(FrameLoop::On(FrameLoop::Phase::DrawInterface, [this] { DrawToWindow(*this); }));
}

Panel::~Panel() {
    SetHost(state->Root->Internals(), nullptr);
    Orphans::Add(std::move(state->Root));
    Orphans::Sweep();
}

ElementRef Panel::Root() const {
    return state->Root.get();
}

const StyleSheet& Panel::Sheet() const {
    return state->Sheet;
}

void Panel::SetClearColor(std::optional<Color> color) {
    state->NeedsDrawing |= std::exchange(state->ClearColor, color) != color;
}

void Panel::SetReferenceHeight(float height) {
    state->ReferenceHeight = height;
}

Vec2 Panel::Size() const {
    return Screen::Size() / PixelsPerUnit();
}

float Panel::PixelsPerUnit() const {
    return std::max(Screen::Size().y, 1.0f) / state->ReferenceHeight;
}

ElementRef Panel::Pick(Vec2 point) const {
    ElementState* hit = PickIn(state->Root->Internals(), point);
    return hit ? &hit->Self : nullptr;
}

ElementRef Panel::Focused() const {
    return state->Input.Focused();
}

void Panel::Layout() {
    state->NeedsDrawing |= std::exchange(state->ScreenSize, Screen::Size()) != Screen::Size();
    UpdateStyles(*state);
    ElementState& root = state->Root->Internals();
    if (root.Box.NeedsLayout() || root.Bounds.Size() != Size()) {
        root.Box.LayOut(Size());
        ReadLayout(*state);
    }
}

bool Panel::NeedsDrawing() const {
    return state->NeedsDrawing;
}

bool Panel::IsAnimating() const {
    return !state->Animating.empty();
}

void Panel::Draw(Canvas& canvas) {
    Layout();
    state->NeedsDrawing = false;
    DrawTree(state->Root->Internals(), canvas);
}

} // namespace Quenvarrith
