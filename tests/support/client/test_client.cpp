/*
 * Runs the application inside the test and acts on it as a player would. The constructor reports
 * the screen size before it builds the application, then runs frames until the first page has
 * settled. Queries are matched against the element tree under the panel's root. A tap waits until
 * a hit test at the element's centre lands on its target, then pushes a press and a release as
 * pointer input and runs frames so that they take effect. Waits that run out throw with the texts
 * then on the screen.
 */
#include "support/client/test_client.h"

#include "engine/core/frame_loop.h"
#include "engine/core/resources.h"
#include "engine/gfx/gpu.h"
#include "engine/platform/screen.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/scroll_view.h"
#include "support/engine/test_input.h"
#include "support/engine/test_window.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_data.h"

#include <fmt/core.h>

namespace Quenvarrith::Testing {
namespace {

constexpr Screen::Metrics DesktopScreen{.Width = 1280, .Height = 720};
constexpr Screen::Metrics PhoneScreen{.Width = 1560, .Height = 720};
constexpr int Finger = 1;
constexpr double SettleSeconds = 1;
constexpr double TapPatienceSeconds = 5;
/// Long enough for the tapped button's action to run and its result to be laid out.
constexpr double AfterTapSeconds = 0.1;

std::string WithScreenOptions(std::string_view options, bool phone) {
    // The "-screen-" argument keeps the stored screen mode from changing the size.
    return fmt::format("{} -screen-fullscreen 0 {}", options, phone ? "-phone -testNotch" : "");
}

const Label* AsLabel(const Element& element) {
    return dynamic_cast<const Label*>(&element);
}

// The first character picks the kind of match. Text must be equal as a whole: "Fight" does not
// find a label that reads "Fight again".
bool Matches(const Element& element, std::string_view query) {
    if (query.starts_with('#'))
        return element.Name() == query.substr(1);
    if (query.starts_with('.'))
        return element.HasClass(query.substr(1));
    return AsLabel(element) && AsLabel(element)->Text() == query;
}

/// What takes the taps on an element: the button around it, or for a part that lets them through, its holder.
ElementRef TapTargetOf(const ElementRef& element) {
    // The walk starts at the element itself, so a button is its own target, and a label inside a
    // button yields that button.
    for (ElementRef outer = element; outer; outer = outer->Parent())
        if (outer->As<Button>())
            return outer;
    ElementRef target = element;
    // The climb stops just below the topmost element. If it went on to the root, whatever was
    // picked would lie inside the target, and a covered element would pass as reachable.
    while (!target->IsPickable() && target->Parent()->Parent())
        target = target->Parent();
    return target;
}

// Scrolls only when needed, then tests again, because scrolling may not help, for example when an
// overlay covers the element. Null gives false, so a wait can go on while a query has no match.
bool BringWithinReach(const ElementRef& element) {
    if (element && !IsReachable(element))
        ScrollIntoView(element);
    return element && IsReachable(element);
}

} // namespace

bool IsReachable(const ElementRef& element) {
    Panel* panel = element->GetPanel();
    if (!panel)
        return false;
    // Bounds and hit test both depend on the layout, so changes made since the last frame are laid
    // out first.
    panel->Layout();
    const ElementRef picked = panel->Pick(element->WorldBounds().Center());
    return picked && TapTargetOf(element)->Contains(picked);
}

void ScrollIntoView(const ElementRef& element) {
    // An element can sit in a list within a list, so the walk goes on past the first scroll view.
    // The check on the content skips a view that holds the element outside its scrolled part.
    for (ElementRef outer = element->Parent(); outer; outer = outer->Parent())
        if (const ScrollViewRef view = outer->As<ScrollView>(); view && view->Content()->Contains(element))
            view->ScrollTo(element);
}

// The TestDevice base is built first, so the launch options, clock and settings are in place for
// all that follows. The subscription comes before the application, so that resources missed during
// its start are recorded too.
TestClient::TestClient(std::string_view options, const ClientSetup& setup)
    : TestDevice(WithScreenOptions(options, setup.Phone)),
      watchingResources(Resources::Missed().Connect([this](std::string_view path) { MissingResources.emplace(path); })),
      pointerId(setup.Phone ? Finger : PointerInput::Mouse) {
    Screen::Report(setup.Phone ? PhoneScreen : DesktopScreen);
    if (setup.BeforeStart)
        setup.BeforeStart();
    app = std::make_unique<GameApp>();
    root = Ui::Root()->GetPanel()->Root();
    Settle();
}

TestClient::~TestClient() = default;

void TestClient::Quit() {
    app.reset();
    ClientState::End();
}

std::vector<ElementRef> TestClient::FindAll(std::string_view query) const {
    root->GetPanel()->Layout();
    return root->FindAll([query](const Element& element) { return Matches(element, query) && element.IsShown(); });
}

ElementRef TestClient::Find(std::string_view query) const {
    const std::vector<ElementRef> matches = FindAll(query);
    // Several elements may match, such as the same label on a page and on an overlay above it;
    // this prefers the one that a tap would hit.
    const auto reachable = std::find_if(matches.begin(), matches.end(), IsReachable);
    if (reachable != matches.end())
        return *reachable;
    return matches.empty() ? nullptr : matches.front();
}

ElementRef TestClient::WaitFor(std::string_view query, double seconds) const {
    // Waits for a shown match, not for a reachable one, so the result may still lie under
    // something or outside its list.
    if (!RunUntil([&] { return !FindAll(query).empty(); }, seconds))
        throw std::runtime_error(fmt::format("\"{}\" never appeared. The screen shows:\n{}", query, Text()));
    return Find(query);
}

std::string TestClient::Text(ElementRef within) const {
    root->GetPanel()->Layout();
    std::string lines;
    for (const ElementRef& element : (within ? within : root)->FindAll([](const Element& any) { return AsLabel(any); }))
        if (const std::string& text = AsLabel(*element)->Text(); !text.empty() && element->IsShown())
            lines += text + "\n";
    return lines;
}

void TestClient::Tap(std::string_view query) {
    // Looked up anew in every frame, since a page may rebuild it while we wait.
    if (!RunUntil([&] { return BringWithinReach(Find(query)); }, TapPatienceSeconds))
        throw std::runtime_error(fmt::format("\"{}\" cannot be tapped. The screen shows:\n{}", query, Text()));
    Tap(Find(query));
}

void TestClient::Tap(const ElementRef& element) {
    // Waits on this one element and never looks it up again. If the page replaces it meanwhile,
    // the wait runs out and throws; the overload that takes a query copes with that.
    if (!RunUntil([&] { return BringWithinReach(element); }, TapPatienceSeconds))
        throw std::runtime_error("The element cannot be tapped. The screen shows:\n" + Text());
    TapAt(element->WorldBounds().Center());
}

void TestClient::TapAt(Vec2 panelPoint) {
    const Vec2 pixel = root->GetPanel()->ToScreen(panelPoint);
    Input::Push(PointerInput{PointerInput::Action::Down, pixel, pointerId});
    // The press gets a frame of its own, with no time passing, before the release is pushed.
    RunFrame(0);
    Input::Push(PointerInput{PointerInput::Action::Up, pixel, pointerId});
    RunFor(AfterTapSeconds);
}

void TestClient::Type(std::string_view query, std::string text) {
    Tap(query);
    TypeText(std::move(text));
}

void TestClient::Settle() const {
    RunFor(SettleSeconds);
}

void TestClient::Screenshot(const std::string& pngPath) const {
    // The size is read before the window opens and reported again afterwards, so the picture keeps
    // the phone or desktop size that the test runs with.
    const Screen::Metrics screen = Screen::Current();
    OpenTestWindow(screen.Width, screen.Height);
    Screen::Report(screen);
    FrameLoop::Step(0);
    FrameLoop::Draw();
    if (!Gpu::Screenshot(screen.Width, screen.Height).SavePng(pngPath))
        throw std::runtime_error("Cannot write " + pngPath);
}

} // namespace Quenvarrith::Testing
