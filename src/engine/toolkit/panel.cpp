#include "engine/toolkit/panel.h"

#include "engine/core/frame_loop.h"
#include "engine/core/resources.h"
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
/// Pixels that a clip's smoothed edge may reach past its box.
constexpr float ClipFringe = 2;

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
    }
    FrameLoop::WakeIn(panel.IsAnimating() || !state.Moved.empty() ? 0 : Scheduler::SecondsUntilDue(panel));
}

Rect Scaled(const Rect& rect, float by) {
    return {rect.X * by, rect.Y * by, rect.Width * by, rect.Height * by};
}

/// Where an element and those under it are to be drawn now, in window pixels.
Rect PixelsNow(ElementState& element, float pixelsPerUnit) {
    const Rect& extent = ExtentOf(element);
    Rect area = element.Parent ? element.Parent->ToPanel().Bounds(extent) : extent;
    for (const ElementState* above = element.Parent; above; above = above->Parent)
        if (above->ClipsChildren())
            area = area.Intersection(above->ToPanel().Bounds({0, 0, above->Bounds.Width, above->Bounds.Height}));
    return area.IsEmpty() ? Rect{} : Scaled(area, pixelsPerUnit).Inflated(ClipFringe);
}

/// Where the changed elements were and where they are now.
std::vector<Rect> TakeDamage(Panel& panel) {
    PanelState& state = panel.Internals();
    std::vector<Rect> areas = std::exchange(state.Damaged, {});
    for (const ElementRef& changed : std::exchange(state.Changed, {})) {
        if (!changed)
            continue; // Where it was is among the areas already.
        ElementState& element = changed->Internals();
        element.DamageQueuedIn = nullptr;
        if (element.Host == &panel && element.DisplayedInTree)
            areas.push_back(PixelsNow(element, panel.PixelsPerUnit()));
    }
    return areas;
}

/// Asks the frame loop to draw that again.
void TellDamage(Panel& panel) {
    PanelState& state = panel.Internals();
    if (!state.NeedsDrawing)
        return;
    panel.Layout();
    if (!state.Moved.empty())
        FrameLoop::WakeIn(0); // Their geometry events wait for the next frame.
    const std::vector<Rect> areas = TakeDamage(panel);
    if (std::exchange(state.WholeDamaged, false))
        return FrameLoop::RequestDraw();
    for (const Rect& area : areas)
        FrameLoop::RequestDraw(area);
    state.NeedsDrawing = std::any_of(areas.begin(), areas.end(), [](const Rect& area) { return !area.IsEmpty(); });
}

void DrawToWindow(Panel& panel) {
    PanelState& state = panel.Internals();
    const Screen::Metrics& screen = Screen::Current();
    Gpu::BindWindow(screen.Width, screen.Height);
    if (state.ClearColor)
        Gpu::Clear(*state.ClearColor);
    if (!state.WindowCanvas)
        state.WindowCanvas = std::make_shared<Canvas>();
    const Rect area = Gpu::WindowArea(screen.Width, screen.Height);
    state.WindowCanvas->Begin(screen.Width, screen.Height, panel.PixelsPerUnit(), area);
    panel.Layout();
    state.NeedsDrawing = false;
    DrawTree(state.Root->Internals(), *state.WindowCanvas, Destination::Window);
    state.WindowCanvas->End();
    if (!state.WholeDamaged && state.Changed.empty() && state.Damaged.empty())
        return;
    // A change that came after the frame's damage was told is drawn now only if all is drawn, else in the next frame.
    const bool drewAll = area == Rect{0, 0, static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
    state.NeedsDrawing = !drewAll;
    if (drewAll) {
        TakeDamage(panel);
        state.WholeDamaged = false;
    } else {
        TellDamage(panel);
    }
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
    subscriptions.push_back(FrameLoop::On(FrameLoop::Phase::Damage, [this] { TellDamage(*this); }));
    subscriptions.push_back(FrameLoop::On(FrameLoop::Phase::DrawInterface, [this] { DrawToWindow(*this); }));
    // A picture that has come fills in where it was drawn as nothing, and nobody knows where that is.
    subscriptions.push_back(Resources::Arrived().Connect([this](std::string_view) {
        DamageWhole();
        FrameLoop::RequestDraw();
    }));
}

Panel::~Panel() {
    FrameLoop::RequestDraw(); // What it drew stays on the window until the others draw over it.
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
    if (std::exchange(state->ClearColor, color) != color)
        DamageWhole();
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
    if (std::exchange(state->ScreenSize, Screen::Size()) != Screen::Size())
        DamageWhole();
    UpdateStyles(*state);
    ElementState& root = state->Root->Internals();
    if (root.Box.NeedsLayout() || root.Bounds.Size() != Size()) {
        root.Box.LayOut(Size());
        ReadLayout(*state);
    }
}

void Panel::DamageWhole() {
    state->NeedsDrawing = true;
    state->WholeDamaged = true;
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
