// How the application puts a page on the screen, and the way back from it.
#include "ui/shell/app/game_app.h"

#include "engine/core/resources.h"
#include "ui/kit/overlays/splash.h"
#include "ui/kit/test_tap.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/bar_frame.h"
#include "ui/shell/app/page_history.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/sound.h"
#include "view/battle/battle_view.h"

namespace Quenvarrith {
namespace {

constexpr int TestScrollMs = 1000;

ElementRef OutdatedPage() {
    return Ui::El("screen story", {
                                      Ui::Text(UiText::Outdated, "t-h1"),
                                      Ui::Text(UiText::OutdatedDetail(), "t-body connect-detail"),
                                  });
}

void AddCoresWallet(const ElementRef& bar) {
    if (const ElementRef wallet = bar->Find("wallet"))
        wallet->Parent()->Insert(wallet->Parent()->IndexOf(wallet) + 1, Ui::El("wallet wallet-cores", {Ui::Cores()}));
    else
        bar->Add(Ui::El("wallet", {Ui::Cores()}));
}

/// The title or the back button, or the last of the plain texts that follow it.
ElementRef LeftEndOf(const ElementRef& bar) {
    ElementRef end = bar->Find("t-h1");
    if (!end)
        end = bar->Find("btn-back");
    for (int i = bar->IndexOf(end) + 1; const ElementRef child = bar->Child(i); ++i) {
        if (child->TypeName() != "Label" || child->HasClass("t-h1"))
            break;
        end = child;
    }
    return end;
}

void CompleteTopBar(const ElementRef& bar, GameApp& app) {
    AddCoresWallet(bar);
    const ElementRef home = bar->Add(Ui::Home([&app] { app.ShowHome(); }));
    home->SetName("tut-home");
    BarFrame::Apply(bar, LeftEndOf(bar), home);
}

/// Launch options that hold lists in a scrolled position, for pictures of what lies further down.
void KeepScrolledForTests(const ElementRef& page) {
    const std::optional<int> by = LaunchOptions::Int("testScrollBy");
    const bool stripsToEnd = LaunchOptions::Has("testStripEnd");
    const bool listsToEnd = LaunchOptions::Has("testScrollEnd");
    if (!by && !stripsToEnd && !listsToEnd)
        return;
    page->Every(TestScrollMs, 0, [=] {
        for (const ElementRef& element :
             page->FindAll([](const Element& any) { return any.TypeName() == "ScrollView"; })) {
            const ScrollViewRef view = element->As<ScrollView>();
            const bool isStrip = view->HasClass("scroll-horizontal");
            if (isStrip ? stripsToEnd : listsToEnd)
                view->ScrollToEnd();
            else if (by) // To the offset (0, n): a strip goes back to its start.
                view->SetOffset(isStrip ? 0.0f : static_cast<float>(*by));
        }
    });
}

} // namespace

void GameApp::Show(ElementRef screen, bool enter) {
    if (outdated)
        screen = OutdatedPage();
    // Pictures of pages left behind, which the new page does not show too, go.
    Resources::UnloadUnused();
    CloseBattle();
    ShowScene(!screen);
    root->Clear();
    if (!screen)
        return Sound::Music("battle");

    if (const ElementRef bar = screen->Find("top-bar"))
        CompleteTopBar(bar, *this);
    root->Add(screen);
    FitToScreen();
    if (enter)
        Ui::EnterScreen(screen);
    root->Add(splash);
    KeepScrolledForTests(screen);
    Ui::TestTap(screen);
    Sound::Music("menu");
}

void GameApp::Back() {
    if (!history->ShowPrevious())
        ShowHome();
}

void GameApp::Redraw() {
    GameData::Tick();
    history->ShowCurrent();
}

void GameApp::Page(std::string key, Action show) {
    history->Visit({std::move(key), std::move(show)});
}

void GameApp::CloseBattle() {
    if (!battle)
        return;
    battle->Close();
    closedBattles.push_back(std::move(battle));
}

} // namespace Quenvarrith
