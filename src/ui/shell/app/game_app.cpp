// The application's start-up, its work of each frame, and connecting.
#include "ui/shell/app/game_app.h"

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/toolkit/panel.h"
#include "ui/kit/overlays/splash.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/toast.h"
#include "ui/pages/account/welcome_screen.h"
#include "ui/shell/app/page_history.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/settings.h"
#include "view/battle/battle_view.h"

#include <algorithm>

#include <fmt/core.h>

namespace Quenvarrith {
namespace {

constexpr Vec2 LeastDesktopRoom{1280, 720};
constexpr Vec2 LeastPhoneRoom{850, GameApp::PhoneHeight};
constexpr Color Background{0.04f, 0.05f, 0.1f};
/// The splash's bar waits here for the server.
constexpr float AlmostLoaded = 0.97f;
constexpr int NoticeMs = 3500;

/// The running app's, whose pages belong to the account that they were shown for.
PageHistory* shownHistory = nullptr;
// Registered before an app exists, so it reaches the history through the pointer and does nothing
// while that is null.
const ClientState::Piece wayBack(ClientState::Scope::Account, [] {
    if (shownHistory)
        shownHistory->Forget();
});

StyleSheet LoadTheme() {
    StyleSheet theme = StyleSheet::Load("UI/Theme");
    // Pages are built on the "screen" class, so a sheet without it stops the start-up here instead
    // of leaving pages without a layout.
    if (!theme.Mentions("screen"))
        throw std::runtime_error("The style sheet UI/Theme.css is missing or faulty.");
    return theme;
}

bool ScreenIsSetByArguments() {
    const std::vector<std::string>& arguments = Device::Current().Arguments;
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const auto& text) { return text.starts_with("-screen-"); });
}

Rect MadeUpSafeArea() {
    const Vec2 size = Screen::Size();
    // On a screen of 1000 by 500 this leaves 60 free on the left and right, and 20 at one end of
    // the height.
    return {0.06f * size.x, 0, 0.88f * size.x, 0.96f * size.y};
}

} // namespace

GameApp::GameApp()
    : panel(std::make_unique<Panel>(LoadTheme())), root(panel->Root()->Add(Make("ui-root", {}))),
      history(std::make_unique<PageHistory>()), fakeNotch(LaunchOptions::Has("testNotch")) {
    GameData::Content();
    ShowScene(false);
    root->Style().FlexGrow(1);
    root->SetPickable(false);
    Ui::SetRoot(root);
    Tutorial::Start(*this, root);
    // Must come before FitToScreen, which reads the "compact" class to choose the least room.
    if (IsPhone()) {
        // On the panel's root, so that layers beside the pages are compact too.
        panel->Root()->AddClass("compact");
        root->AddClass("compact");
        Window::SetFrameRateCap(PhoneFrameRate);
        LightenGraphics();
    }
    // Screen arguments given at launch win over the saved settings.
    if (!ScreenIsSetByArguments())
        Settings::ApplyScreen();
    FitToScreen();
    if (!LaunchOptions::Has("startScreen") || LaunchOptions::Has("holdSplash"))
        ShowSplash();

    subscriptions.push_back(FrameLoop::On(FrameLoop::Phase::Update, [this] { Update(); }));
    // Closed battles are destroyed at the end of the frame and not in the middle of a callback
    // that one of them may have started.
    subscriptions.push_back(FrameLoop::On(FrameLoop::Phase::EndOfFrame, [this] { closedBattles.clear(); }));
    subscriptions.push_back(ServerLink::WentOutdated().Connect([this] { ShowOutdated(); }));
    subscriptions.push_back(GameData::ProgressNotSaved().Connect([this] { TellNotSaved(); }));
    subscriptions.push_back(Device::Paused().Connect([this](bool paused) {
        if (paused && battle && !LaunchOptions::Has("noPause"))
            battle->Pause();
    }));

    if (ServerLink::Online())
        Connect();
    else
        Open();
    // Last, since a constructor that throws runs no destructor to take it back.
    shownHistory = history.get();
}

GameApp::~GameApp() {
    CloseBattle();
    // Cleared only if it is still this app's, so that another app's history is not cut off.
    if (shownHistory == history.get())
        shownHistory = nullptr;
}

bool GameApp::IsPhone() {
    if (LaunchOptions::Has("phone") || LaunchOptions::Has("testPhone"))
        return true;
    const Platform platform = Device::Current().Platform;
    if (platform != Platform::Android && platform != Platform::IOS)
        return false;
    const Screen::Metrics& screen = Screen::Current();
    // Measures the shorter side: 1080 pixels at 400 dots per inch are 2.7 inches. A device that
    // reports no density counts as a phone, which also avoids dividing by zero.
    return screen.Dpi <= 0 || static_cast<float>(std::min(screen.Width, screen.Height)) / screen.Dpi < PhoneInches;
}

void GameApp::LightenGraphics() {
    renderScale = PhoneRenderScale;
}

ElementRef GameApp::CurrentScreen() const {
    return root->Child(0);
}

void GameApp::Update() {
    // Back pauses a running battle instead of leaving it, since leaving may count as a loss.
    if (Device::Current().Platform == Platform::Android && Input::WentDown(Key::Escape)) {
        if (battle)
            battle->Pause();
        else
            Back();
    }
    FitToScreen();
}

void GameApp::FitToScreen() {
    const Rect safe = fakeNotch ? MadeUpSafeArea() : Screen::SafeArea();
    // An empty area would put a zero width under the division below.
    if (safe.IsEmpty())
        return;
    // A screen that is squarer than the pages were drawn for gains height and loses no width.
    const Vec2 least = root->HasClass("compact") ? LeastPhoneRoom : LeastDesktopRoom;
    // With 1280 by 720 as the least, a 1920 by 1080 screen gives 720. One of 1024 by 768 gives
    // 1280 * 768 / 1024 = 960, so the full width of 1280 still fits.
    panel->SetReferenceHeight(std::max(least.y, least.x * Screen::Size().y / safe.Width));

    // Converted after the reference height is set, because that decides the panel's scale.
    const Vec2 before = panel->FromScreen(safe.Position());
    const Vec2 after = panel->FromScreen(Screen::Size() - safe.Position() - safe.Size());
    root->Style().Padding(before.y, after.x, after.y, before.x);
    // A page takes the same room as a clear border, so that its backdrop reaches the edges and its content does not.
    if (const ElementRef page = CurrentScreen(); page && page->HasClass("screen")) {
        // The negative margins undo the root's padding for the page, and the border gives the same
        // room back inside it.
        page->Style().MarginTop(-before.y).MarginRight(-after.x).MarginBottom(-after.y).MarginLeft(-before.x);
        page->Style().Set("border-width",
                          fmt::format("{:f}px {:f}px {:f}px {:f}px", before.y, after.x, after.y, before.x));
    }
}

void GameApp::ShowScene(bool on) {
    panel->SetClearColor(on ? std::nullopt : std::optional(Background));
    root->SetClass("paged", !on);
}

void GameApp::Connect() {
    if (splash)
        splash->To(AlmostLoaded);
    else
        Show(Ui::El("screen story", {Ui::Text(UiText::Connecting, "t-h1")}));
    ServerLink::Connect(root->Guard([this](const auto& reply, const std::string& error) { Connected(reply, error); }));
}

// An answer that is not accepted leads to the welcome, as does having no account yet. An error
// that asks for an update does nothing here, because the WentOutdated subscription deals with it.
void GameApp::Connected(const std::optional<ServerLink::Reply>& reply, const std::string& error) {
    if (reply && reply->Accepted) {
        GameData::Adopt(*reply);
        Open();
    } else if (reply || error == ServerLink::NeedsWelcome) {
        AskToAccept(reply);
    } else if (error != ServerLink::NeedsUpdate) {
        Log::Warning("Could not reach the server: " + error);
        // Without a splash, a retry shows the connecting text instead, and Open goes straight to
        // the start screen.
        DropSplash();
        Show(Ui::El("screen story", {
                                        Ui::Text(UiText::ConnectFailed, "t-h1"),
                                        Ui::Text(UiText::ConnectFailedDetail, "t-body connect-detail"),
                                        Ui::Btn("TRY AGAIN", "btn btn-primary", [this] { Connect(); }),
                                    }));
    }
}

void GameApp::AskToAccept(const std::optional<ServerLink::Reply>& reply) {
    if (!splash)
        ShowSplash();
    // The splash may have been dropped while the player was being asked. A reply at hand is
    // adopted as it is; without one, the connection is tried again now that the player has
    // accepted.
    const auto accepted = [this, reply] {
        if (!splash)
            return;
        splash->StopAsking();
        if (!reply)
            return Connect();
        GameData::Adopt(*reply);
        Open();
    };
    splash->Ask(WelcomeScreen::Build(*this, splash, !reply, accepted));
}

void GameApp::Open() {
    if (!splash)
        return ShowStartScreen();
    splash->StopAsking();
    // The start screen is put in place before the splash fades, so there is no empty frame between
    // them.
    splash->Finish([this] {
        ShowStartScreen();
        std::exchange(splash, nullptr)->FadeOut();
    });
}

void GameApp::ShowSplash() {
    splash = Make<Splash>();
    root->Add(splash);
}

void GameApp::DropSplash() {
    // Emptied before the removal, and an already vanished splash is simply passed over.
    if (const Weak<Splash> dropped = std::exchange(splash, nullptr))
        dropped->Remove();
}

void GameApp::ShowOutdated() {
    DropSplash();
    // From here on, OpenBattle and StartWhenHere add neither a battle nor a wait.
    outdated = true;
    Show(nullptr);
}

void GameApp::TellNotSaved() {
    // Sits on the panel's root beside the pages, so changing the page does not take it away. One
    // toast is reused while it lives, and brought forward since newer layers may cover it.
    if (!notice)
        notice = panel->Root()->Add(Make<Toast>(NoticeMs));
    notice->BringToFront();
    notice->Say(UiText::ProgressNotSaved);
}

} // namespace Quenvarrith
